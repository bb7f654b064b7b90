#include "ui/framework/views/ui_window.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/selectable.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/layout/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "ui/framework/behaviours/small_behaviours.hpp"
#include "ui/framework/navigation/event_system_manager.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <vector>

namespace Fenwyr {

namespace {

/// The room that a window leaves beside a close button that it moves out of the way of, in the canvas's units.
constexpr float kCloseButtonClearance = 4.0f;

/// The close button comes first in a window, so it is chosen only when there is nothing else.
Engine::Selectable* FirstControl(const Engine::Node& window) {
    Engine::Selectable* first = nullptr;
    for (Engine::Selectable* control : window.FindAllInChildren<Engine::Selectable>()) {
        if (control->IsInteractable() && control->navigation.mode != Engine::NavigationMode::None) {
            first = control;
            if (!control->FindInParents<UIWindowHandle>()) {
                break;
            }
        }
    }
    return first;
}

/// A see-through group over the whole screen that holds the windows of one kind.
bool IsWindowLayer(const Engine::Node& node) {
    const auto* rect = node.FindComponent<Engine::RectTransform>();
    return rect && rect->AnchorMin() == Vector2(0, 0) && rect->AnchorMax() == Vector2(1, 1) &&
           !node.FindComponent<Engine::Image>() && !node.FindComponent<UIBase>();
}

/// Lifts each layer above the window over the other layers beside it, so that a window that opens or is pressed is
/// not hidden under the windows of another kind. Shades and screens with a picture of their own stay above them all.
void RaiseLayersAbove(const Engine::Node& window) {
    for (Engine::Node* layer = window.Parent(); layer && layer->Parent(); layer = layer->Parent()) {
        if (!IsWindowLayer(*layer)) {
            continue;
        }
        const Engine::Node& parent = *layer->Parent();
        int top = layer->SiblingIndex();
        for (int index = top + 1; index < parent.ChildCount(); ++index) {
            if (IsWindowLayer(parent.Child(index))) {
                top = index;
            }
        }
        layer->SetSiblingIndex(top);
    }
}

/// The close buttons of the other windows open on the canvas, as they lie on the screen. Those of windows within the
/// window move with it, so it cannot keep clear of them.
std::vector<Engine::Rect> CloseButtonsBeside(const UIWindow& window, const Engine::Canvas& canvas) {
    std::vector<Engine::Rect> buttons;
    for (const UIWindow* other : Engine::Scenes::FindAll<UIWindow>()) {
        const Engine::Button* button = other->closeButton.Get();
        if (!button || !button->GetNode().IsActive() || !button->IsInteractable() ||
            other->GetNode().IsChildOf(window.GetNode())) {
            continue;
        }
        const Engine::RectTransform& rect = Engine::RectTransform::Of(button->GetNode());
        if (rect.RootCanvas() == &canvas) {
            buttons.push_back(rect.WorldRect());
        }
    }
    return buttons;
}

bool CoversAny(const Engine::Rect& box, const std::vector<Engine::Rect>& buttons) {
    return std::ranges::any_of(buttons, [&](const Engine::Rect& button) { return button.Overlaps(box); });
}

/// The move that brings a box as far into the bounds as its size lets it, as dragging a window does.
Vector2 PushInto(const Engine::Rect& box, const Engine::Rect& bounds) {
    return glm::max(bounds.Min() - box.Min(), 0.0f) - glm::max(box.Max() - bounds.Max(), 0.0f);
}

/// The shortest move after which a box lies on the screen clear of every button: each way past each button's edges,
/// and those ways together. None when there is no room for it.
std::optional<Vector2> LeastMoveClearOf(const Engine::Rect& box, const std::vector<Engine::Rect>& buttons,
                                        const Engine::Rect& bounds, float clearance) {
    std::vector<float> across{0.0f};
    std::vector<float> upDown{0.0f};
    for (const Engine::Rect& button : buttons) {
        across.push_back(button.Min().x - clearance - box.Max().x);
        across.push_back(button.Max().x + clearance - box.Min().x);
        upDown.push_back(button.Min().y - clearance - box.Max().y);
        upDown.push_back(button.Max().y + clearance - box.Min().y);
    }
    std::optional<Vector2> least;
    for (const float x : across) {
        for (const float y : upDown) {
            Engine::Rect moved = box;
            moved.x += x;
            moved.y += y;
            const Vector2 push = PushInto(moved, bounds);
            moved.x += push.x;
            moved.y += push.y;
            const Vector2 move = moved.Min() - box.Min();
            if (!CoversAny(moved, buttons) && (!least || Math::Length(move) < Math::Length(*least))) {
                least = move;
            }
        }
    }
    return least;
}

} // namespace

void UIWindow::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, navigationSetup, closeButton);
    fields.Action("Close", this, &UIWindow::Close);
}

void UIWindow::Close() {
    if (auto* view = FindInParents<UIBase>()) {
        view->Hide();
    } else {
        GetNode().Deactivate();
    }
}

void UIWindow::MoveTo(Vector2 position) {
    _ownPosition.reset();
    if (IsFloating()) {
        KeepInScreenBounds::KeepRectInBounds(Engine::RectTransform::Of(GetNode()), position);
    }
}

bool UIWindow::IsFloating() const {
    const Engine::Node* parent = GetNode().Parent();
    const bool isUnderLayout = parent && parent->FindComponent<Engine::LayoutGroup>();
    return !isUnderLayout || Engine::RectTransform::Of(GetNode()).IgnoresLayout();
}

bool UIWindow::IsOnShade() const {
    const Engine::Node* parent = GetNode().Parent();
    const auto* shade = parent ? parent->FindComponent<Engine::Image>() : nullptr;
    return shade && shade->isPointerTarget;
}

void UIWindow::KeepClearOfCloseButtons() {
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    const Engine::Canvas* canvas = rect.RootCanvas();
    const Engine::Node* parent = GetNode().Parent();
    const Vector2 scale = parent ? Math::XY(parent->WorldScale()) : Vector2();
    if (!canvas || scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    if (const std::optional<Vector2> own = std::exchange(_ownPosition, std::nullopt)) {
        rect.SetAnchoredPosition(*own);
    }
    Engine::Canvas::ForceLayout();
    const std::vector<Engine::Rect> buttons = CloseButtonsBeside(*this, *canvas);
    const Engine::Rect box = rect.WorldRect();
    if (!CoversAny(box, buttons)) {
        return;
    }
    const std::optional<Vector2> move =
        LeastMoveClearOf(box, buttons, canvas->Rectangle().WorldRect(), kCloseButtonClearance * scale.x);
    if (move) {
        _ownPosition = rect.AnchoredPosition();
        rect.SetAnchoredPosition(*_ownPosition + *move / scale);
    }
}

void UIWindow::BringToFront() {
    if (IsFloating()) {
        GetNode().SetAsLastSibling();
        RaiseLayersAbove(GetNode());
    }
}

void UIWindow::LateUpdate() {
    const bool hasJustOpened = std::exchange(_hasJustOpened, false);
    if (hasJustOpened && IsFloating() && !IsOnShade()) {
        KeepClearOfCloseButtons();
    }
    if (hasJustOpened) {
        BringToFront();
    }
    if (navigationSetup) {
        ServeGamepad(hasJustOpened);
    }
}

void UIWindow::ServeGamepad(bool takesSelection) {
    const bool usesGamepad = Engine::Input::LastUsedDevice() == Engine::InputDevice::Gamepad;
    navigationSetup->SetEnabled(usesGamepad);
    if (!usesGamepad) {
        return;
    }
    // A scene load switches navigation off, also under a window that is open.
    navigationSetup->UpdateSendNavigationEvents();
    const Engine::Node* selected = Engine::Selection::Current();
    if (takesSelection || !selected || !selected->IsActive()) {
        if (Engine::Selectable* control = FirstControl(GetNode())) {
            control->Select();
        }
    }
}

void UIWindowHandle::OnBeginDrag(const Engine::PointerEvent& event) {
    _window = FindInParents<UIWindow>();
    if (_window) {
        _start = Engine::RectTransform::Of(_window->GetNode()).AnchoredPosition();
    }
}

void UIWindowHandle::OnDrag(const Engine::PointerEvent& event) {
    if (_window && event.IsPrimary()) {
        _window->MoveTo(_start + (event.position - event.pressPosition) / Math::XY(GetNode().WorldScale()));
    }
}

} // namespace Fenwyr
