#pragma once

#include "ui/character/ui_data_for_character.hpp"
#include "ui/framework/selection/ui_list_view.hpp"

#include <optional>

namespace Fenwyr {

/// A list of one character's records, whose detail view is bound to the same character.
template <typename TData, typename TUI>
class UICharacterListView : public UIListView<TData, TUI> {
public:
    /// The one that was listed last.
    ICharacterData* Character() const { return _character.Get(); }

protected:
    void FillDialog(TUI& dialog, TUI& entry) override { dialog.Setup(entry.Data(), Character(), entry.IndexOfData); }

    /// Empty while nothing is selected.
    std::optional<TData> SelectedData() const {
        const TUI* selected = this->CacheSelectionManager().SelectedUI();
        return selected ? std::optional(selected->Data()) : std::nullopt;
    }

    CharacterHandle _character;
};

} // namespace Fenwyr
