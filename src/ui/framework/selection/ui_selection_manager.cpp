/*
 * Keeps the ordered entries of a list and the one selected last, and changes their marks according
 * to the mode. `Select` and `Deselect` each announce twice, before and after the state is settled,
 * through the typed subclass, so listeners may run in the middle of either call.
 */
#include "ui/framework/selection/ui_selection_manager.hpp"

#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <typeinfo>

namespace Fenwyr {

void UISelectionManagerBase::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, selectionMode, interactable);
    fields.Action("Select", this, &UISelectionManagerBase::SelectAt);
    fields.Action("Deselect", this, &UISelectionManagerBase::DeselectAt);
    fields.Action("DeselectAll", this, &UISelectionManagerBase::DeselectAll);
    fields.Action("DeselectSelectedUI", this, &UISelectionManagerBase::DeselectSelectedUI);
}

void UISelectionManagerBase::DescribeEvent(Engine::Fields& fields, std::string_view name, Engine::EventBase& event) {
    fields.Add(name, event);
}

int UISelectionManagerBase::IndexOf(const UISelectionEntryBase* ui) const {
    // A stored reference may itself be null, so a null `ui` could be found; the check below still
    // answers -1 for it.
    const auto found = std::ranges::find(_uis, ui, &Engine::Ref<UISelectionEntryBase>::Get);
    return ui && found != _uis.end() ? static_cast<int>(found - _uis.begin()) : -1;
}

UISelectionEntryBase* UISelectionManagerBase::EntryAt(int index) const {
    return index >= 0 && index < Count() ? _uis[index].Get() : nullptr;
}

void UISelectionManagerBase::Add(UISelectionEntryBase* ui) {
    if (!ui) {
        return;
    }
    if (!Accepts(*ui)) {
        throw std::bad_cast();
    }
    ui->selectionManager = this;
    // The entry is selected before it joins the list, so listeners to these events find `Count()`
    // 0 and `IndexOf` -1 for it.
    if (_uis.empty() && selectionMode == UISelectionMode::Toggle) {
        Select(ui);
    } else {
        ui->Deselect();
    }
    _uis.emplace_back(ui);
}

bool UISelectionManagerBase::Remove(const UISelectionEntryBase* ui) {
    const int index = IndexOf(ui);
    if (index >= 0) {
        _uis.erase(_uis.begin() + index);
    }
    return index >= 0;
}

// Since this raises nothing, `Rebuild` calls `DeselectSelectedUI` first to let listeners know.
void UISelectionManagerBase::Clear() {
    _uis.clear();
    _selectedUI = nullptr;
}

void UISelectionManagerBase::Select(UISelectionEntryBase* ui) {
    if (!ui || !interactable) {
        return;
    }
    // `Announce` downcasts with an unchecked `static_cast`, so a foreign entry has to be stopped
    // here.
    if (!Accepts(*ui)) {
        throw std::bad_cast();
    }
    ui->Select();
    Announce(Moment::Select, *ui);
    _selectedUI = ui;
    // With A marked, selecting B unmarks A silently, except in `SelectMultiple`, where both stay
    // marked and `_selectedUI` is B.
    for (int index = 0; selectionMode != UISelectionMode::SelectMultiple && index < Count(); ++index) {
        if (UISelectionEntryBase* other = _uis[index]; other && other != ui) {
            other->Deselect();
        }
    }
    Announce(Moment::Selected, *ui);
}

void UISelectionManagerBase::Deselect(UISelectionEntryBase* ui) {
    if (!ui || !interactable) {
        return;
    }
    if (!Accepts(*ui)) {
        throw std::bad_cast();
    }
    // `_selectedUI` is still set during this event, so a listener that calls `DeselectSelectedUI`
    // would re-enter this method; the detail view's `_isHiding` flag prevents that.
    Announce(Moment::Deselect, *ui);
    // This happens whichever entry is deselected: with A and B marked and B selected last,
    // deselecting A leaves B marked but `_selectedUI` null.
    _selectedUI = nullptr;
    ui->Deselect();
    Announce(Moment::Deselected, *ui);
}

void UISelectionManagerBase::DeselectAll() {
    if (!interactable) {
        return;
    }
    _selectedUI = nullptr;
    for (int index = 0; index < Count(); ++index) {
        if (UISelectionEntryBase* ui = _uis[index]) {
            ui->Deselect();
        }
    }
}

} // namespace Fenwyr
