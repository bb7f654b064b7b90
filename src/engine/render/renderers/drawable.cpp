/*
 * Keeps the enabled drawables in one unordered list, which `OnEnable` and `OnDisable` maintain
 * through each one's slot and `CollectAll` walks to let the visible ones add themselves to a
 * queue.
 */
#include "engine/render/renderers/drawable.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/frame/render_queue.hpp"

namespace Fenwyr::Engine {
namespace {

std::vector<Drawable*> s_enabled;

} // namespace

void Drawable::CollectAll(RenderQueue& queue) {
    for (Drawable* drawable : s_enabled) {
        // Reading the flag also clears it, before any other test, so a choice made by `LodGroup`
        // lasts for one pass.
        const bool isHiddenByDetail = std::exchange(drawable->_isHiddenByDetail, false);
        if (!isHiddenByDetail && !drawable->forceRenderingOff &&
            queue.GetView().SeesLayer(drawable->GetNode().Layer())) {
            drawable->Collect(queue);
        }
    }
}

void Drawable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("sortingOrder", sortingOrder);
}

void Drawable::OnEnable() {
    _slot = s_enabled.size();
    _isHiddenByDetail = false;
    s_enabled.push_back(this);
}

void Drawable::OnDisable() {
    // There can be many thousands, so the last one fills the gap.
    s_enabled[_slot] = s_enabled.back();
    s_enabled[_slot]->_slot = _slot;
    s_enabled.pop_back();
}

} // namespace Fenwyr::Engine
