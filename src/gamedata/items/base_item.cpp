#include "gamedata/items/base_item.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/base/text/text.hpp"
#include "engine/scene/node.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/items/workshop/item_repair.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/stats/amounts.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Fenwyr {
namespace {

std::string Colored(const std::string& text, const Color& color) {
    return "<color=#" + Engine::Text::ToHex(color) + ">" + text + "</color>";
}

std::string ColoredUnlessClear(const std::string& text, const Color& color) {
    return color.a == 0.0f ? text : Colored(text, color);
}

} // namespace

void CashShopItemGeneratingData::Describe(Engine::Fields& fields) {
    fields.Add("amount", amount);
    fields.Add("sellPriceCash", sellPriceCash);
    fields.Add("sellPriceGold", sellPriceGold);
}

void BaseItem::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("sellPrice", sellPrice);
    fields.Add("weight", weight);
    fields.Add("noSlotUsage", noSlotUsage);
    fields.Add("maxStack", maxStack);
    fields.Add("slotHeight", slotHeight);
    fields.Add("overrideAmmoCapacity", overrideAmmoCapacity);
    fields.Add("itemRefine", itemRefine);
    fields.Add("lockDuration", lockDuration);
    fields.Add("expireDurationUnit", expireDurationUnit);
    fields.Add("expireDuration", expireDuration);
    fields.Add("extentDuration", extentDuration);
    fields.Add("extentDurationAsDay", extentDurationAsDay);
    fields.Add("removeAfterExpireDuration", removeAfterExpireDuration);
    fields.Add("dropModel", dropModel);
    fields.Add("addressableDropModel", addressableDropModel);
    fields.Add("dismantleReturnGold", dismantleReturnGold);
    fields.Add("dismantleReturnItems", dismantleReturnItems);
    fields.Add("dismantleReturnCurrencies", dismantleReturnCurrencies);
    fields.Add("restrictDealing", restrictDealing);
    fields.Add("restrictDropping", restrictDropping);
    fields.Add("restrictSelling", restrictSelling);
    fields.Add("restrictSellingOnAuction", restrictSellingOnAuction);
    fields.Add("cashShopItemGeneratingList", cashShopItemGeneratingList);
}

bool BaseItem::Validate() {
    const bool isSingleUnit = IsEquipment(this) || IsPet(this) || IsMount(this);
    return isSingleUnit && std::exchange(maxStack, 1) != 1;
}

void BaseItem::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    if (itemRefine) {
        itemRefine->PrepareRelatesData();
    }
    RelatedData::Register(dismantleReturnItems, dismantleReturnCurrencies, extentDuration);
}

int BaseItem::MaxLevel() const {
    return itemRefine && !itemRefine->levels.empty() ? static_cast<int>(itemRefine->levels.size()) : 1;
}

Engine::Task<Engine::Node*> BaseItem::GetDropModel() const {
    return AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(addressableDropModel, dropModel);
}

std::string BaseItem::Title() const {
    return itemRefine ? ColoredUnlessClear(BaseGameData::Title(), itemRefine->titleColor) : BaseGameData::Title();
}

std::string BaseItem::GetTitle(int level) const {
    return itemRefine ? ColoredUnlessClear(BaseGameData::Title(), itemRefine->GetTitleColor(level))
                      : BaseGameData::Title();
}

std::string BaseItem::RarityTitle() const {
    return itemRefine ? Colored(itemRefine->Title(), itemRefine->titleColor) : "Normal";
}

const ItemRefineLevel* BaseItem::TryGetItemRefineLevel(int level) const {
    return itemRefine && level >= 1 && level <= std::ssize(itemRefine->levels) ? &itemRefine->levels[level - 1]
                                                                               : nullptr;
}

const ItemRepairPrice* BaseItem::GetRepairPrice(float) const {
    return nullptr;
}

DismantleReturns BaseItem::GetDismantleReturnItems(const CharacterItem& dismantlingItem, int amount) {
    DismantleReturns returns;
    if (amount == 0 || IsEmptySlot(dismantlingItem)) {
        return returns;
    }
    const std::int64_t units = amount < 0 ? dismantlingItem.amount : std::min(amount, dismantlingItem.amount);
    const BaseItem& item = *dismantlingItem.GetItem();
    for (const ItemAmount& entry : item.dismantleReturnItems) {
        returns.items.push_back({entry.item, 0, Math::SaturateToInt(entry.amount * units)});
    }
    for (const CurrencyAmount& entry : item.dismantleReturnCurrencies) {
        returns.currencies.push_back({entry.currency, Math::SaturateToInt(entry.amount * units)});
    }
    return returns;
}

std::string JunkItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_JUNK);
}

std::string ItemTypeTitle(UIItemTypeKeys key) {
    return LanguageManager::GetText(key);
}

} // namespace Fenwyr
