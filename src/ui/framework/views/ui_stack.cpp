/*
 * Keeps one list of entries in the order they were enabled, and closes the latest open one at each
 * press of the button. An entry adds itself in OnEnable; closing a view by other means leaves it
 * listed until a press discards it.
 */
#include "ui/framework/views/ui_stack.hpp"

#include "core/behaviours/input_behaviours.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

std::vector<Engine::Ref<UIStackEntry>> s_entries;

} // namespace

void UIStackEntry::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("Hide", this, &UIStackEntry::Hide);
}

bool UIStackEntry::IsOpen() const {
    return IsActiveAndEnabled() && UI::IsVisible(FindComponent<UIBase>());
}

void UIStackEntry::Hide() {
    UI::SetVisible(FindComponent<UIBase>(), false);
}

void UIStackEntry::OnEnable() {
    UIStackManager::Add(*this);
}

void UIStackManager::Add(UIStackEntry& entry) {
    // An entry enabled again moves to the end instead of being listed twice, and null references
    // are dropped along the way.
    std::erase_if(s_entries, [&](const UIStackEntry* listed) { return !listed || listed == &entry; });
    s_entries.emplace_back(entry);
}

void UIStackManager::Clear() {
    s_entries.clear();
}

void UIStackManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, closeButtonName);
    fields.Action("Clear", this, &UIStackManager::Clear);
}

void UIStackManager::Update() {
    if (!GameInput::GetButtonDown(closeButtonName)) {
        return;
    }
    // With A, B and C listed and C already closed, one press discards C, hides B and stops,
    // leaving A for the next press.
    while (!s_entries.empty()) {
        UIStackEntry* entry = s_entries.back();
        s_entries.pop_back();
        if (entry && entry->IsOpen()) {
            entry->Hide();
            return;
        }
    }
}

} // namespace Fenwyr
