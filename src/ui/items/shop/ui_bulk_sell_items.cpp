/*
 * Sells several stacks of the bag at once, and moves gold into and out of the player's and the
 * guild's bank. While the sell view is open it holds the bag list in multiple selection, prices
 * the chosen stacks every frame, and sends their indexes in one request, with `_busy` set until
 * the answer comes. The bank views share their dialog and display in `UIBaseBank`; the derived
 * ones supply the balance and the requests.
 */
#include "ui/items/shop/ui_bulk_sell_items.hpp"

#include "core/text/shown.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/bank_handlers.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/hubs/client_bank_actions.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "net/client/response_dialogs.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/workshop/ui_dismantle_item.hpp"

namespace Fenwyr {

void UIBulkSellItems::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyReturnGold, uiNonEquipItems, uiTextReturnGold);
    fields.Action("OnClickSellItems", this, &UIBulkSellItems::OnClickSellItems);
}

void UIBulkSellItems::OnEnable() {
    UIBase::OnEnable();
    UI::FindBagList(uiNonEquipItems);
    // From the frame it opens, so that the first tap on a stack after it is seen is a choice that counts.
    Update();
}

// The bag list is shared with other views, so it goes back to single selection when this one
// closes.
void UIBulkSellItems::OnDisable() {
    UIBase::OnDisable();
    if (uiNonEquipItems) {
        uiNonEquipItems->SetSelectionMode(UISelectionMode::SelectSingle);
    }
}

// Set every frame, so that a change of the mode made elsewhere while this view is open lasts no
// longer than a frame.
void UIBulkSellItems::Update() {
    if (uiNonEquipItems) {
        uiNonEquipItems->SetSelectionMode(UISelectionMode::SelectMultiple);
    }
}

// Besides adding up, this takes stacks that may not be sold out of the selection, so calling it
// can change what is chosen. Without a bag list or a character the total is 0.
std::int64_t UIBulkSellItems::SellTotal() {
    std::int64_t total = 0;
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    if (!uiNonEquipItems || !character) {
        return total;
    }
    for (UICharacterItem* entry : uiNonEquipItems->CacheSelectionManager().GetSelectedUIs()) {
        const CharacterItem& record = entry->GetCharacterItem();
        // Empty slots and entries from outside the bag add nothing, but stay selected.
        if (IsEmptySlot(record) || entry->GetInventoryType() != InventoryType::NonEquipItems) {
            continue;
        }
        const BaseItem& item = *record.GetItem();
        if (item.restrictSelling) {
            // Deselected at once, so that the next frame does not find the stack again and repeat
            // the message.
            entry->DeselectByManager();
            ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_ITEM_SELLING_RESTRICTED);
            continue;
        }
        // The amount is widened before the product is taken: 100000 pieces at 50000 each make
        // 5000000000, more than 32 bits hold. Twenty pieces at 3 and one at 150 give 210.
        total +=
            static_cast<std::int64_t>(record.amount) * GameAccess::Rule().GetSellPrice(*character, item, record.level);
    }
    return total;
}

// The total is worked out anew each frame, so it follows every change of selection or amount
// without listening for one.
void UIBulkSellItems::LateUpdate() {
    UI::SetFormat(uiTextReturnGold, formatKeyReturnGold, Shown::N0(SellTotal()));
}

void UIBulkSellItems::OnClickSellItems() {
    // A sale moves the stacks that follow, so the places chosen are stale until its answer has reloaded the bag.
    std::optional<std::vector<int>> chosen = UI::StacksToSend(_busy, uiNonEquipItems);
    if (!chosen || !GameInstance::ClientInventoryHandlers) {
        return;
    }
    // `_busy` takes what the request returns, so if that is false, the next press is not held
    // back. The indexes are moved out of `chosen`, which must not be read after this.
    _busy = GameInstance::ClientInventoryHandlers->RequestSellItems(
        {.selectedIndexes = std::move(*chosen)},
        ItemAnswerWait::Await(
            AnswerToView(this, &UIBulkSellItems::ResponseSellItems, &ClientInventoryActions::ResponseSellItems)));
}

// Frees the view for the next sale whatever the response code, then passes the answer on to the
// common handler.
void UIBulkSellItems::ResponseSellItems(const ResponseContext& context, AckResponseCode code,
                                        const ResponseSellItemsMessage& response) {
    _busy = false;
    ClientInventoryActions::ResponseSellItems(context, code, response);
}

void UIBaseBank::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyAmount, uiTextAmount);
    fields.Action("OnClickDeposit", this, &UIBaseBank::OnClickDeposit);
    fields.Action("OnClickWithdraw", this, &UIBaseBank::OnClickWithdraw);
}

// Read from the balance each frame, so a deposit shows when the gold held on the client changes,
// not when the amount is confirmed.
void UIBaseBank::Update() {
    UI::SetFormat(uiTextAmount, formatKeyAmount, Shown::N0(GetAmount()));
}

void UIBaseBank::OnClickDeposit() {
    AskAmount(UITextKeys::UI_BANK_DEPOSIT, UITextKeys::UI_BANK_DEPOSIT_DESCRIPTION, &UIBaseBank::OnDepositConfirm);
}

void UIBaseBank::OnClickWithdraw() {
    AskAmount(UITextKeys::UI_BANK_WITHDRAW, UITextKeys::UI_BANK_WITHDRAW_DESCRIPTION, &UIBaseBank::OnWithdrawConfirm);
}

// Both directions share this dialog and differ in their texts and in `confirm`. That pointer is
// called on the base type and reaches the method of the bank that is open.
void UIBaseBank::AskAmount(UITextKeys title, UITextKeys description, void (UIBaseBank::*confirm)(int)) {
    if (UISceneGlobal* global = UISceneGlobal::Singleton()) {
        global->ShowInputDialog(IntegerInputDialog{
            .title = LanguageManager::GetText(title),
            .description = LanguageManager::GetText(description),
            .onConfirm =
                [self = Engine::Ref(this), confirm](int amount) {
                    if (self) {
                        (self.Get()->*confirm)(amount);
                    }
                },
            .minAmount = 0,
            .maxAmount = std::nullopt,
            .defaultAmount = 0,
        });
    }
}

// The amount goes out as it was entered. Without a handler the confirmation does nothing.
void UIPlayerBank::OnDepositConfirm(int amount) {
    if (GameInstance::ClientBankHandlers) {
        GameInstance::ClientBankHandlers->RequestDepositUserGold({.gold = amount},
                                                                 ClientBankActions::ResponseDepositUserGold);
    }
}

void UIPlayerBank::OnWithdrawConfirm(int amount) {
    if (GameInstance::ClientBankHandlers) {
        GameInstance::ClientBankHandlers->RequestWithdrawUserGold({.gold = amount},
                                                                  ClientBankActions::ResponseWithdrawUserGold);
    }
}

// Shows 0 while there is no playing character.
int UIPlayerBank::GetAmount() const {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    return character ? character->UserGold() : 0;
}

// Differs from the player's bank in the request alone: this gold goes to the guild.
void UIGuildBank::OnDepositConfirm(int amount) {
    if (GameInstance::ClientBankHandlers) {
        GameInstance::ClientBankHandlers->RequestDepositGuildGold({.gold = amount},
                                                                  ClientBankActions::ResponseDepositGuildGold);
    }
}

void UIGuildBank::OnWithdrawConfirm(int amount) {
    if (GameInstance::ClientBankHandlers) {
        GameInstance::ClientBankHandlers->RequestWithdrawGuildGold({.gold = amount},
                                                                   ClientBankActions::ResponseWithdrawGuildGold);
    }
}

// Reads the guild's gold as the client holds it, or 0 for a player without a guild.
int UIGuildBank::GetAmount() const {
    return GameInstance::JoinedGuild ? GameInstance::JoinedGuild->gold : 0;
}

} // namespace Fenwyr
