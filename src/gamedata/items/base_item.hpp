#pragma once

#include "core/assets/asset_references.hpp"
#include "core/text/text_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/stats/amounts.hpp"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
class Node;
} // namespace Engine

class IPlayerCharacterData;
class ItemRefine;
struct CharacterItem;
struct ItemRefineLevel;
struct ItemRepairPrice;

/// One cash-shop offer that is made from an item at start-up.
struct CashShopItemGeneratingData {
    int amount = 0;
    int sellPriceCash = 0;
    int sellPriceGold = 0;

    void Describe(Engine::Fields& fields);
};

/// What dismantling gives back, gold aside.
struct DismantleReturns {
    std::vector<ItemAmount> items;
    std::vector<CurrencyAmount> currencies;
};

/// What every item has. Refining, repairing and socketing owned records are in workshop/.
class BaseItem : public BaseGameData, public virtual IItem {
public:
    int sellPrice = 0;
    float weight = 0.0f;
    bool noSlotUsage = false;
    int maxStack = 1;
    /// The rows that the item spans in the inventory grid.
    int slotHeight = 1;
    int overrideAmmoCapacity = 0;
    ItemRefine* itemRefine = nullptr;
    /// The seconds for which a new equipment record stays locked.
    float lockDuration = 0.0f;
    ETimeUnits expireDurationUnit = ETimeUnits::Hours;
    /// 0 means that records never expire.
    int expireDuration = 0;
    /// The item that is consumed to extend this one's life by `extentDurationAsDay`.
    BaseItem* extentDuration = nullptr;
    int extentDurationAsDay = 0;
    bool removeAfterExpireDuration = true;
    Engine::Node* dropModel = nullptr;
    AssetReference addressableDropModel;
    int dismantleReturnGold = 0;
    std::vector<ItemAmount> dismantleReturnItems;
    std::vector<CurrencyAmount> dismantleReturnCurrencies;
    bool restrictDealing = false;
    bool restrictDropping = false;
    bool restrictSelling = false;
    bool restrictSellingOnAuction = false;
    std::vector<CashShopItemGeneratingData> cashShopItemGeneratingList;

    /// A negative amount, or one above the stack, counts the whole stack.
    static DismantleReturns GetDismantleReturnItems(const CharacterItem& dismantlingItem, int amount);

    void Describe(Engine::Fields& fields) override;
    bool Validate() override;
    void PrepareRelatesData() override;
    BaseItem& Definition() final { return *this; }
    const BaseItem& Definition() const final { return *this; }
    int DataId() const final { return BaseGameData::DataId(); }
    int MaxLevel() const override;
    Engine::Task<Engine::Node*> GetDropModel() const override;

    /// In the refine table's colour, as markup.
    std::string Title() const override;
    /// In the colour of that refine level.
    std::string GetTitle(int level) const;
    virtual std::string RarityTitle() const;
    virtual std::string TypeTitle() const = 0;

    /// The step that leads on from `level`, or null.
    const ItemRefineLevel* TryGetItemRefineLevel(int level) const;
    bool CanRefine(IPlayerCharacterData& character, int level, const std::vector<int>& enhancerDataIds,
                   UITextKeys& gameMessage) const;
    bool CanRefine(IPlayerCharacterData& character, int level, const std::vector<int>& enhancerDataIds) const;

    /// Null unless a kind of item supplies prices; without one a repair is refused.
    virtual const ItemRepairPrice* GetRepairPrice(float durability) const;
    bool CanRepair(IPlayerCharacterData& character, float durability, UITextKeys& gameMessage) const;
    bool CanRepair(IPlayerCharacterData& character, float durability) const;

    /// Registers one offer for each entry of `cashShopItemGeneratingList`.
    void GenerateCashShopItems();

    /// The item as one of its interfaces, or null. The answer is kept, since a cast through this many bases would take
    /// nearly half of every stat rebuild.
    template <class View>
    View* ViewAs() {
        std::optional<View*>& view = std::get<std::optional<View*>>(_views);
        if (!view) {
            view = dynamic_cast<View*>(this);
        }
        return *view;
    }

private:
    template <class... View>
    using Views = std::tuple<std::optional<View*>...>;

    Views<IAmmoItem, IArmorItem, IBuildingItem, IDefendEquipmentItem, IEquipmentItem, IMountItem, IPetItem, IPotionItem,
          IShieldItem, ISkillItem, ISocketEnhancerItem, IUsableItem, IWeaponItem>
        _views;
};

/// An item without a use.
class JunkItem : public BaseItem {
public:
    ItemType GetItemType() const override { return ItemType::Junk; }
    std::string TypeTitle() const override;
};

/// The name of a kind of item in the current language.
std::string ItemTypeTitle(UIItemTypeKeys key);

} // namespace Fenwyr
