/*
 * Turns presses, drags and directional moves along a track into a value from 0 to 1, and shows it
 * through the handle's anchors. The handle's low end travels over what the handle leaves free of
 * the track, and both reading the pointer and placing the handle go by that travel. A press sets
 * the grip that the drags after it rely on.
 */
#include "engine/widgets/controls/scrollbar.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/graphics/image.hpp"

namespace Fenwyr::Engine {

namespace {

constexpr float kKeyStep = 0.1f;
constexpr float kLeastHandleSize = 0.08f;

} // namespace

void Scrollbar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("vertical", _isVertical);
    fields.Add("value", _value);
    fields.Add("handleSize", _handleSize);
    fields.Add("onValueChanged", onValueChanged);
    fields.Action("SetValue", this, &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        onValueChanged.Raise(float{_value});
    }
}

void Scrollbar::SetValueSilently(float value) {
    // A NaN would pass through to the anchors, so the value stays as it was.
    _value = std::isnan(value) ? _value : Math::Clamp01(value);
    ShowValue();
}

void Scrollbar::SetHandleSize(float share) {
    _handleSize = share;
    ShowValue();
}

void Scrollbar::SetVertical(bool isVertical) {
    _isVertical = isVertical;
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (const std::optional<float> share = ShareAt(event)) {
        const float size = ShownHandleSize();
        // With value 0.5 and size 0.2 the low end is at 0.4. A press at 0.45 grips at 0.05 and
        // moves nothing; one at 0.9 is beside the handle, grips at 0.1 and sets (0.9 - 0.1) / 0.8
        // = 1.
        _grip = *share - _value * (1.0f - size);
        if (_grip < 0.0f || _grip > size) {
            // A press beside the handle brings its middle there.
            _grip = 0.5f * size;
            OnDrag(event);
        }
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const float travel = 1.0f - ShownHandleSize();
    // A handle that fills the track has no travel to divide by.
    if (const std::optional<float> share = ShareAt(event); share && travel > 0.0f) {
        SetValue((*share - _grip) / travel);
    }
}

void Scrollbar::OnMove(Direction direction) {
    const float sign = VectorOf(direction)[Axis()];
    // A move across the bar goes on to a neighbour. One along it is used up here, even at either
    // end.
    if (sign == 0.0f || !CanBeUsed()) {
        Selectable::OnMove(direction);
        return;
    }
    SetValue(_value + sign * kKeyStep);
}

void Scrollbar::BuildParts() {
    Background();
    Image& handle = PartImage(GetNode(), "Handle", Anchor::Fill);
    _handle = handle.Rectangle();
    targetGraphic = handle;
    ShowValue();
}

float Scrollbar::ShownHandleSize() const {
    return Math::Clamp(_handleSize, kLeastHandleSize, 1.0f);
}

std::optional<float> Scrollbar::ShareAt(const PointerEvent& event) const {
    const Rect track = Rectangle().LocalRect();
    const std::optional<Vector2> point = Rectangle().ScreenToLocal(event.position);
    if (!Accepts(event) || !point || track.IsEmpty()) {
        return std::nullopt;
    }
    return ((*point - track.Min()) / track.Size())[Axis()];
}

void Scrollbar::ShowValue() {
    if (_handle) {
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        min[Axis()] = _value * (1.0f - ShownHandleSize());
        max[Axis()] = min[Axis()] + ShownHandleSize();
        _handle->SetAnchors(min, max);
    }
}

} // namespace Fenwyr::Engine
