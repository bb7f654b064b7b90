/*
 * Keeps camera speed multipliers in the preferences by key, with a map in memory in front of them,
 * and lets a slider and two buttons edit one. The buttons only move the slider; OnValueChanged is
 * where a new scale is stored and the label rewritten. All instances and the static getter share
 * the map, so a change shows at the next lookup of its key.
 */
#include "ui/framework/settings/camera_rotation_speed_scale_setting.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "ui/framework/view_helpers.hpp"

#include <unordered_map>

namespace Fenwyr {

namespace {

std::unordered_map<std::string, float> s_cameraRotationSpeedScales;

} // namespace

float CameraRotationSpeedScaleSetting::GetCameraRotationSpeedScaleByKey(const std::string& key, float defaultValue) {
    if (key.empty()) {
        return defaultValue;
    }
    // The default counts only at the first lookup of a key. Later calls get the number cached
    // then, whatever default they pass, until a new scale is set or the cache is cleared.
    const auto [entry, isNew] = s_cameraRotationSpeedScales.try_emplace(key);
    if (isNew) {
        entry->second = Engine::Preferences::GetFloat(key, defaultValue);
    }
    return entry->second;
}

void CameraRotationSpeedScaleSetting::ForgetCachedScales() {
    s_cameraRotationSpeedScales.clear();
}

void CameraRotationSpeedScaleSetting::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, slider, textScaleValue, valueFormat, valueTextMultiplicator, minValue, maxValue, defaultValue,
                  valueChangeStepOnClick, buttonIncrease, buttonDecrease, cameraRotationSpeedScaleSaveKey);
    fields.Action("OnValueChanged", this, &CameraRotationSpeedScaleSetting::OnValueChanged);
    fields.Action("OnClickIncrease", this, &CameraRotationSpeedScaleSetting::OnClickIncrease);
    fields.Action("OnClickDecrease", this, &CameraRotationSpeedScaleSetting::OnClickDecrease);
}

float CameraRotationSpeedScaleSetting::CameraRotationSpeedScale() const {
    return GetCameraRotationSpeedScaleByKey(cameraRotationSpeedScaleSaveKey, defaultValue);
}

void CameraRotationSpeedScaleSetting::SetCameraRotationSpeedScale(float scale) {
    if (!cameraRotationSpeedScaleSaveKey.empty()) {
        // The map must change along with the preference, because a cached key is not read from the
        // preferences again.
        s_cameraRotationSpeedScales[cameraRotationSpeedScaleSaveKey] = scale;
        Engine::Preferences::SetFloat(cameraRotationSpeedScaleSaveKey, scale);
    }
}

void CameraRotationSpeedScaleSetting::OnValueChanged(float value) {
    SetCameraRotationSpeedScale(value);
    ShowValue(value);
}

void CameraRotationSpeedScaleSetting::OnCreate() {
    if (slider) {
        slider->SetRange(minValue, maxValue);
        // The listener is added after the value is filled in, so that the starting value is not
        // taken for the player's change and stored again.
        slider->SetValueSilently(CameraRotationSpeedScale());
        slider->onValueChanged.Add(this, &CameraRotationSpeedScaleSetting::OnValueChanged);
    }
    if (buttonIncrease) {
        buttonIncrease->onClick.Add(this, &CameraRotationSpeedScaleSetting::OnClickIncrease);
    }
    if (buttonDecrease) {
        buttonDecrease->onClick.Add(this, &CameraRotationSpeedScaleSetting::OnClickDecrease);
    }
    ShowValue(CameraRotationSpeedScale());
    LanguageManager::OnLanguageChangedEvent.Add(this, &CameraRotationSpeedScaleSetting::ShowSliderValue);
}

void CameraRotationSpeedScaleSetting::ShowSliderValue() {
    ShowValue(slider ? slider->Value() : CameraRotationSpeedScale());
}

void CameraRotationSpeedScaleSetting::Step(float change) {
    if (slider) {
        // With the default step, one click from 1.0 asks for 1.01, which ShowValue multiplies to
        // 101. Without a slider the buttons do nothing.
        slider->SetValue(slider->Value() + change);
    }
}

void CameraRotationSpeedScaleSetting::ShowValue(float value) const {
    // The language's table may word the format, as Turkish puts the percent sign first.
    UI::SetText(textScaleValue, Engine::Text::Format(LanguageManager::GetText(valueFormat, valueFormat),
                                                     Shown::N2(value * valueTextMultiplicator)));
}

} // namespace Fenwyr
