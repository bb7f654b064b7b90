#include "ui/framework/selection/ui_selection_entry.hpp"

#include "core/dev_ext_utils.hpp"
#include "core/text/language_manager.hpp"
#include "engine/base/tasks/clock.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UISelectionEntryBase::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, objectSelected, clones, updateUIRepeatRate);
    fields.Action("OnClickSelect", this, &UISelectionEntryBase::OnClickSelect);
    fields.Action("SelectByManager", this, &UISelectionEntryBase::SelectByManager);
    fields.Action("DeselectByManager", this, &UISelectionEntryBase::DeselectByManager);
    fields.Action("ForceUpdate", this, &UISelectionEntryBase::ForceUpdate);
    fields.Action("Select", this, &UISelectionEntryBase::Select);
    fields.Action("Deselect", this, &UISelectionEntryBase::Deselect);
}

void UISelectionEntryBase::ForceUpdate() {
    _languageKey = LanguageManager::CurrentLanguageKey();
    UpdateData();
    UpdateUI();
    // The flag ends a ring of clones at the entry where it began.
    _isCloning = true;
    for (std::size_t index = 0; index < clones.size(); ++index) {
        if (UISelectionEntryBase* clone = clones[index]; clone && !clone->_isCloning) {
            CloneToUntyped(*clone);
        }
    }
    _isCloning = false;
    AnnounceData();
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "UpdateData");
}

namespace {

/// Two clicks on one spot within this many seconds are one double-click.
constexpr double kDoubleClickSeconds = 0.5;

} // namespace

void UISelectionEntryBase::OnClickSelect() {
    const double now = Engine::Time::PreciseUnscaledTime();
    if (!_isSelected) {
        SelectByManager();
        _selectedByClickAt = _isSelected ? now : -1.0;
    } else if (_selectedByClickAt >= 0.0 && now - _selectedByClickAt < kDoubleClickSeconds) {
        // No item, skill or row does anything of its own on a double-click, so its second click must not undo the
        // first by taking away what the first opened.
        _selectedByClickAt = -1.0;
    } else if (selectionManager && selectionManager->selectionMode != UISelectionMode::Toggle) {
        DeselectByManager();
    }
}

void UISelectionEntryBase::SelectByManager() {
    if (selectionManager) {
        selectionManager->Select(this);
    }
}

void UISelectionEntryBase::DeselectByManager() {
    if (selectionManager) {
        selectionManager->Deselect(this);
    }
}

void UISelectionEntryBase::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    UI::SetActive(objectSelected, isSelected);
}

void UISelectionEntryBase::OnCreate() {
    UIBase::OnCreate();
    // A manager may have selected the entry while its panel was still hidden.
    SetSelected(_isSelected);
}

void UISelectionEntryBase::OnEnable() {
    if (!_languageKey.empty() && _languageKey != LanguageManager::CurrentLanguageKey()) {
        ForceUpdate();
        return;
    }
    UpdateUI();
}

void UISelectionEntryBase::OnDisable() {
    _updateCountDown = 0.0f;
}

void UISelectionEntryBase::Update() {
    _updateCountDown -= Engine::Time::DeltaTime();
    if (_updateCountDown > 0.0f) {
        return;
    }
    _updateCountDown = updateUIRepeatRate;
    UpdateUI();
    onUpdateUI.Raise();
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "UpdateUI");
}

} // namespace Fenwyr
