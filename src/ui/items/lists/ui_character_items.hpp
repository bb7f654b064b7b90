#pragma once

#include "core/amount_map.hpp"
#include "engine/base/objects/follower.hpp"
#include "engine/base/ordered_map.hpp"
#include "gamedata/items/item_enums.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <span>

namespace Fenwyr {

class BasePlayerCharacterEntity;
struct ItemAmount;
struct RewardedItem;

using UICharacterItemSelectionManager = UISelectionManager<UICharacterItemData, UICharacterItem>;

/// Records with their places in the list that they came from.
using IndexedItems = std::vector<std::pair<int, CharacterItem>>;

/// Which records a list shows. An empty list of wanted things lets everything through.
struct ItemListFilter {
    /// Categories are compared without case and surrounding blanks.
    std::vector<std::string> filterCategories;
    std::vector<ItemType> filterItemTypes;
    std::vector<SocketEnhancerType> filterSocketEnhancerTypes;
    bool doNotShowEmptySlots = false;
    /// Those that cannot be auctioned.
    bool doNotShowNonTradableItems = false;
    std::vector<std::string> restrictedFilterCategories;
};

namespace UICharacterItemsUtils {

using GetFilteredListDelegate = std::function<IndexedItems(std::span<const CharacterItem>, const ItemListFilter&)>;

/// Empty slots stay only in a slot-limited game, and only while nothing in particular is wanted. The filter's
/// categories are rewritten as they are compared: trimmed and in lower case.
IndexedItems GetFilteredList(std::span<const CharacterItem> list, ItemListFilter& filter);
IndexedItems GetUnfilteredList(std::span<const CharacterItem> list, const ItemListFilter& filter = {});

} // namespace UICharacterItemsUtils

/// A grid of item views, with a detail view that follows the selection.
class UICharacterItems : public UIBase, public ItemListFilter {
public:
    /// Empty slots become selectable through a filter override instead.
    bool canSelectEmptySlots = false;
    bool dontFilter = false;
    /// Cells that no record takes get a blank entry.
    bool fillEmptySlots = true;
    NodeRef listEmptyObject;
    Engine::Ref<UICharacterItem> uiDialog;
    Engine::Ref<UICharacterItem> uiPrefab;
    NodeRef uiContainer;
    InventoryType inventoryType = InventoryType::NonEquipItems;
    int gridWidth = 6;
    int gridHeight = 6;
    /// For each record that finds a place, before its entry is set up.
    Engine::Event<int, CharacterItem> onGenerateEntry;
    /// Replaces the filter, unless `dontFilter` is on.
    UICharacterItemsUtils::GetFilteredListDelegate overrideGetFilteredListFunction;

    /// Lists the action `GenerateList`.
    void Describe(Engine::Fields& fields) override;

    ICharacterData* Character() const { return _character.Get(); }
    const std::vector<CharacterItem>& LoadedList() const { return _loadedList; }
    UIList& CacheList() const;
    UICharacterItemSelectionManager& CacheSelectionManager() const;

    /// Without a character the list shows nothing.
    virtual void UpdateData(ICharacterData* character, std::span<const CharacterItem> characterItems);
    // These make new records, at level 1 but for rewards.
    void UpdateData(ICharacterData* character, const ItemMap& itemAmounts);
    void UpdateData(ICharacterData* character, const Engine::OrderedMap<int, int>& amountsByDataId);
    void UpdateData(ICharacterData* character, std::span<const ItemAmount> itemAmounts);
    void UpdateData(ICharacterData* character, std::span<const RewardedItem> rewardedItems);

    /// Lays the loaded records out anew. The selected record stays selected, wherever it is now.
    virtual void GenerateList();
    /// Puts the selection into this mode. A change of mode lets go of every choice and hides the details at once, not
    /// in the next frame, so that no tap made after it is lost to it.
    void SetSelectionMode(UISelectionMode mode);

protected:
    // Overrides of these call their base.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void OnSelect(UICharacterItem& ui);
    virtual void OnDeselect(UICharacterItem& ui);
    virtual void OnDialogHide();

private:
    IndexedItems FilteredList();
    void SetupEntry(UICharacterItem& ui, int index, const CharacterItem& record) const;
    void HideDialogQuietly();
    void FollowSelectionMode();

    CharacterHandle _character;
    std::vector<CharacterItem> _loadedList;
    UISelectionMode _dirtySelectionMode = UISelectionMode::SelectSingle;
};

/// The playing character's bag.
class UINonEquipItems : public UICharacterItems {
public:
    /// Lists the actions `UpdateOwningCharacterData` and `OnClickSort`.
    void Describe(Engine::Fields& fields) override;

    using UICharacterItems::UpdateData;
    void UpdateData(ICharacterData& character);
    void UpdateOwningCharacterData();
    void OnClickSort();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
