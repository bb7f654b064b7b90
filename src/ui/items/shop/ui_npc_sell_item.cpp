#include "ui/items/shop/ui_npc_sell_item.hpp"

#include "core/text/shown.hpp"
#include "engine/base/log.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/items/view/ui_character_item.hpp"

namespace Fenwyr {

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
    });
}

void UINpcSellItem::OnBuyAmountConfirmed(int amount) {
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->NpcAction().CallCmdBuyNpcItem(_indexOfData, amount);
    }
}

} // namespace Fenwyr
