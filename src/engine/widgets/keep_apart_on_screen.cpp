#include "engine/widgets/keep_apart_on_screen.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/world_text.hpp"
#include "engine/scene/node.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace Fenwyr::Engine {
namespace {

/// The enabled ones, nearest to the camera first as of the last arrangement.
std::vector<KeepApartOnScreen*> s_labels;

/// How far a label's distance may stray before it counts for the order, so that two players walking side by side do
/// not swap their plates at every step.
constexpr float kOrderSlack = 0.25f;

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

} // namespace

void KeepApartOnScreen::ArrangeAll() {
    const Camera* camera = Camera::Main();
    if (!camera || s_labels.empty()) {
        return;
    }
    for (KeepApartOnScreen* label : s_labels) {
        label->Settle();
        const float distance = camera->WorldToScreenPoint(label->GetNode().Position()).z;
        if (!label->_distance || std::abs(distance - *label->_distance) > kOrderSlack) {
            label->_distance = distance;
        }
    }
    // Stable, so that labels at one distance keep the order that they had.
    std::ranges::stable_sort(s_labels, {}, [](const KeepApartOnScreen* label) { return *label->_distance; });

    std::vector<Rect> placed;
    for (KeepApartOnScreen* label : s_labels) {
        const std::optional<Rect> resting = label->ScreenBox();
        if (!resting) {
            continue;
        }
        Rect box = *resting;
        // Each push leaves the box above the one that pushed it, and boxes only rise, so every placed box pushes once.
        for (std::size_t push = 0; push < placed.size(); ++push) {
            const auto blocker =
                std::ranges::find_if(placed, [&](const Rect& other) { return Grown(box, label->gap).Overlaps(other); });
            if (blocker == placed.end()) {
                break;
            }
            box.y = blocker->y + blocker->height + label->gap;
        }
        placed.push_back(box);
        label->LiftBy(box.y - resting->y);
    }
}

void KeepApartOnScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("gap", gap);
}

std::optional<Rect> KeepApartOnScreen::ScreenBox() const {
    const Camera* camera = Camera::Main();
    if (!camera || camera->WorldToScreenPoint(GetNode().Position()).z <= 0.0f) {
        return std::nullopt;
    }
    if (Canvas* canvas = GetNode().FindComponent<Canvas>()) {
        if (!canvas->IsActiveAndEnabled() || &canvas->Root() != canvas || canvas->Mode() != CanvasMode::World) {
            return std::nullopt;
        }
        return camera->ScreenBoxOf(GetNode().FindComponent<RectTransform>()->WorldCorners());
    }
    WorldText* text = GetNode().FindComponent<WorldText>();
    if (!text || !text->IsActiveAndEnabled() || text->forceRenderingOff || text->text.empty()) {
        return std::nullopt;
    }
    return camera->ScreenBoxOf(text->WorldCorners(camera->GetNode()));
}

void KeepApartOnScreen::OnEnable() {
    _restPosition = GetNode().LocalPosition();
    _lift = 0.0f;
    _distance.reset();
    s_labels.push_back(this);
}

void KeepApartOnScreen::OnDisable() {
    Settle();
    std::erase(s_labels, this);
}

void KeepApartOnScreen::Settle() {
    Node& node = GetNode();
    // Whoever moved it since it was last placed has moved its resting place.
    if (_lift != 0.0f && node.LocalPosition() == _liftedPosition) {
        node.SetLocalPosition(_restPosition);
    }
    _restPosition = node.LocalPosition();
    _lift = 0.0f;
}

void KeepApartOnScreen::LiftBy(float pixels) {
    const Camera* camera = Camera::Main();
    if (pixels <= 0.0f || !camera) {
        return;
    }
    Node& node = GetNode();
    const Vector3 screen = camera->WorldToScreenPoint(node.Position());
    node.SetPosition(camera->ScreenToWorldPoint(screen + Vector3(0.0f, pixels, 0.0f)));
    _liftedPosition = node.LocalPosition();
    _lift = pixels;
}

} // namespace Fenwyr::Engine
