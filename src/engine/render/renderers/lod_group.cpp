/*
 * Picks one detail level for each enabled group and view by hiding the renderers of the others.
 * Bounds are measured on first use and kept, and `ChooseLevel` compares the group's size with the
 * height of the view at its distance. `Drawable::CollectAll` clears the hidden flags as it reads
 * them, so `ChooseLevels` has to run before it for each view.
 */
#include "engine/render/renderers/lod_group.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/enabled_list.hpp"
#include "engine/render/frame/view.hpp"
#include "engine/render/quality.hpp"

#include <algorithm>
#include <optional>

namespace Fenwyr::Engine {

void LodLevel::Describe(Fields& fields) {
    fields.Add("screenHeight", screenHeight);
    fields.Add("renderers", renderers);
}

void LodGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("levels", levels);
}

void LodGroup::OnEnable() {
    EnabledList<LodGroup>::Add(*this);
}

void LodGroup::OnDisable() {
    EnabledList<LodGroup>::Remove(*this);
}

void LodGroup::RecalculateBounds() {
    std::optional<Bounds> all;
    for (const LodLevel& level : levels) {
        for (const Renderer* renderer : level.renderers) {
            if (renderer && all) {
                all->Encapsulate(renderer->WorldBounds());
            } else if (renderer) {
                all = renderer->WorldBounds();
            }
        }
    }
    // A group without renderers stays unmeasured, and `ChooseLevel` measures again at the next
    // view.
    _isMeasured = all.has_value();
    if (all) {
        _localCenter = GetNode().InverseTransformPoint(all->center);
        _size = 2.0f * std::max({all->extents.x, all->extents.y, all->extents.z});
    }
}

void LodGroup::ChooseLevels(const View& view) {
    for (LodGroup* group : EnabledList<LodGroup>::All()) {
        group->ChooseLevel(view);
    }
}

void LodGroup::SetHidden(const LodLevel& level, bool hidden) {
    for (Renderer* renderer : level.renderers) {
        if (renderer) {
            renderer->_isHiddenByDetail = hidden;
        }
    }
}

void LodGroup::ChooseLevel(const View& view) {
    if (!_isMeasured) {
        RecalculateBounds();
    }
    const float distance =
        view.orthographic ? 1.0f : Math::Distance(GetNode().TransformPoint(_localCenter), view.position);
    // With a half height of 0.5, the view is 20 high at distance 20. A size of 4 at a bias of 1
    // then covers 0.2 of it, so a level at 0.5 is passed over and one at 0.1 is shown.
    const float screenHeight = 2.0f * view.halfSize.y * distance;
    const float size = _size * Quality::Settings().lodBias;
    // Hiding everything comes first, because a renderer may also be in a level that is not chosen
    // and must still end up shown.
    for (const LodLevel& level : levels) {
        SetHidden(level, true);
    }
    for (const LodLevel& level : levels) {
        if (size >= level.screenHeight * screenHeight) {
            SetHidden(level, false);
            return;
        }
    }
}

} // namespace Fenwyr::Engine
