/*
 * Stores the player's quality level and post-processing choice as preferences, and applies them to
 * the engine and the open scenes. A click on the step button moves an index through the list of
 * names, shows the new name, and Apply then sets that level and stores it. Storing a level clears
 * the custom mark, and MarkAsCustomLevel sets it again.
 */
#include "client/graphics/graphic_settings.hpp"

#include "core/text/language_manager.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/world/post_processing.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

// The volume and the layer are looked up separately, so a scene that has just one of them still
// gets that one switched.
void SwitchPostProcessing(bool isOn) {
    if (auto* volume = Engine::Scenes::Find<Engine::PostProcessVolume>()) {
        volume->SetEnabled(isOn);
    }
    if (auto* layer = Engine::Scenes::Find<Engine::PostProcessLayer>()) {
        layer->SetEnabled(isOn);
    }
}

} // namespace

void QualityLevelSetting::Load() {
    if (Engine::Preferences::HasKey(SAVE_KEY)) {
        Engine::Quality::SetLevel(Engine::Preferences::GetInt(SAVE_KEY, Engine::Quality::Level()));
    }
    // The fallback of -1 stands for "never chosen": it is neither 0 nor 1, so the scene keeps its
    // own post-processing state.
    if (const int stored = Engine::Preferences::GetInt(POST_PROCESSING_KEY, -1); stored == 0 || stored == 1) {
        SwitchPostProcessing(stored == 1);
    }
}

// This writes preferences only; Apply sets the engine's level itself before calling it.
void QualityLevelSetting::Store(int level) {
    Engine::Preferences::SetInt(SAVE_KEY, level);
    Engine::Preferences::SetInt(SAVE_KEY_CUSTOM_LEVEL, 0);
    Engine::Preferences::Save();
}

void QualityLevelSetting::MarkAsCustomLevel() {
    Engine::Preferences::SetInt(SAVE_KEY_CUSTOM_LEVEL, 1);
    Engine::Preferences::Save();
}

bool QualityLevelSetting::IsCustomQualityLevel() {
    return Engine::Preferences::GetInt(SAVE_KEY_CUSTOM_LEVEL) > 0;
}

void QualityLevelSetting::SetPostProcessing(int isEnabled) {
    Engine::Preferences::SetInt(POST_PROCESSING_KEY, isEnabled);
    Engine::Preferences::Save();
    SwitchPostProcessing(isEnabled > 0);
}

void QualityLevelSetting::Describe(Engine::Fields& fields) {
    GraphicChoiceControl::Describe(fields);
    FENWYR_FIELDS(fields, setting);
}

void QualityLevelSetting::OnStart() {
    Engine::Quality::Settings().antiAliasing = 0;
    GraphicChoiceControl::OnStart();
}

void QualityLevelSetting::Choose() {
    SetPostProcessing(setting);
    Store(setting);
}

void QualityLevelSettingIncreaseButton::Describe(Engine::Fields& fields) {
    IGraphicSetting::Describe(fields);
    FENWYR_FIELDS(fields, qualitySettings);
    fields.Add("currentIndex", currentIndex, Engine::Effect::None);
    FENWYR_FIELDS(fields, text);
    fields.Action("OnClick", this, &QualityLevelSettingIncreaseButton::OnClick);
    fields.Action("UpdateValue", this, &QualityLevelSettingIncreaseButton::UpdateValue);
}

void QualityLevelSettingIncreaseButton::OnCreate() {
    if (auto* button = FindComponent<Engine::Button>()) {
        button->onClick.Add(this, &QualityLevelSettingIncreaseButton::OnClick);
    }
    currentIndex = Engine::Quality::Level();
    UpdateValue();
    LanguageManager::OnLanguageChangedEvent.Add(this, &QualityLevelSettingIncreaseButton::UpdateValue);
    // UpdateValue may have wrapped the index. If the engine is at level 3 and there are three
    // names, the index becomes 0 and no longer matches the engine, so the level shown has to be
    // applied.
    if (currentIndex != Engine::Quality::Level()) {
        ApplyIfImmediate();
    }
}

void QualityLevelSettingIncreaseButton::OnClick() {
    ++currentIndex;
    UpdateValue();
    ApplyIfImmediate();
}

void QualityLevelSettingIncreaseButton::UpdateValue() {
    // Steps past the last name return to the first: with three names, a click at index 2 gives 3,
    // which becomes 0. An empty list also ends at 0, and the check below then keeps it from being
    // indexed.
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
        Engine::Quality::SetLevel(currentIndex);
        QualityLevelSetting::Store(currentIndex);
    }
}

} // namespace Fenwyr
