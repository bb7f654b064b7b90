#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "gamedata/items/rewarded_item.hpp"
#include "ui/framework/selection/ui_list_view.hpp"
#include "ui/items/workshop/ui_categories.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

class UIRewarding;

/// What the cash shop and the gacha share: offers listed by category, the player's cash, one purchase at a time and
/// a summary of what it gave.
class UIShopPanelBase {
public:
    UILocaleKeySetting formatKeyCash = UIFormatKeys::UI_FORMAT_CASH;
    /// Empty for all.
    std::vector<std::string> filterCategories;
    TextRef uiTextCash;
    /// The global one when left empty.
    Engine::Ref<UIRewarding> uiRewarding;
    bool selectFirstEntryByDefault = false;

    /// A purchase awaits its answer.
    bool IsBusy() const { return _busy; }

protected:
    void DescribeShop(Engine::Fields& fields);
    void ShowCash(int cash) const;
    /// In the summary view, or else as a message under the success title.
    void ShowReward(int rewardGold, const std::vector<RewardedItem>& rewardItems, UITextKeys fallbackMessage);

    bool _busy = false;
};

/// The list of one kind of offer; `TData` is a definition with a `category`, shown by `TUI`.
template <typename TData, typename TUI>
class UIShopPanel : public UIListView<TData*, TUI>, public UIShopPanelBase {
public:
    void Describe(Engine::Fields& fields) override {
        UIListView<TData*, TUI>::Describe(fields);
        DescribeShop(fields);
    }

    const std::vector<TData*>& LoadedList() const { return _loadedList; }

protected:
    using Base = UIListView<TData*, TUI>;

    /// The ids that the server offers, in its order; ids unknown here are left out.
    template <typename Registry>
    void Load(const Registry& registry, const std::vector<int>& ids) {
        _loadedList.clear();
        for (const int id : ids) {
            if (TData* const* found = registry.Find(id); found && *found) {
                _loadedList.push_back(*found);
            }
        }
    }

    /// Rebuilds the list; the selected offer stays selected.
    template <typename Fill>
    void Generate(Fill fill) {
        auto& manager = this->CacheSelectionManager();
        const TUI* selected = manager.SelectedUI();
        const int selectedId = selected && selected->Data() ? selected->Data()->DataId() : 0;
        const std::vector<TData*> shown = GetFilteredList(_loadedList, filterCategories);
        if (shown.empty()) {
            UI::SetVisible(this->uiDialog, false);
        }
        this->Rebuild(shown, [&](int at, TData* data, TUI& entry) {
            fill(entry, data);
            return (at == 0 && selectFirstEntryByDefault) || (selectedId != 0 && data->DataId() == selectedId);
        });
    }

public:
    /// Keeps the offers whose category is listed, compared trimmed and without case. The filter is rewritten so.
    static std::vector<TData*> GetFilteredList(const std::vector<TData*>& list, std::vector<std::string>& categories) {
        UI::NormaliseCategories(categories);
        std::vector<TData*> shown;
        for (TData* data : list) {
            if (data && UI::IsInCategories(categories, data->category)) {
                shown.push_back(data);
            }
        }
        return shown;
    }

private:
    std::vector<TData*> _loadedList;
};

} // namespace Fenwyr
