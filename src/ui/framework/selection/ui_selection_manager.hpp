#pragma once

#include "engine/base/objects/enum.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/ui_list.hpp"

#include <type_traits>
#include <vector>

namespace Fenwyr {

/// `Toggle` works like radio buttons: the first entry starts selected, and no click clears the selection.
FENWYR_ENUM(UISelectionMode, int, SelectSingle = 0, Toggle = 1, SelectMultiple = 2);

/// Decides which entries of one list are selected; entries know their manager by this class.
class UISelectionManagerBase : public Engine::Component {
public:
    UISelectionMode selectionMode = UISelectionMode::SelectSingle;
    /// Off, nothing selects or deselects.
    bool interactable = true;

    /// Lists the actions `Select` and `Deselect`, which take a place in the list, `DeselectAll` and
    /// `DeselectSelectedUI`.
    void Describe(Engine::Fields& fields) override;

    int Count() const { return static_cast<int>(_uis.size()); }
    /// -1 when it is not in the list.
    int IndexOf(const UISelectionEntryBase* ui) const;
    bool Contains(const UISelectionEntryBase* ui) const { return IndexOf(ui) >= 0; }
    /// The entry that was selected last; null after any deselection.
    UISelectionEntryBase* GetSelectedUI() const { return _selectedUI; }

    /// Selects the first entry of a `Toggle` list, and clears the mark of any other.
    void Add(UISelectionEntryBase* ui);
    /// These two leave the entries' marks alone, and raise nothing.
    bool Remove(const UISelectionEntryBase* ui);
    void Clear();

    /// The entries that lose their mark by it get no events. An entry of another class throws `std::bad_cast`.
    void Select(UISelectionEntryBase* ui);
    void Deselect(UISelectionEntryBase* ui);
    void SelectAt(int index) { Select(EntryAt(index)); }
    void DeselectAt(int index) { Deselect(EntryAt(index)); }
    /// Without events.
    void DeselectAll();
    /// With events.
    void DeselectSelectedUI() { Deselect(_selectedUI); }

protected:
    enum class Moment : std::uint8_t { Select, Selected, Deselect, Deselected };

    /// Null outside the list.
    UISelectionEntryBase* EntryAt(int index) const;
    static void DescribeEvent(Engine::Fields& fields, std::string_view name, Engine::EventBase& event);

private:
    virtual bool Accepts(const UISelectionEntryBase& ui) const = 0;
    virtual void Announce(Moment moment, UISelectionEntryBase& ui) = 0;

    std::vector<Engine::Ref<UISelectionEntryBase>> _uis;
    Engine::Ref<UISelectionEntryBase> _selectedUI;
};

/// The selection manager of a list of `TUI`, which is a `UISelectionEntry<TData>`.
///
/// Each list names its own with an alias, and registers it under that name when screens are to author it.
template <typename TData, typename TUI>
class UISelectionManager final : public UISelectionManagerBase {
public:
    /// The entry is marked, but is not yet `SelectedUI`.
    Engine::Event<TUI&> eventOnSelect;
    Engine::Event<TUI&> eventOnSelected;
    /// The entry is still marked.
    Engine::Event<TUI&> eventOnDeselect;
    Engine::Event<TUI&> eventOnDeselected;
    /// Each follows its event above.
    Engine::Event<TData> eventOnDataSelect;
    Engine::Event<TData> eventOnDataSelected;
    Engine::Event<TData> eventOnDataDeselect;
    Engine::Event<TData> eventOnDataDeselected;

    /// The manager on a view's node, which is added when it is missing.
    static UISelectionManager& Of(const Engine::Component& view) {
        return view.GetNode().GetOrAddComponent<UISelectionManager>();
    }
    /// The same for a view with several lists of one kind: `slot` remembers which one this is.
    static UISelectionManager& Of(Engine::Ref<UISelectionManager>& slot, const Engine::Component& view) {
        if (!slot) {
            slot = view.GetNode().AddComponent<UISelectionManager>();
        }
        return *slot;
    }

    void Describe(Engine::Fields& fields) override {
        UISelectionManagerBase::Describe(fields);
        DescribeEvent(fields, "eventOnSelect", eventOnSelect);
        DescribeEvent(fields, "eventOnSelected", eventOnSelected);
        DescribeEvent(fields, "eventOnDeselect", eventOnDeselect);
        DescribeEvent(fields, "eventOnDeselected", eventOnDeselected);
        DescribeEvent(fields, "eventOnDataSelect", eventOnDataSelect);
        DescribeEvent(fields, "eventOnDataSelected", eventOnDataSelected);
        DescribeEvent(fields, "eventOnDataDeselect", eventOnDataDeselect);
        DescribeEvent(fields, "eventOnDataDeselected", eventOnDataDeselected);
    }

    TUI* SelectedUI() const { return static_cast<TUI*>(GetSelectedUI()); }
    /// Null outside the list.
    TUI* Get(int index) const { return static_cast<TUI*>(EntryAt(index)); }
    /// In list order.
    std::vector<TUI*> GetSelectedUIs() const {
        std::vector<TUI*> selected;
        for (int index = 0; index < Count(); ++index) {
            if (TUI* ui = Get(index); ui && ui->IsSelected()) {
                selected.push_back(ui);
            }
        }
        return selected;
    }

    /// Deselects, and fills the list anew. `fill(index, value, TUI& entry)` sets each entry's data, and may answer true
    /// to have that entry selected.
    template <typename Range, typename Fill>
    void Rebuild(UIList& list, const Range& values, Fill fill) {
        DeselectSelectedUI();
        Clear();
        list.Generate(values, [&](int index, const auto& value, Engine::Node* entry) {
            TUI* ui = entry ? entry->FindComponent<TUI>() : nullptr;
            if (!ui) {
                return;
            }
            bool isWanted = false;
            if constexpr (std::is_void_v<decltype(fill(index, value, *ui))>) {
                fill(index, value, *ui);
            } else {
                isWanted = fill(index, value, *ui);
            }
            ui->Show();
            Add(ui);
            if (isWanted) {
                Select(ui);
            }
        });
    }

private:
    bool Accepts(const UISelectionEntryBase& ui) const override { return dynamic_cast<const TUI*>(&ui) != nullptr; }

    void Announce(Moment moment, UISelectionEntryBase& entry) override {
        const Engine::Event<TUI&>* entryEvents[] = {&eventOnSelect, &eventOnSelected, &eventOnDeselect,
                                                    &eventOnDeselected};
        const Engine::Event<TData>* dataEvents[] = {&eventOnDataSelect, &eventOnDataSelected, &eventOnDataDeselect,
                                                    &eventOnDataDeselected};
        TUI& ui = static_cast<TUI&>(entry);
        entryEvents[Engine::ToNumber(moment)]->Raise(ui);
        // A copy, since a listener may rebuild the list and so give the entry other data.
        dataEvents[Engine::ToNumber(moment)]->Raise(TData(ui.Data()));
    }
};

} // namespace Fenwyr
