#include "ui/framework/views/ui_window.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/controls/selectable.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/layout/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "ui/framework/behaviours/small_behaviours.hpp"
#include "ui/framework/navigation/event_system_manager.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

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

} // namespace

void UIWindow::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, navigationSetup);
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
    if (IsFloating()) {
        KeepInScreenBounds::KeepRectInBounds(Engine::RectTransform::Of(GetNode()), position);
    }
}

bool UIWindow::IsFloating() const {
    const Engine::Node* parent = GetNode().Parent();
    const bool isUnderLayout = parent && parent->FindComponent<Engine::LayoutGroup>();
    return !isUnderLayout || Engine::RectTransform::Of(GetNode()).IgnoresLayout();
}

void UIWindow::BringToFront() {
    if (IsFloating()) {
        GetNode().SetAsLastSibling();
        RaiseLayersAbove(GetNode());
    }
}

void UIWindow::LateUpdate() {
    const bool hasJustOpened = std::exchange(_hasJustOpened, false);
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
