/*
 * Shows one line of a shop and turns a click on it into a purchase request. Setup stores the
 * line's index and hands over the data, and UpdateData draws the item and its prices. OnClickBuy
 * opens an amount dialog whose highest suggestion is found by MostPurchases, and the dialog's
 * answer reaches OnBuyAmountConfirmed, which sends the index and the amount through the playing
 * character. The index ties these steps together, so it must always belong to the data now shown.
 */
#include "ui/items/shop/ui_npc_sell_item.hpp"

#include "core/text/shown.hpp"
#include "engine/base/log.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/items/view/ui_character_item.hpp"

namespace Fenwyr {

namespace {

/// The most purchases of a line, up to `cap`, that the character's money pays for and its bag takes.
int MostPurchases(const IPlayerCharacterData& character, const NpcSellItem& line, int cap) {
    // Tests one purchase count against the item range, the money and the bag. The product is made
    // in 64 bits and range-checked first, because the cast to int in the last test relies on it.
    const auto canBuy = [&](int purchases) {
        const std::int64_t items = std::int64_t{line.ItemsPerPurchase()} * purchases;
        return std::in_range<int>(items) && GameAccess::Rule().CurrenciesEnoughToBuyItem(character, line, purchases) &&
               !IncreasingItemsWillOverwhelming(character, line.item->DataId(), static_cast<int>(items));
    };
    int most = 0;
    int beyond = cap + 1;
    // Halves the gap between a count known to work and one taken as too high, so canBuy must not
    // fail for a count and pass for a larger one. With a cap of 10 and room for 6, it tries 5, 8,
    // 6 and 7, then ends with most at 6.
    while (beyond - most > 1) {
        const int middle = most + (beyond - most) / 2;
        (canBuy(middle) ? most : beyond) = middle;
    }
    return most;
}

} // namespace

void UINpcSellItem::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeySellPrice, uiCharacterItem, uiTextSellPrice, uiSellPrices, inactiveSellPriceIfZero);
    fields.Action("OnClickBuy", this, &UINpcSellItem::OnClickBuy);
}

void UINpcSellItem::Setup(NpcSellItem data, int indexOfData) {
    _indexOfData = indexOfData;
    SetData(std::move(data));
}

void UINpcSellItem::UpdateData() {
    if (uiCharacterItem) {
        if (!_data.item) {
            uiCharacterItem->Hide();
        } else {
            uiCharacterItem->Setup(UICharacterItemData(*_data.item, 1, InventoryType::NonEquipItems),
                                   GameInstance::PlayingCharacter(), -1);
            uiCharacterItem->Show();
        }
    }
    // A price of zero is still written unless inactiveSellPriceIfZero is set.
    UI::SetFormatIf(!inactiveSellPriceIfZero || _data.sellPrice != 0, uiTextSellPrice, formatKeySellPrice,
                    Shown::N0(_data.sellPrice));
    if (uiSellPrices) {
        uiSellPrices->displayType = UICurrencyAmounts::DisplayType::Simple;
        uiSellPrices->isBonus = false;
        uiSellPrices->SetData(GameDataHelpers::CombineCurrencies(_data.sellPrices));
    }
}

void UINpcSellItem::OnClickBuy() {
    if (!_data.item) {
        Engine::Log::Warning("UINpcSellItem", "Cannot buy item, the item data is empty");
        return;
    }
    UISceneGlobal* global = UISceneGlobal::Singleton();
    if (!global) {
        return;
    }
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    // MostPurchases may give 0, and there may be no playing character; in both cases mostAmount is
    // still 1, so it does not fall below minAmount.
    global->ShowInputDialog(IntegerInputDialog{
        .title = LanguageManager::GetText(UITextKeys::UI_BUY_ITEM),
        .description = LanguageManager::GetText(UITextKeys::UI_BUY_ITEM_DESCRIPTION),
        // The answer is for the line that was asked about: none when the shop has gone or shows another line.
        .onConfirm =
            [self = Engine::Ref(this), index = _indexOfData](int amount) {
                if (self && self->IndexOfData() == index) {
                    self->OnBuyAmountConfirmed(amount);
                }
            },
        .minAmount = 1,
        .maxAmount = _data.item->maxStack,
        .defaultAmount = 1,
        // The most that can be had, rather than a number that the shop would refuse; the refusal says why.
        .mostAmount = std::max(1, player ? MostPurchases(*player, _data, _data.item->maxStack) : 1),
    });
}

// Sends the index as it stands now, which is why the dialog's callback compares indexes before it
// calls this.
void UINpcSellItem::OnBuyAmountConfirmed(int amount) {
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->NpcAction().CallCmdBuyNpcItem(_indexOfData, amount);
    }
}

} // namespace Fenwyr
