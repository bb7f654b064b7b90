/*
 * Connects the toggles, buttons and sliders of the graphics page to the graphics options. On start
 * a control takes over the option's present value silently and only then listens for changes. A
 * change is applied at once when `applyImmediately` is set; otherwise it waits until
 * `GraphicSettingManager` calls `Apply` on the controls beneath it.
 */
#include "client/graphics/graphic_controls.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void IGraphicSetting::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, applyImmediately);
    fields.Action("Apply", this, &IGraphicSetting::Apply);
}

void IGraphicSetting::ApplyIfImmediate() {
    if (applyImmediately) {
        Apply();
    }
}

void GraphicSettingManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("Apply", this, &GraphicSettingManager::Apply);
}

void GraphicSettingManager::Apply() {
    // Each control decides whether it has anything to apply: a toggle the player has not switched
    // on and a slider that has not started do nothing.
    for (IGraphicSetting* control : FindAllInChildren<IGraphicSetting>(Engine::Inactive::Include)) {
        control->Apply();
    }
}

void GraphicChoiceControl::Describe(Engine::Fields& fields) {
    IGraphicSetting::Describe(fields);
    FENWYR_FIELDS(fields, toggle, button);
    fields.Action("OnToggle", this, &GraphicChoiceControl::OnToggle);
    fields.Action("OnClick", this, &GraphicChoiceControl::OnClick);
}

void GraphicChoiceControl::OnStart() {
    if (toggle) {
        // Set silently and before the listener is added, so showing the present value does not
        // count as a choice. `_isOn` stays false even if the toggle now shows on.
        toggle->SetOnSilently(IsCurrent().value_or(toggle->IsOn()));
        toggle->onValueChanged.Add(this, &GraphicChoiceControl::OnToggle);
    }
    if (button) {
        button->onClick.Add(this, &GraphicChoiceControl::OnClick);
    }
}

void GraphicChoiceControl::OnToggle(bool isOn) {
    // Kept before applying, because `Apply` reads it. Switching off therefore applies nothing; the
    // option keeps its value until some control chooses another.
    _isOn = isOn;
    ApplyIfImmediate();
}

void GraphicChoiceControl::OnClick() {
    // Nothing ever switches a button off, so its choice is not kept for the page's apply step.
    if (applyImmediately) {
        Choose();
    }
}

void GraphicChoiceControl::Apply() {
    if (_isOn) {
        Choose();
    }
}

// The option is held by reference and has to outlive the slider, as a constant at namespace level
// does.
GraphicSlider::GraphicSlider(const GraphicOption<float>& option, Unit unit)
    : valueFormat(unit == Unit::Scale ? "{0} %" : "{0}"), _option(option), _unit(unit) {}

void GraphicSlider::Describe(Engine::Fields& fields) {
    IGraphicSetting::Describe(fields);
    FENWYR_FIELDS(fields, slider, valueChangeStepOnClick, buttonIncrease, buttonDecrease, textValue, valueFormat);
    fields.Action("OnValueChanged", this, &GraphicSlider::OnValueChanged);
    fields.Action("OnClickIncrease", this, &GraphicSlider::OnClickIncrease);
    fields.Action("OnClickDecrease", this, &GraphicSlider::OnClickDecrease);
}

void GraphicSlider::OnStart() {
    constexpr float kSmallestScale = 0.3f;

    // Leaving here also skips the language listener, which reads the slider without a check.
    if (!slider) {
        return;
    }
    if (_unit == Unit::Scale) {
        // The range comes before the value, so that the value is set against the range in use and
        // not the authored one.
        slider->SetRange(kSmallestScale, 1);
    }
    slider->SetValueSilently(_option.get());
    _showsEngineValue = true;
    slider->onValueChanged.Add(this, &GraphicSlider::OnValueChanged);
    if (buttonIncrease) {
        buttonIncrease->onClick.Add(this, &GraphicSlider::OnClickIncrease);
    }
    if (buttonDecrease) {
        buttonDecrease->onClick.Add(this, &GraphicSlider::OnClickDecrease);
    }
    // Shows the option's own value; later updates show what the slider holds.
    ShowValue(_option.get());
    LanguageManager::OnLanguageChangedEvent.Add(this, &GraphicSlider::ShowSliderValue);
}

void GraphicSlider::ShowSliderValue() {
    ShowValue(slider->Value());
}

void GraphicSlider::OnValueChanged(float value) {
    ApplyIfImmediate();
    ShowValue(value);
}

void GraphicSlider::Apply() {
    // Before `OnStart` the slider still holds its authored value, and applying that would
    // overwrite the player's setting.
    if (_showsEngineValue) {
        _option.Choose(slider->Value());
    }
}

void GraphicSlider::Step(float change) {
    // The setter that notifies is used, so a button press takes the same path as a drag, through
    // `OnValueChanged`.
    slider->SetValue(slider->Value() + change);
}

void GraphicSlider::ShowValue(float value) const {
    // A scale of 0.75 is shown as 75, a distance of 40 as 40.
    UI::SetText(textValue, Engine::Text::Format(LanguageManager::GetText(valueFormat, valueFormat),
                                                Shown::N0(_unit == Unit::Scale ? value * 100 : value)));
}

} // namespace Fenwyr
