/*
 * Turns presses, drags and direction keys into a number within a range, shown by a fill amount and
 * a handle position. Input and range changes go through SetValue, which raises the event only when
 * the stored number really changed. SetValueSilently does the rounding, clamping and layout, and
 * skips the layout until BuildParts has made the parts.
 */
#include "engine/widgets/controls/slider.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/graphics/image.hpp"

namespace Fenwyr::Engine {

namespace {

// On a range of 0 to 50, one key press moves the value by 5.
constexpr float kKeyStepShare = 0.1f;

} // namespace

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("value", _value);
    fields.Add("minValue", _minValue);
    fields.Add("maxValue", _maxValue);
    fields.Add("wholeNumbers", _wholeNumbers);
    fields.Add("onValueChanged", onValueChanged);
    fields.Action("SetValue", this, &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        onValueChanged.Raise(float{_value});
    }
}

void Slider::SetValueSilently(float value) {
    // NaN keeps the old value, but the parts are still laid out from it.
    if (!std::isnan(value)) {
        _value = Math::Clamp(_wholeNumbers ? Math::Round(value) : value, _minValue, _maxValue);
    }
    if (_fill && _handle) {
        const Vector2 anchor(NormalizedValue(), 0.5f);
        _fill->SetFillAmount(anchor.x);
        // Equal anchors pin the handle to one point of the track: 30 on 0 to 40 puts it at 0.75 of
        // the width.
        _handle->SetAnchors(anchor, anchor);
    }
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::OnMove(Direction direction) {
    const float sign = VectorOf(direction).x;
    // Up and down have no x part, so they go to the base class, as do left and right while the
    // slider cannot be used.
    if (sign == 0.0f || !CanBeUsed()) {
        Selectable::OnMove(direction);
        return;
    }
    SetValue(_value + sign * (_wholeNumbers ? 1.0f : kKeyStepShare * (_maxValue - _minValue)));
}

void Slider::BuildParts() {
    Background();
    _track = PartImage(GetNode(), "Track", Anchor::FillHorizontal).Rectangle();
    _fill = PartImage(_track->GetNode(), "Fill", Anchor::Fill);
    Image& handle = PartImage(_track->GetNode(), "Handle", Anchor::Center);
    _handle = handle.Rectangle();
    targetGraphic = handle;
    // The handle overhangs the track by half its width at either end.
    _track->SetMargin({0.5f * handle.ContentWidth(), 0.0f});
    SetValueSilently(_value);
}

void Slider::FollowPointer(const PointerEvent& event) {
    const std::optional<Vector2> point =
        Accepts(event) && _track ? _track->ScreenToLocal(event.position) : std::nullopt;
    if (point) {
        const Rect track = _track->LocalRect();
        // On a track from -100 to 100, a pointer at 50 is 0.75 along, which is 30 on 0 to 40.
        SetValue(Math::Lerp(_minValue, _maxValue, Math::InverseLerp(track.x, track.Max().x, point->x)));
    }
}

} // namespace Fenwyr::Engine
