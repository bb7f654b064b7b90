#include "ui/framework/views/ui_window.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/controls/selectable.hpp"
#include "engine/widgets/events/pointer.hpp"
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

/// Whether a key went down in this frame: what closes meanwhile, the player may have closed by it.
bool IsAKeyPressed() {
    return std::ranges::any_of(Engine::Input::Keystrokes(),
                               [](const Engine::Keystroke& stroke) { return stroke.key != Engine::KeyCode::None; });
}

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

/// The controls kept clear of windows, on the canvas, but those that lie within the window or that hold it and lie
/// under it; or only those of them that are windows themselves. A window that stands beside the control that holds it,
/// as the hotbar's assign window stands above the bar, keeps clear of that control too.
std::vector<Engine::Rect> ControlsKeptClearOf(const UIWindow& window, const Engine::Canvas& canvas,
                                              bool windowsOnly = false) {
    std::vector<Engine::Rect> controls;
    const auto* ownRect = window.GetNode().FindComponent<Engine::RectTransform>();
    const Engine::Rect own = ownRect ? ownRect->WorldRect() : Engine::Rect();
    for (UIKeptClearOfWindows* control : Engine::Scenes::FindAll<UIKeptClearOfWindows>()) {
        Engine::Node& node = control->GetNode();
        const bool isWindow = node.FindComponent<UIWindow>() != nullptr;
        if (!control->IsActiveAndEnabled() || node.IsChildOf(window.GetNode()) || (windowsOnly && !isWindow) ||
            (window.holdsItsPlace && isWindow)) {
            continue;
        }
        const std::optional<Engine::Rect> rect = RectOnCanvas(node, canvas);
        if (rect && !(window.GetNode().IsChildOf(node) && rect->Overlaps(own))) {
            controls.push_back(*rect);
        }
    }
    return controls;
}

/// The panels that hang on the window outside the flow of its content, such as the worn items set beside an item's
/// details. Windows within it find their own way.
std::vector<Engine::RectTransform*> HangingPanels(const Engine::Node& window) {
    std::vector<Engine::RectTransform*> panels;
    for (const Engine::Node* child : window.Children()) {
        auto* rect = child->IsActive() && !child->FindComponent<UIWindow>()
                         ? child->FindComponent<Engine::RectTransform>()
                         : nullptr;
        if (rect && rect->IgnoresLayout() && !rect->WorldRect().IsEmpty()) {
            panels.push_back(rect);
        }
    }
    return panels;
}

/// What the window covers on the screen: itself and the panels that hang on it.
Engine::Rect Extent(const Engine::Node& window) {
    Engine::Rect extent = window.FindComponent<Engine::RectTransform>()->WorldRect();
    for (const Engine::RectTransform* panel : HangingPanels(window)) {
        extent = extent.Enclosing(panel->WorldRect());
    }
    return extent;
}

/// The most height, in the window's own units at this scale, that leaves its clearance above and below it on the
/// screen.
float TallestOnScreen(const Engine::Canvas& canvas, float scale) {
    return std::max(canvas.Rectangle().WorldRect().height / scale - 2.0f * kClearance, 0.0f);
}

/// Whether what the window lays out lies within it, as it does unless it was given less height than its content can
/// give way to.
bool HoldsItsContent(const Engine::Node& window) {
    constexpr float kTolerance = 0.5f;
    const float foot = window.FindComponent<Engine::RectTransform>()->WorldRect().y - kTolerance;
    return std::ranges::none_of(window.Children(), [foot](const Engine::Node* child) {
        const auto* rect = child->IsActive() ? child->FindComponent<Engine::RectTransform>() : nullptr;
        return rect && !rect->IgnoresLayout() && rect->WorldRect().y < foot;
    });
}

/// The part of the window that scrolls up and down in its column, such as an item's lines above its buttons, which
/// can give up height down to its own least; none where nothing of it scrolls so.
Engine::RectTransform* ScrollingPart(const Engine::Node& window) {
    for (const Engine::Node* child : window.Children()) {
        const auto* view = child->IsActive() ? child->FindComponent<Engine::ScrollView>() : nullptr;
        auto* rect = view ? child->FindComponent<Engine::RectTransform>() : nullptr;
        if (view && view->vertical && rect && !rect->IgnoresLayout() && !rect->HasFixedLength(1) &&
            rect->Grow() == 0.0f) {
            return rect;
        }
    }
    return nullptr;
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
                                       float clearance, bool isAcrossOnly) {
    std::vector<Engine::Rect> inTheWay = closeButtons;
    inTheWay.insert(inTheWay.end(), controls.begin(), controls.end());
    if (const std::optional<Vector2> clearOfAll = LeastMoveClearOf(box, inTheWay, bounds, clearance, isAcrossOnly)) {
        return clearOfAll;
    }
    return LeastMoveClearOf(box, closeButtons, bounds, clearance, isAcrossOnly);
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
                                        const Engine::Rect& bounds, float clearance, bool isAcrossOnly) {
    std::vector<float> across{0.0f};
    std::vector<float> upDown{0.0f};
    for (const Engine::Rect& other : inTheWay) {
        across.push_back(other.Min().x - clearance - box.Max().x);
        across.push_back(other.Max().x + clearance - box.Min().x);
        if (!isAcrossOnly) {
            upDown.push_back(other.Min().y - clearance - box.Max().y);
            upDown.push_back(other.Max().y + clearance - box.Min().y);
        }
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
    FENWYR_FIELDS(fields, navigationSetup, closeButton, holdsItsPlace);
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
    _titleHold.aside = 0.0f;
    _titleHold.titleRaised = 0.0f;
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
    // A control that a window stands beside, such as the hotbar whose assign window opens above it, is no shade.
    const auto* under = shade ? parent->FindComponent<Engine::RectTransform>() : nullptr;
    const auto* own = GetNode().FindComponent<Engine::RectTransform>();
    return shade && shade->isPointerTarget && under && own && under->WorldRect().Overlaps(own->WorldRect());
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
    // A window kept clear of stands there only for a while, as another window's close button does.
    const auto coversCloseButtons = [&](const Engine::Rect& box) {
        return CoversAny(box, CloseButtonsInTheWay(*canvas)) ||
               CoversAny(box, ControlsKeptClearOf(*this, *canvas, true));
    };
    const Vector2 start = rect.AnchoredPosition();
    // It moves first as though nothing hung beside it, and what hangs beside it slides along its side, so that its
    // buttons stand where they would stand without it; only where that leaves something in the way does all of it
    // move.
    const Engine::Rect itself = rect.WorldRect();
    const bool itselfCovers = coversCloseButtons(itself);
    // Where only its top is in the way, it gives up the room to spare there rather than move its buttons.
    if (GiveUpRoomAtTop(*canvas)) {
        if (SlidePanelsClear(*canvas)) {
            _ownPosition = start;
            return itselfCovers;
        }
        rect.SetAnchoredPosition(start);
        RegainRoomAtTop(rect);
    }
    const std::optional<Vector2> itsMove = MoveToClear(*canvas, false, true);
    if (itsMove) {
        rect.SetAnchoredPosition(start + *itsMove / scale);
    }
    if (SlidePanelsClear(*canvas)) {
        if (!itsMove || *itsMove == Vector2()) {
            return false;
        }
        _ownPosition = start;
        return itselfCovers;
    }
    rect.SetAnchoredPosition(start);
    Engine::Canvas::ForceLayout();
    const std::optional<Vector2> move = MoveToClear(*canvas);
    // Where no place clears all of it, but one clears the window itself, it stands there with its buttons, and what
    // hangs beside it that finds no room there is set aside: moved as a whole, it would cover what it must leave free.
    const auto coversAll = [&](const Engine::Rect& box) {
        return CoversAny(box, CloseButtonsInTheWay(*canvas)) || CoversAny(box, ControlsKeptClearOf(*this, *canvas));
    };
    if (move && coversAll(Moved(Extent(GetNode()), *move))) {
        const Vector2 itself = itsMove.value_or(Vector2());
        rect.SetAnchoredPosition(start + itself / scale);
        Engine::Canvas::ForceLayout();
        if (!coversAll(rect.WorldRect()) && SlidePanelsClear(*canvas, true)) {
            if (itself == Vector2()) {
                return false;
            }
            _ownPosition = start;
            return itselfCovers;
        }
        rect.SetAnchoredPosition(start);
        Engine::Canvas::ForceLayout();
    }
    if (!move || *move == Vector2()) {
        return false;
    }
    const bool extentCovers = coversCloseButtons(Extent(GetNode()));
    _ownPosition = start;
    rect.SetAnchoredPosition(start + *move / scale);
    return extentCovers;
}

bool UIWindow::GiveUpRoomAtTop(const Engine::Canvas& canvas) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    const Engine::Node* parent = GetNode().Parent();
    const float scale = GetNode().WorldScale().y;
    const Vector2 parentScale = parent ? Math::XY(parent->WorldScale()) : Vector2();
    if (!IsOnWindow() || rect.HasFixedLength(1) || scale == 0.0f || parentScale.x == 0.0f || parentScale.y == 0.0f) {
        return false;
    }
    const Engine::Rect box = rect.WorldRect();
    const float least = rect.MinSize().y;
    rect.SetMinSize({rect.MinSize().x, 0.0f});
    Engine::Canvas::ForceLayout();
    const float roomToSpare = box.height - rect.WorldRect().height;
    rect.SetMinSize({rect.MinSize().x, least});
    Engine::Canvas::ForceLayout();
    // Its lines that scroll can give up the rest, down to their own least height.
    Engine::RectTransform* scrolling = ScrollingPart(GetNode());
    const float linesToSpare =
        scrolling ? std::max(scrolling->WorldRect().height - scrolling->MinSize().y * scale, 0.0f) : 0.0f;
    const float spare = std::max(roomToSpare, 0.0f) + linesToSpare;
    if (spare <= 0.0f) {
        return false;
    }
    // What lies within the room to spare at its top is cleared by giving that up; it moves only for the rest, as it
    // would with nothing else there.
    const float clearance = kClearance * parentScale.x;
    const auto isAtTop = [&](const Engine::Rect& other) { return other.Min().y - clearance >= box.Max().y - spare; };
    const auto split = [&](const std::vector<Engine::Rect>& all, std::vector<Engine::Rect>& below) {
        std::vector<Engine::Rect> atTop;
        for (const Engine::Rect& other : all) {
            (isAtTop(other) ? atTop : below).push_back(other);
        }
        return atTop;
    };
    std::vector<Engine::Rect> buttons;
    std::vector<Engine::Rect> controls;
    std::vector<Engine::Rect> atTop = split(CloseButtonsInTheWay(canvas), buttons);
    const std::vector<Engine::Rect> controlsAtTop = split(ControlsKeptClearOf(*this, canvas), controls);
    atTop.insert(atTop.end(), controlsAtTop.begin(), controlsAtTop.end());
    std::vector<Engine::Rect> rest = buttons;
    rest.insert(rest.end(), controls.begin(), controls.end());
    const std::optional<Vector2> move =
        CoversAny(box, rest) ? MoveOutOfTheWay(box, buttons, controls, canvas.Rectangle().WorldRect(), clearance, false)
                             : std::optional(Vector2());
    if (!move) {
        return false;
    }
    const Engine::Rect moved = Moved(box, *move);
    float cut = 0.0f;
    for (const Engine::Rect& other : atTop) {
        if (other.Overlaps(moved)) {
            cut = std::max(cut, moved.Max().y - (other.Min().y - clearance));
        }
    }
    Engine::Rect kept = moved;
    kept.height -= cut;
    if (cut <= 0.0f || cut > spare || CoversAny(kept, rest) || CoversAny(kept, atTop)) {
        return false;
    }
    // Giving up more while open, it still gets back its own height, not what it kept the first time.
    if (!_ownLeastHeight) {
        _ownLeastHeight = least;
    }
    const float linesCut = std::max(cut - std::max(roomToSpare, 0.0f), 0.0f);
    if (linesCut > 0.0f) {
        if (!_scrollingPart) {
            _scrollingPart = scrolling;
            _scrollingPartsMostHeight = scrolling->MaxSize().y;
        }
        scrolling->SetMaxSize({scrolling->MaxSize().x, (scrolling->WorldRect().height - linesCut) / scale});
    }
    rect.SetMinSize({rect.MinSize().x, std::max(least - cut / scale, 0.0f)});
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(move->x, move->y - rect.Pivot().y * cut) / parentScale);
    Engine::Canvas::ForceLayout();
    return true;
}

void UIWindow::RegainRoomAtTop(Engine::RectTransform& rect) {
    if (const std::optional<float> least = std::exchange(_ownLeastHeight, std::nullopt)) {
        rect.SetMinSize({rect.MinSize().x, *least});
        if (Engine::RectTransform* scrolling = _scrollingPart.Get()) {
            scrolling->SetMaxSize({scrolling->MaxSize().x, _scrollingPartsMostHeight});
        }
        _scrollingPart = {};
        Engine::Canvas::ForceLayout();
    }
}

std::vector<Engine::Rect> UIWindow::CloseButtonsInTheWay(const Engine::Canvas& canvas) const {
    std::vector<Engine::Rect> buttons =
        holdsItsPlace ? std::vector<Engine::Rect>() : OpenCloseButtons(canvas, &GetNode());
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

void UIWindow::PutPanelsBack() {
    for (const PanelSlide& slide : std::exchange(_panelSlides, {})) {
        // One that its window placed anew since stays where that put it.
        Engine::RectTransform* panel = slide.panel.Get();
        if (panel && panel->AnchoredPosition() == slide.heldAt) {
            panel->SetAnchoredPosition(panel->AnchoredPosition() - slide.moved);
            Engine::Canvas::ForceLayout();
        }
    }
}

void UIWindow::BringBackPanelsSetAside() {
    for (const Engine::Ref<Engine::Node>& panel : std::exchange(_panelsSetAside, {})) {
        if (Engine::Node* node = panel.Get()) {
            node->Activate();
        }
    }
    Engine::Canvas::ForceLayout();
}

bool UIWindow::SlidePanelsClear(const Engine::Canvas& canvas, bool setsAsideWhatFindsNoRoom) {
    PutPanelsBack();
    Engine::Canvas::ForceLayout();
    const Vector2 scale = Math::XY(GetNode().WorldScale());
    const Engine::Rect own = Engine::RectTransform::Of(GetNode()).WorldRect();
    std::vector<Engine::Rect> inTheWay = CloseButtonsInTheWay(canvas);
    const std::vector<Engine::Rect> controls = ControlsKeptClearOf(*this, canvas);
    inTheWay.insert(inTheWay.end(), controls.begin(), controls.end());
    if (scale.x == 0.0f || scale.y == 0.0f || CoversAny(own, inTheWay)) {
        return false;
    }
    // Each stays beside the window, between its top and its foot, on the screen.
    const Engine::Rect screen = canvas.Rectangle().WorldRect();
    const float foot = std::max(own.y, screen.y);
    const float top = std::min(own.Max().y, screen.Max().y);
    std::vector<PanelSlide> slides;
    std::vector<Engine::Ref<Engine::Node>> setAside;
    for (Engine::RectTransform* panel : HangingPanels(GetNode())) {
        const Engine::Rect box = panel->WorldRect();
        if (box.Overlaps(own) || !CoversAny(box, inTheWay)) {
            continue;
        }
        const std::optional<Vector2> move =
            box.height <= top - foot
                ? LeastMoveClearOf(box, inTheWay, {box.x, foot, box.width, top - foot}, kClearance * scale.x)
                : std::nullopt;
        if (!move && setsAsideWhatFindsNoRoom) {
            setAside.emplace_back(panel->GetNode());
            continue;
        }
        if (!move) {
            return false;
        }
        slides.push_back({panel, Vector2(0.0f, move->y / scale.y), Vector2()});
    }
    for (const Engine::Ref<Engine::Node>& panel : setAside) {
        panel->Deactivate();
        _panelsSetAside.push_back(panel);
    }
    for (PanelSlide& slide : slides) {
        slide.heldAt = slide.panel->AnchoredPosition() + slide.moved;
        slide.panel->SetAnchoredPosition(slide.heldAt);
    }
    _panelSlides = std::move(slides);
    return true;
}

void UIWindow::KeepPanelsClear() {
    std::vector<std::pair<const void*, Vector2>> sizes;
    for (const Engine::RectTransform* panel : HangingPanels(GetNode())) {
        sizes.emplace_back(panel, panel->Size());
    }
    if (sizes == _panelSizes) {
        return;
    }
    _panelSizes = std::move(sizes);
    if (const Engine::Canvas* canvas = Engine::RectTransform::Of(GetNode()).RootCanvas(); canvas && !IsOnShade()) {
        SlidePanelsClear(*canvas);
    }
}

std::optional<Vector2> UIWindow::MoveToClear(const Engine::Canvas& canvas, bool isAcrossOnly, bool isItselfOnly) const {
    const Engine::Rect box = isItselfOnly ? Engine::RectTransform::Of(GetNode()).WorldRect() : Extent(GetNode());
    const std::vector<Engine::Rect> buttons = CloseButtonsInTheWay(canvas);
    const std::vector<Engine::Rect> controls = ControlsKeptClearOf(*this, canvas);
    if (!CoversAny(box, buttons) && !CoversAny(box, controls)) {
        return std::nullopt;
    }
    const float scale = GetNode().Parent()->WorldScale().x;
    return MoveOutOfTheWay(box, buttons, controls, canvas.Rectangle().WorldRect(), kClearance * scale, isAcrossOnly);
}

void UIWindow::KeepOnScreen() {
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    const Engine::Canvas* canvas = rect.RootCanvas();
    // Its height is in its own units, which its own scale draws larger or smaller on the screen.
    const float scale = GetNode().WorldScale().y;
    if (!canvas || scale == 0.0f || rect.HasFixedLength(1)) {
        return;
    }
    const float tallest = TallestOnScreen(*canvas, scale);
    rect.SetMaxSize({rect.MaxSize().x, tallest});
    Engine::Canvas::ForceLayout();
    KeepInScreenBounds::KeepRectInBounds(rect, rect.AnchoredPosition());
}

void UIWindow::OpenInItsPlace() {
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    PutPanelsBack();
    BringBackPanelsSetAside();
    _panelSizes.clear();
    // It opens in its own place, not where its content's changes or other windows left it the last time.
    if (_titleHold.moved != Vector2() && rect.AnchoredPosition() == _titleHold.heldAt) {
        rect.SetAnchoredPosition(rect.AnchoredPosition() - _titleHold.moved);
    }
    _titleHold = {};
    RegainRoomAtTop(rect);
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
    const Vector2 parentScale = parent ? Math::XY(parent->WorldScale()) : Vector2();
    const float scale = GetNode().WorldScale().y;
    const Engine::Canvas* canvas = rect.RootCanvas();
    if (rect.HasFixedLength(1) || parentScale.x == 0.0f || parentScale.y == 0.0f || scale == 0.0f || !canvas) {
        _titleHold.height.reset();
        KeepOnScreen();
        return;
    }
    Engine::Canvas::ForceLayout();
    // The height that it takes in the frame after it opened is its own: content that comes a frame late settles there
    // before the player could reach for the window.
    const std::optional<float> before = _titleHold.height;
    if (!before) {
        KeepOnScreen();
        // Grown by that content over what it keeps clear of, such as a reward's details that fill in a frame late, it
        // moves out of the way as it would have on opening, and goes back to where it stood before the next time.
        if (!IsOnShade()) {
            const std::optional<Vector2> own = _ownPosition;
            KeepClear();
            _ownPosition = own ? own : _ownPosition;
        }
        // Its height as it cleared them, which may have given up room at its top, is the one it hangs from after.
        _titleHold.height = rect.Size().y;
        return;
    }
    // Content that changes its height while it has given up room at its top, such as the details of another item chosen
    // beside a shop's talk, is placed from its own place as it would open with that content: the room it gave up was
    // measured for what it held before.
    if (_ownLeastHeight && rect.Size().y != *before) {
        RegainRoomAtTop(rect);
        PutPanelsBack();
        BringBackPanelsSetAside();
        if (const std::optional<Vector2> own = std::exchange(_ownPosition, std::nullopt)) {
            rect.SetAnchoredPosition(*own);
        }
        _titleHold = {};
        KeepOnScreen();
        KeepClear();
        Engine::Canvas::ForceLayout();
        _titleHold.height = rect.Size().y;
        return;
    }
    // It hangs from where its title stood before its height changed about its pivot in this frame, or before what it
    // grew raised it, no taller than the room below that down to the screen's foot: the part of it that scrolls gives
    // the rest. Content that cannot give way keeps its height, and the window rises as far as it must to stay on the
    // screen.
    const float change = (rect.Size().y - *before) * scale;
    float title = rect.WorldRect().Max().y - (1.0f - rect.Pivot().y) * change;
    if (change != 0.0f) {
        _titleHold.cannotGive = false;
        title -= _titleHold.titleRaised * parentScale.y;
    }
    const Engine::Rect screen = canvas->Rectangle().WorldRect();
    const float screenTallest = TallestOnScreen(*canvas, scale);
    const float tallest = std::clamp((title - screen.y) / scale, 0.0f, screenTallest);
    rect.SetMaxSize({rect.MaxSize().x, _titleHold.cannotGive ? screenTallest : tallest});
    Engine::Canvas::ForceLayout();
    if (!_titleHold.cannotGive && tallest < screenTallest && !HoldsItsContent(GetNode())) {
        _titleHold.cannotGive = true;
        rect.SetMaxSize({rect.MaxSize().x, screenTallest});
        Engine::Canvas::ForceLayout();
    }
    const Vector2 start = rect.AnchoredPosition();
    if (rect.Size().y == *before) {
        KeepInScreenBounds::KeepRectInBounds(rect, start);
        return;
    }
    // With its title where it hangs from, and back across where it stood before it last stepped aside while open.
    const float toTitle = (title - rect.WorldRect().Max().y) / parentScale.y;
    KeepInScreenBounds::KeepRectInBounds(rect, start + Vector2(-_titleHold.aside, toTitle));
    _titleHold.aside = 0.0f;
    // Over what it keeps clear of, it steps aside across, keeping its title's height; only where there is no room for
    // that does it move out of the way as little as it must. Where only what hangs beside it is in the way, that slides
    // along its side.
    if (!IsOnShade() && !SlidePanelsClear(*canvas)) {
        std::optional<Vector2> move = MoveToClear(*canvas, true);
        if (!move) {
            move = MoveToClear(*canvas, false);
        }
        if (move) {
            rect.SetAnchoredPosition(rect.AnchoredPosition() + *move / parentScale);
            _titleHold.aside = move->x / parentScale.x;
        }
    }
    Engine::Canvas::ForceLayout();
    _titleHold.titleRaised = (rect.WorldRect().Max().y - title) / parentScale.y;
    _titleHold.height = rect.Size().y;
    _titleHold.moved += rect.AnchoredPosition() - start;
    _titleHold.heldAt = rect.AnchoredPosition();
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

void UIWindow::OnDisable() {
    // One that has not been drawn since it opened was never seen.
    if (std::exchange(_hasJustOpened, false) || Engine::Pointer::IsSendingEvents() || IsAKeyPressed()) {
        return;
    }
    Engine::Pointer::HoldOffPressesIn(Engine::RectTransform::Of(GetNode()).WorldRect(), GetNode());
}

void UIWindow::MakeWay() {
    const Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    const Engine::Canvas* canvas = rect.RootCanvas();
    if (!holdsItsPlace || !canvas || IsOnShade()) {
        return;
    }
    const Engine::Rect covers = Extent(GetNode());
    if (_madeWayFor == covers) {
        return;
    }
    _madeWayFor = covers;
    for (UIWindow* other : Engine::Scenes::FindAll<UIWindow>()) {
        Engine::Node& node = other->GetNode();
        if (other != this && other->IsActiveAndEnabled() && !other->holdsItsPlace && other->IsFloating() &&
            !other->IsOnShade() && !other->IsOnWindow() && !node.IsChildOf(GetNode()) && !GetNode().IsChildOf(node) &&
            Engine::RectTransform::Of(node).RootCanvas() == canvas) {
            other->MakeWayFor(covers);
        }
    }
}

void UIWindow::MakeWayFor(const Engine::Rect& holder) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetNode());
    const Engine::Canvas* canvas = rect.RootCanvas();
    const Engine::Button* button = closeButton.Get();
    const Engine::Node* parent = GetNode().Parent();
    const Vector2 scale = parent ? Math::XY(parent->WorldScale()) : Vector2();
    if (!canvas || !button || !button->GetNode().IsActive() || scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    Engine::Canvas::ForceLayout();
    const Engine::Rect own = Extent(GetNode());
    const Engine::Rect close = Engine::RectTransform::Of(button->GetNode()).WorldRect();
    const auto* keptClear = GetNode().FindComponent<UIKeptClearOfWindows>();
    const bool isKeptClear = keptClear && keptClear->IsActiveAndEnabled();
    if (!holder.Overlaps(isKeptClear ? own : close)) {
        return;
    }
    const Engine::Rect screen = canvas->Rectangle().WorldRect();
    const float clearance = kClearance * scale.x;
    std::optional<Vector2> move = isKeptClear ? LeastMoveClearOf(own, {holder}, screen, clearance) : std::nullopt;
    if (!move) {
        // Its close button moves where all of it stays on the screen.
        const Engine::Rect bounds{screen.x + close.x - own.x, screen.y + close.y - own.y,
                                  screen.width - own.width + close.width, screen.height - own.height + close.height};
        move = LeastMoveClearOf(close, {holder}, bounds, clearance);
    }
    if (!move || *move == Vector2()) {
        return;
    }
    if (!_ownPosition) {
        _ownPosition = rect.AnchoredPosition();
    }
    rect.SetAnchoredPosition(rect.AnchoredPosition() + *move / scale);
    Engine::Canvas::ForceLayout();
}

void UIWindow::LateUpdate() {
    const bool hasJustOpened = std::exchange(_hasJustOpened, false);
    if (IsFloating()) {
        if (hasJustOpened) {
            _madeWayFor.reset();
            OpenInItsPlace();
        } else {
            KeepTitleInPlace();
        }
        KeepPanelsClear();
        MakeWay();
    }
    if (hasJustOpened) {
        Engine::Pointer::LetPressesIn(Engine::RectTransform::Of(GetNode()).WorldRect());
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
