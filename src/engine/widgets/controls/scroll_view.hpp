#pragma once

#include "engine/widgets/controls/control.hpp"
#include "engine/widgets/events/pointer_event.hpp"

namespace Fenwyr::Engine {

class Scrollbar;

/// A window on a larger content, which scrolls by wheel, by drag and by scrollbar.
///
/// The content is a child: the authored one, or else the first. Unless it has an anchor of its own, it fills the view
/// across and is as long as what it holds. The view masks it, and adds bars that show only while there is more to see.
/// A view that scrolls up and down and whose height fits its content asks for all of it, so that a column that is short
/// of room may give it less.
/// To hand a gesture over, pass its three drag events on to the view.
class ScrollView final : public Control, public IPressHandler, public IDragHandler, public IWheelHandler {
public:
    /// These three count at creation.
    bool horizontal = false;
    bool vertical = true;
    /// Whether it adds the scrollbars that are not authored.
    bool addsScrollbars = true;
    /// Units scrolled by a notch of the wheel.
    float wheelStep = 48.0f;
    /// Raised with the normalised position, in the late update of a frame in which it has changed.
    Event<Vector2> onValueChanged;

    void Describe(Fields& fields) override;

    RectTransform& Content();
    /// Null when there is none.
    Scrollbar* HorizontalScrollbar();
    Scrollbar* VerticalScrollbar();

    /// From (0, 0) with the content's bottom left corner in view to (1, 1) with its top right one.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(const RectTransform& rect);

    /// A press stops the glide.
    void OnPointerDown(const PointerEvent& event) override { _velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    float ContentHeight(float width) const override;

protected:
    std::string DefaultStyle() const override { return "ScrollView"; }
    void BuildParts() override;
    void OnDisable() override;
    void OnArranged() override { Settle(); }

private:
    void LateUpdate() override;

    void BuildScrollbar(int axis);
    void AnchorContent();
    /// What the bar across an axis takes from the content's room beside it.
    float RoomForScrollbar(int axis) const;
    /// How much larger than the view the content is, along the axes that scroll.
    Vector2 Overflow() const;
    /// How far the content is moved left and up from its start.
    Vector2 Scrolled() const;
    void ScrollTo(Vector2 scrolled);
    /// Moves the content by this much, as far as it goes.
    void Shift(Vector2 movement) { ScrollTo(Scrolled() + Vector2(-movement.x, movement.y)); }
    /// Brings the content back in range and the bars in step, whoever moved or resized it.
    void Settle() { ScrollTo(Scrolled()); }

    Ref<RectTransform> _content;
    /// By axis.
    std::array<Ref<Scrollbar>, 2> _scrollbars;

    Vector2 _announcedPosition{0.0f, 1.0f};
    bool _isDragging = false;
    Vector2 _draggedThisFrame;
    Vector2 _velocity;
};

} // namespace Fenwyr::Engine
