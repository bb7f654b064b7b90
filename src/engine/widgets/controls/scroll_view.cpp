/*
 * Scrolls a content node behind a mask by moving its anchored position. Drag, wheel, glide, bars
 * and Reveal all end in ScrollTo, which clamps to the overflow, moves the content and then sets
 * the bars silently, so that a bar's event cannot loop back. The scrolled distance is not stored:
 * Scrolled reads it off the content's node each time. LateUpdate turns the drags gathered over the
 * frame into a speed, glides on once the drag has ended, and announces a changed position.
 */
#include "engine/widgets/controls/scroll_view.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/controls/scrollbar.hpp"

#include <algorithm>
#include <cmath>

namespace Fenwyr::Engine {

namespace {

/// The share of a glide's speed that is left after a second.
constexpr float kGlideLeftAfterSecond = 0.05f;
// In units per second. The decay alone never reaches zero, so the glide stands still below this.
constexpr float kLeastGlideSpeed = 10.0f;
/// How quickly, per second, the glide's speed follows the finger's.
constexpr float kSpeedFollowRate = 15.0f;
constexpr float kScrollbarGap = 2.0f;
/// Smaller movements and overflows are rounding errors.
constexpr float kTolerance = 0.01f;

/// A rectangle in the space of another node.
Rect SeenFrom(const Node& node, const RectTransform& rect) {
    // Corners 0 and 2 are opposite ones, which is enough as long as neither node is turned against
    // the other.
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return Rect::FromMinMax(Math::XY(node.InverseTransformPoint(corners[0])),
                            Math::XY(node.InverseTransformPoint(corners[2])));
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("horizontal", horizontal);
    fields.Add("vertical", vertical);
    fields.Add("content", _content);
    fields.Add("addsScrollbars", addsScrollbars);
    fields.Add("horizontalScrollbar", _scrollbars[0]);
    fields.Add("verticalScrollbar", _scrollbars[1]);
    fields.Add("wheelStep", wheelStep);
    fields.Add("onValueChanged", onValueChanged);
}

RectTransform& ScrollView::Content() {
    EnsureParts();
    return *_content;
}

Scrollbar* ScrollView::HorizontalScrollbar() {
    EnsureParts();
    return _scrollbars[0];
}

Scrollbar* ScrollView::VerticalScrollbar() {
    EnsureParts();
    return _scrollbars[1];
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 scrolled = Scrolled();
    const Vector2 overflow = Overflow();
    // Scrolled counts from the top and the normalised y from the bottom, hence the flip: 50
    // scrolled of an overflow of 200 gives 1 - 0.25 = 0.75.
    return {Math::InverseLerp(0.0f, overflow.x, scrolled.x), 1.0f - Math::InverseLerp(0.0f, overflow.y, scrolled.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    _velocity = {};
    ScrollTo(Vector2(position.x, 1.0f - position.y) * Overflow());
}

void ScrollView::Reveal(const RectTransform& rect) {
    Canvas::ForceLayout();
    const Rect view = Rectangle().LocalRect();
    const Rect item = SeenFrom(GetNode(), rect);
    _velocity = {};
    // An item past the left or bottom edge gives a positive shift, one past the right or top a
    // negative one, one in view none. In a view from 0 to 100, an item from -30 to 10 moves by 30.
    Shift(glm::max(view.Min() - item.Min(), 0.0f) + glm::min(view.Max() - item.Max(), 0.0f));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.IsPrimary()) {
        _isDragging = true;
        _velocity = {};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> from = Rectangle().ScreenToLocal(event.position - event.delta);
    const std::optional<Vector2> to = Rectangle().ScreenToLocal(event.position);
    if (_isDragging && event.IsPrimary() && from && to) {
        _draggedThisFrame += *to - *from;
        Shift(*to - *from);
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _isDragging = _isDragging && !event.IsPrimary();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    _velocity = {};
    // Most mice have only the one wheel, which then serves a view that scrolls only sideways.
    const Vector2 notches = vertical ? event.wheel : Vector2(event.wheel.x - event.wheel.y, 0.0f);
    // A wheel y of -1 moves the content 48 up at the default step. In a view that scrolls only
    // sideways it becomes an x of +1, and moves the content 48 to the left.
    Shift(-notches * wheelStep);
}

float ScrollView::ContentHeight(float width) const {
    if (!_content || !vertical || horizontal) {
        return Control::ContentHeight(width);
    }
    return _content->PreferredHeight(std::max(width - RoomForScrollbar(1), 0.0f));
}

void ScrollView::BuildParts() {
    Background();
    GetNode().GetOrAddComponent<Mask>();
    if (!_content) {
        Node& node = GetNode();
        _content = RectTransform::Of(node.ChildCount() > 0 ? node.Child(0) : Node::Create("Content", &node));
    }
    // The bars must be built before the content is anchored, because AnchorContent takes the room
    // they need into its margin.
    BuildScrollbar(0);
    BuildScrollbar(1);
    if (!_content->HasOwnAnchor()) {
        AnchorContent();
    }
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    _isDragging = false;
    _velocity = {};
}

void ScrollView::LateUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 dragged = std::exchange(_draggedThisFrame, {});
    if (_isDragging && deltaTime > 0.0f) {
        // At 60 frames a second the speed closes 15 / 60, a quarter, of its gap to the finger's in
        // each frame. A finger that rests before it lifts brings the speed down, so little glide
        // is left.
        _velocity = Math::Lerp(_velocity, dragged / deltaTime, kSpeedFollowRate * deltaTime);
    } else if (Math::Length(_velocity) >= kLeastGlideSpeed) {
        Shift(_velocity * deltaTime);
        // The power makes the decay independent of the frame rate: 1000 units a second become 50
        // after one second, in however many frames.
        _velocity *= std::pow(kGlideLeftAfterSecond, deltaTime);
    }
    Settle();
    // The new position is stored before the event is raised, so where a handler scrolls to is
    // announced by the next late update.
    if (const Vector2 position = NormalizedPosition(); std::exchange(_announcedPosition, position) != position) {
        onValueChanged.Raise(position);
    }
}

void ScrollView::BuildScrollbar(int axis) {
    const bool isVertical = axis == 1;
    Ref<Scrollbar>& bar = _scrollbars[axis];
    if (!bar && addsScrollbars && (isVertical ? vertical : horizontal)) {
        Node& node = isVertical ? PartNode(GetNode(), "VerticalScrollbar", Anchor::FillRight)
                                : PartNode(GetNode(), "HorizontalScrollbar", Anchor::FillBottom);
        bar = node.GetOrAddComponent<Scrollbar>();
        bar->SetVertical(isVertical);
        // Directional moves pass the bar by, and a press on it leaves the selection alone.
        bar->navigation.mode = NavigationMode::None;
    }
    if (bar) {
        bar->onValueChanged.Add(this, [this, axis](float value) {
            Vector2 position = NormalizedPosition();
            position[axis] = value;
            SetNormalizedPosition(position);
        });
    }
}

// A hidden bar counts too, so the content's width does not change as the bar comes and goes.
float ScrollView::RoomForScrollbar(int axis) const {
    const Scrollbar* bar = _scrollbars[axis];
    return bar ? bar->ContentWidth() + kScrollbarGap : 0.0f;
}

void ScrollView::AnchorContent() {
    if (vertical && !horizontal && !_content->HasFixedLength(0)) {
        _content->SetAnchor(Anchor::FillTop);
        _content->SetMargin({0.0f, 0.0f, RoomForScrollbar(1), 0.0f});
    } else if (horizontal && !vertical && !_content->HasFixedLength(1)) {
        _content->SetAnchor(Anchor::FillLeft);
        _content->SetMargin({0.0f, 0.0f, 0.0f, RoomForScrollbar(0)});
    } else {
        _content->SetAnchor(Anchor::TopLeft);
    }
}

Vector2 ScrollView::Overflow() const {
    const Vector2 excess = _content ? _content->Size() - Rectangle().Size() : Vector2();
    return {horizontal && excess.x > kTolerance ? excess.x : 0.0f, vertical && excess.y > kTolerance ? excess.y : 0.0f};
}

Vector2 ScrollView::Scrolled() const {
    if (!_content) {
        return {};
    }
    const Rect view = Rectangle().LocalRect();
    const Rect content = _content->LocalRect();
    const Vector3 position = _content->GetNode().LocalPosition();
    // The content's local position is in its parent's space, so this holds only for a direct child
    // of the view.
    return {view.x - (position.x + content.x), position.y + content.Max().y - view.Max().y};
}

void ScrollView::ScrollTo(Vector2 scrolled) {
    if (!_content || !IsCreated()) {
        return;
    }
    const Vector2 overflow = Overflow();
    // A view of 100 with a content of 300 has an overflow of 200: 250 asked for becomes 200, and
    // the handle covers 1 - 200 / 300, a third of the track.
    const Vector2 change = glm::clamp(scrolled, Vector2(), overflow) - Scrolled();
    const Vector2 movement(horizontal ? -change.x : 0.0f, vertical ? change.y : 0.0f);
    if (Math::Length(movement) > kTolerance) {
        _content->SetAnchoredPosition(_content->AnchoredPosition() + movement);
    }
    const Vector2 position = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* bar = _scrollbars[axis]) {
            const bool scrolls = overflow[axis] > 0.0f;
            bar->GetNode().SetActive(scrolls);
            bar->SetHandleSize(scrolls ? 1.0f - overflow[axis] / _content->Size()[axis] : 1.0f);
            bar->SetValueSilently(position[axis]);
        }
    }
}

} // namespace Fenwyr::Engine
