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
#include <string>
#include <unordered_map>
#include <vector>

namespace Fenwyr {

namespace {

/// The room that a window leaves beside what it moves out of the way of, in the canvas's units.
constexpr float kClearance = 4.0f;

/// Where each window whose height follows its content opened the last time in its own place, across and with its top,
/// by the window's path, for the windows of that name on the screens made after it.
std::unordered_map<std::string, Vector2> s_placesWhereOpened;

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

/// Lifts each layer above the window over the other layers and the windows beside it, such as the character window
/// that stands by itself among the layers, so that a window that opens or is pressed is not hidden under the windows of
/// another kind. Shades and screens with a picture of their own stay above them, unless such a window has been raised
/// over those.
void RaiseLayersAbove(const Engine::Node& window) {
    for (Engine::Node* layer = window.Parent(); layer && layer->Parent(); layer = layer->Parent()) {
        if (!IsWindowLayer(*layer)) {
            continue;
        }
        const Engine::Node& parent = *layer->Parent();
        int top = layer->SiblingIndex();
        for (int index = top + 1; index < parent.ChildCount(); ++index) {
            const Engine::Node& beside = parent.Child(index);
            if (IsWindowLayer(beside) || beside.FindComponent<UIWindow>()) {
                top = index;
            }
        }
        layer->SetSiblingIndex(top);
    }
}

/// Where a node lies on the screen, when it is drawn on the canvas.
std::optional<Engine::Rect> RectOnCanvas(Engine::Node& node, const Engine::Canvas& canvas) {
    const Engine::RectTransform& rect = Engine::RectTransform::Of(node);
    return rect.RootCanvas() == &canvas ? std::optional(rect.WorldRect()) : std::nullopt;
}

/// The controls kept clear of windows, on the canvas, but those that hold the window or lie within it.
std::vector<Engine::Rect> ControlsKeptClearOf(const UIWindow& window, const Engine::Canvas& canvas) {
    std::vector<Engine::Rect> controls;
    for (UIKeptClearOfWindows* control : Engine::Scenes::FindAll<UIKeptClearOfWindows>()) {
        Engine::Node& node = control->GetNode();
        if (!control->IsActiveAndEnabled() || window.GetNode().IsChildOf(node) || node.IsChildOf(window.GetNode())) {
            continue;
        }
        if (const std::optional<Engine::Rect> rect = RectOnCanvas(node, canvas)) {
            controls.push_back(*rect);
        }
    }
    return controls;
}

/// What the window covers on the screen: itself and the panels that hang on it outside the flow of its content, such as
/// the worn items set beside an item's details. Windows within it find their own way.
Engine::Rect Extent(const Engine::Node& window) {
    Engine::Rect extent = window.FindComponent<Engine::RectTransform>()->WorldRect();
    for (const Engine::Node* child : window.Children()) {
        const auto* rect = child->IsActive() && !child->FindComponent<UIWindow>()
                               ? child->FindComponent<Engine::RectTransform>()
                               : nullptr;
        if (rect && rect->IgnoresLayout() && !rect->WorldRect().IsEmpty()) {
            extent = extent.Enclosing(rect->WorldRect());
        }
    }
    return extent;
}

bool CoversAny(const Engine::Rect& box, const std::vector<Engine::Rect>& others) {
    return std::ranges::any_of(others, [&](const Engine::Rect& other) { return other.Overlaps(box); });
}

Engine::Rect Moved(Engine::Rect box, Vector2 move) {
    box.x += move.x;
    box.y += move.y;
    return box;
}

/// The shortest move of a window clear of the close buttons and of the controls kept clear of windows. Where there is
/// no room beside both, the close buttons come first.
std::optional<Vector2> MoveOutOfTheWay(const Engine::Rect& box, const std::vector<Engine::Rect>& closeButtons,
                                       const std::vector<Engine::Rect>& controls, const Engine::Rect& bounds,
                                       float clearance) {
    std::vector<Engine::Rect> inTheWay = closeButtons;
    inTheWay.insert(inTheWay.end(), controls.begin(), controls.end());
    if (const std::optional<Vector2> clearOfAll = LeastMoveClearOf(box, inTheWay, bounds, clearance)) {
        return clearOfAll;
    }
    return LeastMoveClearOf(box, closeButtons, bounds, clearance);
}

} // namespace

std::vector<Engine::Rect> OpenCloseButtons(const Engine::Canvas& canvas, const Engine::Node* within) {
    std::vector<Engine::Rect> buttons;
    for (const UIWindow* window : Engine::Scenes::FindAll<UIWindow>()) {
        const Engine::Button* button = window->closeButton.Get();
        if (!button || !button->GetNode().IsActive() || !button->IsInteractable() ||
            (within && window->GetNode().IsChildOf(*within))) {
            continue;
        }
        if (const std::optional<Engine::Rect> rect = RectOnCanvas(button->GetNode(), canvas)) {
            buttons.push_back(*rect);
        }
    }
    return buttons;
}

std::optional<Vector2> LeastMoveClearOf(const Engine::Rect& box, const std::vector<Engine::Rect>& inTheWay,
                                        const Engine::Rect& bounds, float clearance) {
    std::vector<float> across{0.0f};
    std::vector<float> upDown{0.0f};
    for (const Engine::Rect& other : inTheWay) {
        across.push_back(other.Min().x - clearance - box.Max().x);
        across.push_back(other.Max().x + clearance - box.Min().x);
        upDown.push_back(other.Min().y - clearance - box.Max().y);
        upDown.push_back(other.Max().y + clearance - box.Min().y);
    }
    std::optional<Vector2> least;
    for (const float x : across) {
        for (const float y : upDown) {
            Engine::Rect moved = Moved(box, {x, y});
            moved = Moved(moved, KeepInScreenBounds::MoveInto(moved, bounds));
            const Vector2 move = moved.Min() - box.Min();
            if (!CoversAny(moved, inTheWay) && (!least || Math::Length(move) < Math::Length(*least))) {
                least = move;
            }
        }
    }
    return least;
}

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
        _wasMoved = true;
        if (_opened) {
            _opened = TitlePlace();
        }
    }
}

bool UIWindow::IsFloating() const {
    const Engine::Node* parent = GetNode().Parent();
    const bool isUnderLayout = parent && parent->FindComponent<Engine::LayoutGroup>();
    return !isUnderLayout || Engine::RectTransform::Of(GetNode()).IgnoresLayout();
}

bool UIWindow::IsOnShade() const {
    const Engine::Node* parent = GetNode().Parent();
    const auto* shade = parent && !IsOnWindow() ? parent->FindComponent<Engine::Image>() : nullptr;
    return shade && shade->isPointerTarget;
}

bool UIWindow::IsOnWindow() const {
    const Engine::Node* parent = GetNode().Parent();
    return parent && parent->FindComponent<UIWindow>();
}

bool UIWindow::KeepClear() {
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    const Engine::Canvas* canvas = rect.RootCanvas();
    const Engine::Node* parent = GetNode().Parent();
    const Vector2 scale = parent ? Math::XY(parent->WorldScale()) : Vector2();
    if (!canvas || scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    Engine::Canvas::ForceLayout();
    const std::optional<Vector2> move = MoveToClear(*canvas);
    if (!move || *move == Vector2()) {
        return false;
    }
    const bool coversCloseButtons = CoversAny(Extent(GetNode()), CloseButtonsInTheWay(*canvas));
    _ownPosition = rect.AnchoredPosition();
    rect.SetAnchoredPosition(*_ownPosition + *move / scale);
    return coversCloseButtons;
}

std::vector<Engine::Rect> UIWindow::CloseButtonsInTheWay(const Engine::Canvas& canvas) const {
    std::vector<Engine::Rect> buttons = OpenCloseButtons(canvas, &GetNode());
    // A panel that hangs beside its window, such as an item's details, keeps off that window as it steps aside; one
    // that stands over it, such as the character's pickers, keeps to it.
    if (IsOnWindow()) {
        const Engine::Rect host = Engine::RectTransform::Of(*GetNode().Parent()).WorldRect();
        if (!host.Overlaps(Extent(GetNode()))) {
            buttons.push_back(host);
        }
    }
    return buttons;
}

std::optional<Vector2> UIWindow::MoveToClear(const Engine::Canvas& canvas) const {
    const Engine::Rect box = Extent(GetNode());
    const std::vector<Engine::Rect> buttons = CloseButtonsInTheWay(canvas);
    const std::vector<Engine::Rect> controls = ControlsKeptClearOf(*this, canvas);
    if (!CoversAny(box, buttons) && !CoversAny(box, controls)) {
        return std::nullopt;
    }
    const float scale = GetNode().Parent()->WorldScale().x;
    return MoveOutOfTheWay(box, buttons, controls, canvas.Rectangle().WorldRect(), kClearance * scale);
}

void UIWindow::KeepOnScreen() {
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    const Engine::Canvas* canvas = rect.RootCanvas();
    // Its height is in its own units, which its own scale draws larger or smaller on the screen.
    const float scale = GetNode().WorldScale().y;
    if (!canvas || scale == 0.0f || rect.HasFixedLength(1)) {
        return;
    }
    const float tallest = std::max(canvas->Rectangle().WorldRect().height / scale - 2.0f * kClearance, 0.0f);
    rect.SetMaxSize({rect.MaxSize().x, tallest});
    Engine::Canvas::ForceLayout();
    KeepInScreenBounds::KeepRectInBounds(rect, rect.AnchoredPosition());
}

void UIWindow::OpenInItsPlace() {
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    // It opens in its own place, not where its content's changes or other windows left it the last time.
    if (_titleHold.moved != Vector2() && rect.AnchoredPosition() == _titleHold.heldAt) {
        rect.SetAnchoredPosition(rect.AnchoredPosition() - _titleHold.moved);
    }
    _titleHold = {};
    if (const std::optional<Vector2> own = std::exchange(_ownPosition, std::nullopt)) {
        rect.SetAnchoredPosition(*own);
    }
    KeepOnScreen();
    const Engine::Node* parent = GetNode().Parent();
    const bool keepsItsTop =
        !rect.HasFixedLength(1) && !IsOnShade() && !IsOnWindow() && parent && parent->WorldScale().y != 0.0f;
    if (keepsItsTop && !_opened) {
        if (const auto opened = s_placesWhereOpened.find(GetNode().Path()); opened != s_placesWhereOpened.end()) {
            _opened = opened->second;
        }
    }
    const Vector2 own = rect.AnchoredPosition();
    if (keepsItsTop && _opened) {
        // Where its title opened before; but, unless the player moved it there, no lower than its own place, for the
        // screen's foot may hold what is drawn over windows, such as the weapon bar.
        const float lifted = own.y + _opened->y - Top();
        KeepInScreenBounds::KeepRectInBounds(rect, {_opened->x, _wasMoved ? lifted : std::max(lifted, own.y)});
    }
    const Vector2 placeBeforeClearing = TitlePlace();
    const bool isAsideFromCloseButtons = !IsOnShade() && KeepClear();
    if (rect.AnchoredPosition() != own) {
        _ownPosition = own;
    }
    // Where it had to move off the edge of the screen or the controls kept clear of windows, it opens there the next
    // time too; out of the way of another window, it comes back.
    if (keepsItsTop) {
        _opened = isAsideFromCloseButtons ? placeBeforeClearing : TitlePlace();
        if (!_wasMoved) {
            s_placesWhereOpened[GetNode().Path()] = *_opened;
        }
    }
}

Vector2 UIWindow::TitlePlace() const {
    return {Engine::RectTransform::Of(GetNode()).AnchoredPosition().x, Top()};
}

float UIWindow::Top() const {
    const Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    return rect.AnchoredPosition().y + (1.0f - rect.Pivot().y) * rect.Size().y * GetNode().LocalScale().y;
}

void UIWindow::KeepTitleInPlace() {
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    const Engine::Node* parent = GetNode().Parent();
    const float parentScale = parent ? parent->WorldScale().y : 0.0f;
    // The height that it takes in the frame after it opened is its own: content that comes a frame late settles there
    // before the player could reach for the window.
    if (rect.HasFixedLength(1) || parentScale == 0.0f) {
        _titleHold.height.reset();
        return;
    }
    Engine::Canvas::ForceLayout();
    const float height = rect.Size().y;
    const std::optional<float> before = std::exchange(_titleHold.height, height);
    if (!before || *before == height) {
        return;
    }
    // On the screen, where it changed about its pivot.
    const float change = (height - *before) * GetNode().WorldScale().y;
    const Engine::Rect changed = rect.WorldRect();
    const float footBefore = changed.y + rect.Pivot().y * change;
    const float footBelowTitle = changed.Max().y - (1.0f - rect.Pivot().y) * change - changed.height;
    // It grows at its foot no lower than its foot was or than its foot would be where it opened, for the screen may
    // hold what is drawn over windows there, such as the weapon bar; beyond that it grows upwards.
    const float footWhereItOpened = changed.y - _titleHold.moved.y * parentScale;
    float foot = std::max(footBelowTitle, std::min(footBefore, footWhereItOpened));
    // Raised by what it grew, it comes down again as it shrinks, as far as where its title stood.
    const float raised = _titleHold.titleRaised * parentScale;
    const bool comesDown = change < 0.0f && raised > 0.0f;
    if (comesDown) {
        foot = std::max(footBefore, footBelowTitle - raised);
    }
    const Vector2 start = rect.AnchoredPosition();
    KeepInScreenBounds::KeepRectInBounds(rect, start + Vector2(0.0f, (foot - changed.y) / parentScale));
    // Grown over what it kept clear of when it opened, it moves out of the way again as little as it must; come down
    // over it, it keeps its title where it was instead.
    if (const Engine::Canvas* canvas = rect.RootCanvas(); canvas && (change > 0.0f || comesDown) && !IsOnShade()) {
        Engine::Canvas::ForceLayout();
        if (const std::optional<Vector2> move = MoveToClear(*canvas); move && comesDown) {
            KeepInScreenBounds::KeepRectInBounds(rect,
                                                 start + Vector2(0.0f, (footBelowTitle - changed.y) / parentScale));
        } else if (move) {
            rect.SetAnchoredPosition(rect.AnchoredPosition() + *move / Math::XY(parent->WorldScale()));
        }
    }
    _titleHold.moved += rect.AnchoredPosition() - start;
    _titleHold.heldAt = rect.AnchoredPosition();
    Engine::Canvas::ForceLayout();
    const float titleBefore = changed.Max().y - (1.0f - rect.Pivot().y) * change;
    _titleHold.titleRaised += (rect.WorldRect().Max().y - titleBefore) / parentScale;
}

void UIWindow::BringToFront() {
    if (IsFloating()) {
        GetNode().SetAsLastSibling();
        RaiseLayersAbove(GetNode());
    }
}

void UIWindow::ForgetWhereWindowsOpened() {
    s_placesWhereOpened.clear();
}

void UIWindow::LateUpdate() {
    const bool hasJustOpened = std::exchange(_hasJustOpened, false);
    if (IsFloating()) {
        if (hasJustOpened) {
            OpenInItsPlace();
        } else {
            KeepTitleInPlace();
            KeepOnScreen();
        }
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
