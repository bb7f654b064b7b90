/*
 * Shows what repairs cost and sends the requests for them, in one window for a single item and in
 * another for everything the character wears. The first works out durability and price in
 * `OnUpdateCharacterItems` and sends the item's inventory type and index on a press. The second
 * adds up the prices of both hands and the worn items each time `LateUpdate` runs, and its request
 * names no item. Neither press sends the price that is shown.
 */
#include "ui/items/workshop/ui_repair_item.hpp"

#include "core/text/shown.hpp"
#include "entities/character/base_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/workshop/item_repair.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"

namespace Fenwyr {

void UIRepairItem::Describe(Engine::Fields& fields) {
    UIBaseOwningCharacterItem::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySimpleRequireGold,
                  formatKeyDurability, uiTextRequireGold, uiTextSimpleRequireGold, uiTextDurability,
                  uiRequireItemAmounts, uiRequireCurrencyAmounts);
    fields.Action("OnClickRepair", this, &UIRepairItem::OnClickRepair);
}

IEquipmentItem* UIRepairItem::EquipmentItem() const {
    return GetCharacterItem().GetEquipmentItem();
}

void UIRepairItem::OnUpdateCharacterItems() {
    if (!IsVisible() || !StillHoldsActiveItem()) {
        return;
    }
    // Cleared first, since an empty slot, an item that is no equipment or a missing character
    // skips the block that sets it.
    _canRepair = false;
    float maxDurability = 0.0f;
    const ItemRepairPrice* price = nullptr;
    const CharacterItem record = GetCharacterItem();
    IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    if (!IsEmptySlot(record) && record.GetEquipmentItem() && character) {
        const BaseItem& item = *record.GetItem();
        UITextKeys message = UITextKeys::NONE;
        // The reason in `message` is not used; only the verdict is kept. The price below is looked
        // up whatever the verdict, so an item that cannot be repaired for lack of gold or
        // materials can still show its cost.
        _canRepair = item.CanRepair(*character, record.durability, message);
        // Without refine data the maximum stays 0 and the price null, which empties both
        // requirement lists, leaves out the gold and shows the durability as 0 of 0.
        if (item.itemRefine) {
            maxDurability = record.GetMaxDurability();
            price = item.GetRepairPrice(record.durability);
        }
    }
    UpdateInnerItemView();
    UI::ShowRequirement(uiRequireItemAmounts, price ? price->requireItems : std::vector<ItemAmount>{});
    UI::ShowRequirement(uiRequireCurrencyAmounts, price ? price->requireCurrencies : std::vector<CurrencyAmount>{});
    // The gold needs both a maximum durability above 0 and a price. Otherwise an empty optional is
    // passed, which is not the same as a price of 0.
    const bool isPriced = maxDurability > 0.0f && price;
    UI::ShowGoldPrice(uiTextRequireGold, uiTextSimpleRequireGold,
                      {formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySimpleRequireGold},
                      isPriced ? std::optional<std::int64_t>(price->requireGold) : std::nullopt);
    if (maxDurability > 0.0f) {
        UI::SetFormat(uiTextDurability, formatKeyDurability, Shown::N0(record.durability), Shown::N0(maxDurability));
    } else {
        UI::SetFormat(uiTextDurability, formatKeyDurability, "0", "0");
    }
}

void UIRepairItem::OnClickRepair() {
    if (RefusesPress()) {
        return;
    }
    Activate();
    // `_canRepair` is not asked here, so the request goes out even when the window counts the item
    // as not repairable. The answer goes straight to the shared handler.
    if (GameInstance::ClientInventoryHandlers) {
        GameInstance::ClientInventoryHandlers->RequestRepairItem(
            {.inventoryType = GetInventoryType(), .index = IndexOfData()}, ClientInventoryActions::ResponseRepairItem);
    }
}

void UIRepairEquipItems::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySimpleRequireGold,
                  uiTextRequireGold, uiRequireItemAmounts, uiRequireCurrencyAmounts, uiTextSimpleRequireGold);
    fields.Action("OnClickRepairEquipItems", this, &UIRepairEquipItems::OnClickRepairEquipItems);
}

// Starts from zero on each run, so the totals follow wear and changes of equipment without waiting
// for an item event. Without a character entity they stay empty, and that clears what was shown
// before.
void UIRepairEquipItems::LateUpdate() {
    std::int64_t gold = 0;
    std::vector<ItemAmount> items;
    std::vector<CurrencyAmount> currencies;
    const auto addPrice = [&](const CharacterItem& record) {
        if (IsEmptySlot(record)) {
            return;
        }
        // An item without a repair price adds nothing. The check for an empty slot has to come
        // first, because the item is used here without a test for null.
        if (const ItemRepairPrice* price = record.GetItem()->GetRepairPrice(record.durability)) {
            gold += price->requireGold;
            // Gold is summed, 120 and 80 giving 200, while materials and currencies are only
            // joined end to end: two pieces that each need the same material pass two entries on.
            items.insert(items.end(), price->requireItems.begin(), price->requireItems.end());
            currencies.insert(currencies.end(), price->requireCurrencies.begin(), price->requireCurrencies.end());
        }
    };
    if (const BaseCharacterEntity* entity = GameInstance::PlayingCharacterEntity()) {
        // The weapons in hand are read apart from the worn items, so both sources are needed for
        // the full price.
        const EquipWeapons weapons = entity->GetEquipWeapons();
        addPrice(weapons.rightHand);
        addPrice(weapons.leftHand);
        for (const CharacterItem& record : entity->EquipItems()) {
            addPrice(record);
        }
    }
    UI::ShowRequirement(uiRequireItemAmounts, items);
    UI::ShowRequirement(uiRequireCurrencyAmounts, currencies);
    UI::ShowGoldPrice(uiTextRequireGold, uiTextSimpleRequireGold,
                      {formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySimpleRequireGold}, gold);
}

void UIRepairEquipItems::OnClickRepairEquipItems() {
    if (GameInstance::ClientInventoryHandlers) {
        // Carries no list of items and no total; the figures from `LateUpdate` are for display
        // only.
        GameInstance::ClientInventoryHandlers->RequestRepairEquipItems(
            ClientInventoryActions::ResponseRepairEquipItems);
    }
}

} // namespace Fenwyr
