/*
 * Ties the visibility of views and nodes to buttons, keys, other views and toggles. Most of the
 * components react to events through handlers added under their own pointer, while UIToggler and
 * UIVisibleFollowShownUIs look at the current state in each Update.
 */
#include "ui/framework/views/visibility_helpers.hpp"

#include "control/input/input_manager.hpp"
#include "core/widget_utils.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

namespace Fenwyr {

void UIShowHideButtons::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, ui, btnShow, btnHide);
}

void UIShowHideButtons::OnCreate() {
    if (btnShow) {
        btnShow->onClick.Add(this, [this] { UI::SetVisible(ui, true); });
    }
    if (btnHide) {
        btnHide->onClick.Add(this, [this] { UI::SetVisible(ui, false); });
    }
}

void UIToggler::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, ui, keyCode, buttonName);
}

void UIToggler::Update() {
    // Both inputs share one condition, so pressing them in the same frame toggles once instead of
    // twice, which would cancel out.
    if (ui && !GenericUtils::IsFocusInputField() &&
        (InputManager::GetButtonDown(buttonName) || InputManager::GetKeyDown(keyCode))) {
        ui->Toggle();
    }
}

void UIToggleGroup::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uis);
}

void UIToggleGroup::OnEnable() {
    for (UIBase* ui : uis) {
        if (ui) {
            ui->onShowWithObject.Add(this, &UIToggleGroup::OnShow);
        }
    }
}

// Removal goes by the list as it stands now, so a view taken out of uis while the group is enabled
// keeps its handler.
void UIToggleGroup::OnDisable() {
    for (UIBase* ui : uis) {
        if (ui) {
            ui->onShowWithObject.RemoveAll(this);
        }
    }
}

void UIToggleGroup::OnShow(UIBase& shown) {
    for (UIBase* ui : uis) {
        // The view just shown is spared, or it would hide itself: of three views, showing the
        // second hides the first and third.
        if (ui && ui != &shown) {
            ui->Hide();
        }
    }
}

void UIVisibleFollowShownUIs::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, conditionUIs, showingUIs);
}

void UIVisibleFollowShownUIs::Update() {
    // With no conditionUIs this is false and showingUIs are hidden. The result is applied at each
    // update, which overrides a change made elsewhere.
    const bool isVisible = std::ranges::any_of(conditionUIs, UI::IsVisible);
    for (UIBase* ui : showingUIs) {
        UI::SetVisible(ui, isVisible);
    }
}

void ToggleActivator::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, toggle, turnOnObjects, turnOffObjects);
    fields.Action("OnToggle", this, &ToggleActivator::OnToggle);
}

void ToggleActivator::OnToggle(bool isOn) {
    UI::Switch(isOn, turnOnObjects, turnOffObjects);
}

void ToggleActivator::OnEnable() {
    if (toggle) {
        toggle->onValueChanged.Add(this, &ToggleActivator::OnToggle);
    }
}

void ToggleActivator::OnDisable() {
    if (toggle) {
        toggle->onValueChanged.RemoveAll(this);
    }
}

} // namespace Fenwyr
