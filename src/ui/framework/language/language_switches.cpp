#include "ui/framework/language/language_switches.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void RefreshOpenViews() {
    for (UIBase* view : Engine::Scenes::FindAll<UIBase>()) {
        // An earlier view's refresh may have done away with this one.
        if (!view->IsDoomed() && view->IsVisible()) {
            view->RefreshTexts();
        }
    }
}

namespace {

/// A change of the language refreshes the open views by itself; a switch refreshes them also when it changes nothing,
/// as for the language already chosen or one that is not loaded.
void SwitchLanguage(std::string_view languageKey) {
    const TextTable* before = &LanguageManager::Texts();
    LanguageManager::ChangeLanguage(languageKey);
    if (&LanguageManager::Texts() == before) {
        RefreshOpenViews();
    }
}

} // namespace

void OnClickChangeLanguage::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, languageKey);
    fields.Action("OnClick", this, &OnClickChangeLanguage::OnClick);
}

void OnClickChangeLanguage::OnClick() {
    SwitchLanguage(languageKey);
}

void OnToggleChangeLanguage::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, languageKey);
    fields.Action("OnToggle", this, &OnToggleChangeLanguage::OnToggle);
}

void OnToggleChangeLanguage::OnToggle(bool selected) {
    if (selected) {
        SwitchLanguage(languageKey);
    }
}

void OnToggleChangeLanguage::OnStart() {
    if (auto* toggle = FindComponent<Engine::Toggle>()) {
        toggle->SetOn(LanguageManager::CurrentLanguageKey() == languageKey);
        toggle->onValueChanged.Add(this, &OnToggleChangeLanguage::OnToggle);
    }
}

} // namespace Fenwyr
