/*
 * Tests and carries out the repair of one equipment record. BaseItem::CanRepair finds the price
 * for the current durability and asks it whether the character can pay; RepairItemAt runs that
 * test, restores the record and then takes the payment. Nothing is changed until the tests have
 * passed, and a refusal leaves its reason in the message argument.
 */
#include "gamedata/items/workshop/item_repair.hpp"

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/workshop/item_place.hpp"
#include "gamedata/items/workshop/materials.hpp"
#include "gamedata/refusal.hpp"
#include "records/character/character_item.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr {

// Ranks by durabilityRate alone, so prices with the same rate compare as equal even if their costs
// differ; 0.3 against 0.5 gives -1.
int ItemRepairPrice::CompareTo(const ItemRepairPrice& other) const {
    if (durabilityRate == other.durabilityRate) {
        return 0;
    }
    return durabilityRate < other.durabilityRate ? -1 : 1;
}

bool ItemRepairPrice::CanRepair(IPlayerCharacterData& character, UITextKeys& gameMessage) const {
    const bool hasCurrencies = GameAccess::Rule().CurrenciesEnoughToRepairItem(character, *this);
    return Materials::CanPay(character, hasCurrencies, GameDataHelpers::CombineItems(requireItems), {}, gameMessage);
}

bool ItemRepairPrice::CanRepair(IPlayerCharacterData& character) const {
    UITextKeys ignored = UITextKeys::NONE;
    return CanRepair(character, ignored);
}

bool BaseItem::CanRepair(IPlayerCharacterData& character, float durability, UITextKeys& gameMessage) const {
    const auto* equipment = IsEquipment(this) ? dynamic_cast<const IEquipmentItem*>(this) : nullptr;
    const ItemRepairPrice* price = equipment && itemRefine ? GetRepairPrice(durability) : nullptr;
    // A price is looked up only for equipment with an itemRefine, so a non-null price also proves
    // that equipment is set. Full durability is refused: 100 of 100 stops here, 80 of 100 goes on
    // to the payment test.
    if (!price || durability >= equipment->MaxDurability()) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_CANNOT_REPAIR);
    }
    return price->CanRepair(character, gameMessage);
}

bool BaseItem::CanRepair(IPlayerCharacterData& character, float durability) const {
    UITextKeys ignored = UITextKeys::NONE;
    return CanRepair(character, durability, ignored);
}

bool RepairItemAt(IPlayerCharacterData& character, const ItemPlace& place, UITextKeys& gameMessage) {
    CharacterItem record = place.Record();
    if (IsEmptySlot(record)) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_ITEM_NOT_FOUND);
    }
    const BaseItem& item = *record.GetItem();
    if (!item.CanRepair(character, record.durability, gameMessage)) {
        return false;
    }
    // CanRepair has just found a price for this same durability, so the pointer is not null. The
    // lookup must stay ahead of the line that raises the durability, because the price depends on
    // the worn value.
    const ItemRepairPrice& price = *item.GetRepairPrice(record.durability);
    const ItemMap materials = GameDataHelpers::CombineItems(price.requireItems);
    // CanRepair asked with an empty record id; this test names the record under repair, as Spend
    // does below.
    if (!Materials::AreHeld(character, materials, record.id)) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
    }

    gameMessage = UITextKeys::UI_REPAIR_SUCCESS;
    record.durability = record.GetMaxDurability();
    place.Write(record);
    Materials::Spend(character, materials, record.id);
    GameAccess::Rule().DecreaseCurrenciesWhenRepairItem(character, price);
    return true;
}

} // namespace Fenwyr
