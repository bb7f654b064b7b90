/*
 * Connects sliders, toggles and labels to the volume settings in `AudioManager`, each found by its
 * `SettingId`. The controls load their setting when they are enabled and send changes through
 * their listeners, while the text reads its level at every update. `AudioSettingManager` remembers
 * all settings when it is enabled, and a reset puts them back into both the controls and the
 * manager.
 */
#include "client/audio/audio_controls.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void AudioSlider::Describe(Engine::Fields& fields) {
    AudioComponent::Describe(fields);
    FENWYR_FIELDS(fields, volumeChangeStepOnClick, buttonIncrease, buttonDecrease);
    fields.Action("OnValueChanged", this, &AudioSlider::OnValueChanged);
    fields.Action("OnClickIncrease", this, &AudioSlider::OnClickIncrease);
    fields.Action("OnClickDecrease", this, &AudioSlider::OnClickDecrease);
}

// Adds a slider if the node has none, so callers need no null check.
Engine::Slider& AudioSlider::GetSlider() const {
    return GetNode().GetOrAddComponent<Engine::Slider>();
}

void AudioSlider::OnCreate() {
    // The range is set before the listener is added, so setting it cannot reach that listener.
    GetSlider().SetRange(0, 1);
    GetSlider().onValueChanged.Add(this, &AudioSlider::OnValueChanged);
    // Both step buttons are optional; a slider without them works by its own value alone.
    if (buttonIncrease) {
        buttonIncrease->onClick.Add(this, &AudioSlider::OnClickIncrease);
    }
    if (buttonDecrease) {
        buttonDecrease->onClick.Add(this, &AudioSlider::OnClickDecrease);
    }
}

void AudioSlider::OnEnable() {
    // Read again at each enabling, so changes made while the control was disabled show up.
    GetSlider().SetValue(AudioManager::Singleton().GetVolumeLevelSetting(SettingId()));
}

void AudioSlider::Step(float change) {
    // The sum is not limited here: at 0.95 a change of 0.1 passes 1.05 to `SetValue`, and applying
    // the range is left to the slider.
    GetSlider().SetValue(GetSlider().Value() + change);
}

void AudioToggle::Describe(Engine::Fields& fields) {
    AudioComponent::Describe(fields);
    fields.Action("OnValueChanged", this, &AudioToggle::OnValueChanged);
}

Engine::Toggle& AudioToggle::GetToggle() const {
    return GetNode().GetOrAddComponent<Engine::Toggle>();
}

void AudioToggle::OnCreate() {
    GetToggle().onValueChanged.Add(this, &AudioToggle::OnValueChanged);
}

void AudioToggle::OnEnable() {
    GetToggle().SetOn(AudioManager::Singleton().GetVolumeIsOn(SettingId()));
}

void AudioText::Describe(Engine::Fields& fields) {
    AudioComponent::Describe(fields);
    FENWYR_FIELDS(fields, text, format);
}

void AudioText::OnCreate() {
    if (!text) {
        text = FindComponent<Engine::Label>();
    }
}

void AudioText::Update() {
    const float level = AudioManager::Singleton().GetVolumeLevelSetting(SettingId());
    // The level is a fraction and is shown as a percentage: 0.5 becomes 50. `format` is passed
    // both as the text to look up and as the second argument.
    UI::SetText(text, Engine::Text::Format(LanguageManager::GetText(format, format), Shown::N0(level * 100)));
}

void AudioSettingManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("ResetAudioSetting", this, &AudioSettingManager::ResetAudioSetting);
}

void AudioSettingManager::OnEnable() {
    _defaultVolumeSettings.clear();
    // Clones, so that later changes to the groups do not alter what is remembered. Despite the
    // field's name, these are the values at the latest enabling, and that is what a reset returns
    // to.
    for (const auto& [id, group] : AudioManager::Singleton().VolumeSettings()) {
        _defaultVolumeSettings.push_back(group->Clone());
    }
    _sliders.clear();
    // Inactive children count too, so controls on a hidden page are reset with the rest. If two
    // sliders share an id, the later one found is kept.
    for (AudioSlider* slider : FindAllInChildren<AudioSlider>(Engine::Inactive::Include)) {
        _sliders[slider->SettingId()] = slider;
    }
    _toggles.clear();
    for (AudioToggle* toggle : FindAllInChildren<AudioToggle>(Engine::Inactive::Include)) {
        _toggles[toggle->SettingId()] = toggle;
    }
}

void AudioSettingManager::ResetAudioSetting() {
    AudioManager& manager = AudioManager::Singleton();
    for (const AudioSetting& remembered : _defaultVolumeSettings) {
        if (AudioSlider* slider = _sliders.ValueOr(remembered.id)) {
            // Moved silently, so the listeners do not also send the value; the manager is set
            // directly below. A volume of 0.8 at enabling that was dragged to 0.3 returns to 0.8
            // in both places, and a setting without any control is restored as well.
            slider->GetSlider().SetValueSilently(remembered.LevelSetting());
        }
        if (AudioToggle* toggle = _toggles.ValueOr(remembered.id)) {
            toggle->GetToggle().SetOnSilently(remembered.IsOn());
        }
        // Into the groups themselves, which the one-shot sounds and the effects also read.
        manager.SetVolumeIsOn(remembered.id, remembered.IsOn());
        manager.SetVolumeLevelSetting(remembered.id, remembered.LevelSetting());
    }
}

} // namespace Fenwyr
