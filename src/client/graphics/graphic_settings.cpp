#include "client/graphics/graphic_settings.hpp"

#include "core/text/language_manager.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/world/post_processing.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

using namespace Engine;

void SwitchPostProcessing(bool isOn) {
    if (auto* volume = Scenes::Find<PostProcessVolume>()) {
        volume->SetEnabled(isOn);
    }
    if (auto* layer = Scenes::Find<PostProcessLayer>()) {
        layer->SetEnabled(isOn);
    }
}

} // namespace

void QualityLevelSetting::Load() {
    if (Preferences::HasKey(SAVE_KEY)) {
        Quality::SetLevel(Preferences::GetInt(SAVE_KEY, Quality::Level()));
    }
    if (const int stored = Preferences::GetInt(POST_PROCESSING_KEY, -1); stored == 0 || stored == 1) {
        SwitchPostProcessing(stored == 1);
    }
}

void QualityLevelSetting::Store(int level) {
    Preferences::SetInt(SAVE_KEY, level);
    Preferences::SetInt(SAVE_KEY_CUSTOM_LEVEL, 0);
    Preferences::Save();
}

void QualityLevelSetting::MarkAsCustomLevel() {
    Preferences::SetInt(SAVE_KEY_CUSTOM_LEVEL, 1);
    Preferences::Save();
}

bool QualityLevelSetting::IsCustomQualityLevel() {
    return Preferences::GetInt(SAVE_KEY_CUSTOM_LEVEL) > 0;
}

void QualityLevelSetting::SetPostProcessing(int isEnabled) {
    Preferences::SetInt(POST_PROCESSING_KEY, isEnabled);
    Preferences::Save();
    SwitchPostProcessing(isEnabled > 0);
}

void QualityLevelSetting::Describe(Fields& fields) {
    GraphicChoiceControl::Describe(fields);
    FENWYR_FIELDS(fields, setting);
}

void QualityLevelSetting::OnStart() {
    Quality::Settings().antiAliasing = 0;
    GraphicChoiceControl::OnStart();
}

void QualityLevelSetting::Choose() {
    SetPostProcessing(setting);
    Store(setting);
}

void QualityLevelSettingIncreaseButton::Describe(Fields& fields) {
    IGraphicSetting::Describe(fields);
    FENWYR_FIELDS(fields, qualitySettings, text);
}

void QualityLevelSettingIncreaseButton::OnCreate() {
    if (auto* button = FindComponent<Button>()) {
        button->onClick.Add(this, &QualityLevelSettingIncreaseButton::OnClick);
    }
    currentIndex = Quality::Level();
    UpdateValue();
    if (currentIndex != Quality::Level()) {
        ApplyIfImmediate();
    }
}

void QualityLevelSettingIncreaseButton::OnClick() {
    ++currentIndex;
    UpdateValue();
    ApplyIfImmediate();
}

void QualityLevelSettingIncreaseButton::UpdateValue() {
    if (currentIndex >= std::ssize(qualitySettings)) {
        currentIndex = 0;
    }
    if (!qualitySettings.empty()) {
        // A name may also be a key of the language files.
        const std::string& name = qualitySettings[currentIndex];
        UI::SetText(text, LanguageManager::GetText(name, name));
    }
}

void QualityLevelSettingIncreaseButton::Apply() {
    if (!qualitySettings.empty()) {
        Quality::SetLevel(currentIndex);
        QualityLevelSetting::Store(currentIndex);
    }
}

} // namespace Fenwyr
