/*
 * Ties each tab's toggle to its content, so that switching a toggle shows or hides that view and
 * records the current index. The buttons go through ShowTab, which normally only turns a toggle on
 * and lets the listener do the rest. OnShow instead forces the first tab, setting toggles and
 * views directly.
 */
#include "ui/framework/views/ui_tab_manager.hpp"

#include "core/behaviours/input_behaviours.hpp"
#include "core/widget_utils.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UITabManager::TabData::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, uiContent, toggle);
}

void UITabManager::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, tabs, prevTabButtonName, nextTabButtonName);
    fields.Action("SetupToggles", this, &UITabManager::SetupToggles);
}

void UITabManager::SetupToggles() {
    // Both OnCreate and OnShow call this; the flag keeps the listeners from being added twice.
    // Tabs added afterwards are not wired.
    if (std::exchange(_alreadySetup, true)) {
        return;
    }
    auto& group = GetNode().GetOrAddComponent<Engine::ToggleGroup>();
    for (int index = 0; index < std::ssize(tabs); ++index) {
        if (Engine::Toggle* toggle = tabs[index].toggle) {
            toggle->SetGroup(&group);
            toggle->onValueChanged.Add(this, [this, index, content = tabs[index].uiContent](bool isOn) {
                // Only a toggle going on changes the index, so the one going off cannot overwrite
                // it, whichever is told first.
                currentTabIndex = isOn ? index : currentTabIndex;
                UI::SetVisible(content, isOn);
            });
        }
    }
}

void UITabManager::ShowTab(int index, bool force) {
    const int count = static_cast<int>(tabs.size());
    if (count == 0) {
        return;
    }
    // With three tabs, -1 becomes 2 and 3 becomes 0. Any negative index means the last tab, not a
    // count from the end.
    if (index < 0) {
        index = count - 1;
    }
    currentTabIndex = index < count ? index : 0;
    if (!force) {
        if (Engine::Toggle* toggle = tabs[currentTabIndex].toggle) {
            toggle->SetOn(true);
        }
        return;
    }
    for (int tab = 0; tab < count; ++tab) {
        if (tabs[tab].toggle) {
            tabs[tab].toggle->SetOnSilently(tab == currentTabIndex);
        }
        UI::SetVisible(tabs[tab].uiContent, tab == currentTabIndex);
    }
}

void UITabManager::OnCreate() {
    SetupToggles();
    UIBase::OnCreate();
}

void UITabManager::OnShow() {
    SetupToggles();
    ShowTab(0, true);
}

void UITabManager::Update() {
    // Keys typed into a text field must not switch tabs as well.
    if (GenericUtils::IsFocusInputField()) {
        return;
    }
    if (GameInput::GetButtonDown(prevTabButtonName)) {
        ShowTab(currentTabIndex - 1);
    }
    if (GameInput::GetButtonDown(nextTabButtonName)) {
        ShowTab(currentTabIndex + 1);
    }
}

} // namespace Fenwyr
