/*
 * Changes a player's gold or items when a dialog is entered. Each action splits in two: IsPass
 * answers whether the entry may go on and changes neither gold nor items, and DoAction makes the
 * change. DoAction has no way to refuse the entry, so it belongs after an IsPass that answered
 * true for the same player.
 */
#include "gamedata/dialogs/npc_dialog_actions.hpp"

#include "characters/currencies.hpp"
#include "core/generic_utils.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/inventory_extensions.hpp"

namespace Fenwyr {

void DecreaseGoldDialogAction::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("gold", gold);
}

// Having exactly the price is enough: 100 gold against a price of 100 passes and leaves 0.
Engine::Task<bool> DecreaseGoldDialogAction::IsPass(IPlayerCharacterData& player) {
    co_return player.Gold() >= gold;
}

// Subtracts without a test of its own and relies on IsPass for the result not to fall below zero.
Engine::Task<> DecreaseGoldDialogAction::DoAction(IPlayerCharacterData& player) {
    player.SetGold(player.Gold() - gold);
    co_return;
}

void IncreaseGoldDialogAction::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("gold", gold);
}

Engine::Task<bool> IncreaseGoldDialogAction::IsPass(IPlayerCharacterData&) {
    co_return true;
}

Engine::Task<> IncreaseGoldDialogAction::DoAction(IPlayerCharacterData& player) {
    // When the gain is not allowed the gold stays as it was and the player is told nothing here;
    // the dialog is entered all the same, as IsPass never refuses.
    if (VerifyGold(player, gold)) {
        player.SetGold(GenericUtils::Increase(player.Gold(), gold));
    }
    co_return;
}

void DecreaseItemDialogAction::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("itemAmounts", itemAmounts);
}

Engine::Task<bool> DecreaseItemDialogAction::IsPass(IPlayerCharacterData& player) {
    // Handed to the check to receive the reason, which the player is told only on a refusal.
    UITextKeys message = UITextKeys::NONE;
    const bool isHeld = HasEnoughNonEquipItemAmounts(player, GameDataHelpers::CombineItems(itemAmounts), message);
    if (!isHeld) {
        GameAccess::Tell(player, message);
    }
    co_return isHeld;
}

Engine::Task<> DecreaseItemDialogAction::DoAction(IPlayerCharacterData& player) {
    DecreaseItems(player, itemAmounts);
    co_return;
}

void IncreaseItemDialogAction::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("itemAmounts", itemAmounts);
}

Engine::Task<bool> IncreaseItemDialogAction::IsPass(IPlayerCharacterData& player) {
    const bool fits = !IncreasingItemsWillOverwhelming(player, itemAmounts);
    if (!fits) {
        GameAccess::Tell(player, UITextKeys::UI_ERROR_WILL_OVERWHELMING);
    }
    co_return fits;
}

// Call it after IsPass has found room, as nothing here reports back that the items did not fit.
Engine::Task<> IncreaseItemDialogAction::DoAction(IPlayerCharacterData& player) {
    IncreaseItems(player, itemAmounts);
    co_return;
}

} // namespace Fenwyr
