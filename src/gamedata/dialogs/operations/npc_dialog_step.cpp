/*
 * Carries out the choice that a player makes in an NPC dialog and moves the talk on to the dialog
 * that follows. GoToNextDialog clears the current dialog, checks that the choice may be made, and
 * branches on the dialog's type: a normal dialog looks up its menu by index, a quest dialog uses
 * ChooseQuestEntry, and the other types use Confirm or CancelDialog. These helpers do the work,
 * such as taking a price or opening a storage, and hand back the next dialog or null. With null no
 * dialog is entered; any other result is validated for the player first.
 */
#include "characters/currencies.hpp"
#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/task.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/dialogs/npc_dialog_view.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/refusal.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/server/storage_access.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/storage/storage_id.hpp"
#include "world/npcs/npc_entity.hpp"

#include <cstdint>
#include <optional>

namespace Fenwyr {
namespace {

// Without the server handlers or a storage id the player gets one and the same error message, so a
// confirmed choice does not end in silence.
void OpenStorage(BasePlayerCharacterEntity& player, NpcEntity* npc, StorageType storageType) {
    IServerStorageHandlers* handlers = GameInstance::ServerStorageHandlers;
    const std::optional<StorageId> storageId = GetStorageId(player, storageType, 0);
    if (handlers && storageId) {
        handlers->OpenStorage(player.GetConnectionId(), player, npc, *storageId);
    } else {
        GameAccess::Tell(player, UITextKeys::UI_ERROR_CANNOT_ACCESS_STORAGE);
    }
}

} // namespace

// Checks the whole price and then takes it, so true means that the player has already paid.
// Callers must therefore make this their last check before the action itself. On false nothing has
// been taken, and the callers show `gameMessage`. At a price of 500 gold, a player with 300 is
// refused and one with 800 goes on with 300.
bool NpcDialog::PassConfirmConditions(IPlayerCharacterData& character, UITextKeys& gameMessage) const {
    if (character.Gold() < confirmRequirement.gold) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD);
    }
    // Merging the lists turns repeated entries into one demand: two entries of 3 of the same item
    // are checked as 6, so a player with 4 is refused. Checked one by one, each entry would pass.
    const CurrencyMap currencies = GameDataHelpers::CombineCurrencies(confirmRequirement.currencyAmounts);
    const ItemMap items = GameDataHelpers::CombineItems(confirmRequirement.itemAmounts);
    if (!HasEnoughCurrencyAmounts(character, currencies, gameMessage) ||
        !HasEnoughNonEquipItemAmounts(character, items, gameMessage)) {
        return false;
    }
    gameMessage = UITextKeys::NONE;
    // Nothing is deducted before the last check has passed; otherwise a player with enough gold
    // but a missing item would lose the gold and get nothing.
    character.SetGold(character.Gold() - confirmRequirement.gold);
    DecreaseCurrencies(character, currencies);
    DecreaseItems(character, items);
    return true;
}

// The current dialog is cleared before anything is checked, so a refused, closing or unknown
// choice ends the talk unless a branch below sets a dialog again.
Engine::Task<> NpcDialog::GoToNextDialog(BasePlayerCharacterEntity& characterEntity, std::uint8_t menuIndex) {
    // Held as Refs because this coroutine can be suspended: after a wait the player can be tested
    // for being gone, which a plain reference does not allow.
    const Engine::Ref<BasePlayerCharacterEntity> player = characterEntity;
    const Engine::Ref<NpcEntity> npc = player->NpcAction().CurrentNpcEntity();
    player->NpcAction().ClearNpcDialogData();
    // Read after the clearing above, so that this step's own clearing cannot pass for a change
    // made during the wait below.
    const std::uint64_t place = player->NpcAction().PlaceChanges();
    // A client offers no choice in either case, so this one is forged.
    if (!showRequirement.HasRequirement(player) || !ValidateDialog(*player)) {
        co_return;
    }

    BaseNpcDialog* next = nullptr;
    if (type == NpcDialogType::Normal) {
        // With three menus the valid indices are 0 to 2, and 3 already lands here.
        if (menuIndex >= menus.size()) {
            // Entering again would run the enter actions again, which may pay the player.
            player->NpcAction().RestoreServerCurrentDialog(npc, this);
            co_return;
        }
        const NpcDialogMenu& menu = menus[menuIndex];
        const bool passes = co_await menu.IsPassConditions(*player);
        // A talk that the player closed or began while the conditions were asked, with this NPC or another, stands.
        if (!player || player->NpcAction().PlaceChanges() != place) {
            co_return;
        }
        // Failed conditions and a closing menu both give null, which ends the talk.
        next = passes && !menu.isCloseMenu ? menu.dialog : nullptr;
    } else if (type == NpcDialogType::Quest) {
        next = ChooseQuestEntry(*player, npc, menuIndex);
    } else if (menuIndex == CONFIRM_MENU_INDEX) {
        next = Confirm(*player, npc);
    } else if (menuIndex == CANCEL_MENU_INDEX) {
        next = CancelDialog();
    }
    // Validation comes after the helpers have run, so it judges the player as the choice left him,
    // for example with a quest just accepted or a price just paid.
    if (next && player) {
        co_await player->NpcAction().SetServerCurrentDialog(npc, GetValidatedDialogOrNull(next, *player));
    }
}

// Acts on the quest at once and returns the dialog to follow. An index that matches no entry
// changes nothing and returns null.
BaseNpcDialog* NpcDialog::ChooseQuestEntry(BasePlayerCharacterEntity& player, NpcEntity* npc, int menuIndex) const {
    switch (menuIndex) {
    case QUEST_ACCEPT_MENU_INDEX:
        // Asked again at the moment of the choice, since the player may have changed since the
        // entry was shown.
        if (quest->CanReceiveQuest(player)) {
            player.AcceptQuest(quest->DataId());
        }
        return questAcceptedDialog;
    case QUEST_DECLINE_MENU_INDEX:
        return questDeclinedDialog;
    case QUEST_ABANDON_MENU_INDEX:
        player.AbandonQuest(quest->DataId());
        return questAbandonedDialog;
    case QUEST_COMPLETE_MENU_INDEX:
        // With rewards to choose from, completion has to wait for the player's pick. The quest and
        // the follow-up dialog are left with the NPC action component until then, and null keeps
        // GoToNextDialog from showing the completed dialog too early.
        if (!quest->selectableRewardItems.empty()) {
            player.NpcAction().CallOwnerShowQuestRewardItemSelection(quest->DataId());
            player.NpcAction().CompletingQuest = quest;
            player.NpcAction().SetServerDialogAfterSelectRewardItem(
                npc, GetValidatedDialogOrNull(questCompletedDialog, player));
            return nullptr;
        }
        // The && stops before CompleteQuest for a quest with `autoAcceptQuest`, so such a quest is
        // not completed here. The dialog follows only if CompleteQuest succeeds.
        return !quest->autoAcceptQuest && player.CompleteQuest(quest->DataId(), 0) ? questCompletedDialog : nullptr;
    case QUEST_DELIVERY_MENU_INDEX:
        player.DeliveryQuest(quest->DataId());
        return questDeliveredDialog;
    default:
        return nullptr;
    }
}

// Null stands both for a refusal, which the player is told about by message, and for an action
// that opens its own window or moves the player, where no dialog should follow.
BaseNpcDialog* NpcDialog::Confirm(BasePlayerCharacterEntity& player, NpcEntity* npc) const {
    UITextKeys message = UITextKeys::NONE;
    switch (type) {
    case NpcDialogType::CraftItem:
        if (!itemCraft.CanCraft(player, message)) {
            // CanCraft reports its reason through `message`, which picks between the two refusal
            // dialogs; nothing is crafted in either case.
            return message == UITextKeys::UI_ERROR_WILL_OVERWHELMING ? craftItemWillOverwhelmingDialog
                                                                     : craftNotMeetRequirementsDialog;
        }
        itemCraft.CraftItem(player);
        return craftDoneDialog;
    case NpcDialogType::SaveRespawnPoint:
        if (!PassConfirmConditions(player, message)) {
            GameAccess::Tell(player, message);
            break;
        }
        // Map and position are changed together and only after payment, because a position has
        // meaning only on its own map.
        player.SetRespawnMapName(saveRespawnMap->Id());
        player.SetRespawnPosition(saveRespawnPosition);
        return saveRespawnConfirmDialog;
    case NpcDialogType::Warp: {
        BaseGameNetworkManager& manager = *BaseGameNetworkManager::Singleton();
        if (!BaseGameNetworkManager::MeetsMapRequirementOrTell(player, *warpMap)) {
            break;
        }
        // The fare is taken only for a warp that can take the player there.
        if (!manager.CanWarpToMapOrTell(player, warpMap->Id())) {
            break;
        }
        if (!PassConfirmConditions(player, message)) {
            GameAccess::Tell(player, message);
            break;
        }
        manager.WarpCharacter(warpPortalType, player, warpMap->Id(), warpPosition, warpOverrideRotation, warpRotation);
        break;
    }
    case NpcDialogType::RefineItem:
        // The guild blacksmith turns down every refine for one who is in no guild, so that one is told why where he
        // asks, rather than after choosing an item and reading its price.
        if (const BaseNpcDialog* start = npc ? npc->StartDialog() : nullptr;
            start && start->RefinesOnlyForAGuild() &&
            (player.GuildId() <= 0 || !GameAccess::FindGuild(player.GuildId()))) {
            // The rule is read from the NPC's start dialog, not from this one, and is not applied
            // when there is no NPC. An id of 0 or below counts as no guild, and a positive one
            // must still be found by FindGuild.
            GameAccess::Tell(player, UITextKeys::UI_ERROR_GUILD_ANVIL_NEEDS_GUILD);
            break;
        }
        player.NpcAction().CallOwnerShowNpcRefineItem();
        break;
    case NpcDialogType::PlayerStorage:
        OpenStorage(player, npc, StorageType::Player);
        break;
    case NpcDialogType::GuildStorage:
        OpenStorage(player, npc, StorageType::Guild);
        break;
    case NpcDialogType::DismantleItem:
        player.NpcAction().CallOwnerShowNpcDismantleItem();
        break;
    case NpcDialogType::RepairItem:
        player.NpcAction().CallOwnerShowNpcRepairItem();
        break;
    default:
        break;
    }
    return nullptr;
}

// Nothing has been paid or changed when the player cancels, so there is nothing to undo and only
// the dialog is picked. A type without a case returns null, which ends the talk.
BaseNpcDialog* NpcDialog::CancelDialog() const {
    switch (type) {
    case NpcDialogType::CraftItem:
        return craftCancelDialog;
    case NpcDialogType::SaveRespawnPoint:
        return saveRespawnCancelDialog;
    case NpcDialogType::Warp:
        return warpCancelDialog;
    case NpcDialogType::RefineItem:
        return refineItemCancelDialog;
    case NpcDialogType::PlayerStorage:
    case NpcDialogType::GuildStorage:
        return storageCancelDialog;
    case NpcDialogType::DismantleItem:
        return dismantleItemCancelDialog;
    case NpcDialogType::RepairItem:
        return repairItemCancelDialog;
    default:
        return nullptr;
    }
}

} // namespace Fenwyr
