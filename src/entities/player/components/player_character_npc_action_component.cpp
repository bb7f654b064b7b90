/*
 * Runs a player's talk with an NPC from the request to the shop, quest or reward that comes of it.
 * The server keeps the place in _current and names it to the owner by dialog id; the owner looks
 * the dialog up, runs its client actions and raises the view events. Entry actions can wait on
 * both sides, so each side raises a counter at a change and compares it after the wait:
 * _placeChanges on the server, _dialogViewChanges on the owner. A step that finds its number
 * outdated stops without touching the newer state.
 */
#include "entities/player/components/player_character_npc_action_component.hpp"

#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/stats/currency.hpp"
#include "records/character_data_extensions.hpp"
#include "world/npcs/npc_entity.hpp"

namespace Fenwyr {
namespace {

/// A shop sells at level 1, or at this level when its entry names a higher one.
constexpr int kTopShopLevel = 10;
/// How long a guest's steps may lag behind its request to talk, in unscaled seconds.
constexpr double kStepsOnTheWaySeconds = 1.0;

/// Tells the player, a line for each, the part of a purchase's price that he holds too little of and how much he holds.
/// The numbers go in the fixed form and the item and currency by id, which the player's screen writes in his language.
void TellWhatThePurchaseLacks(const BasePlayerCharacterEntity& player, const NpcSellItem& entry, int amount) {
    IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers;
    if (!messages) {
        return;
    }
    const std::string item = Engine::Text::ToString(entry.item->DataId());
    // Counts items, not purchases: an entry of 20 items bought 3 times reads as 60. The product is
    // formed in 64 bits, since this text is built before any check of the total against int.
    const std::string count = Engine::Text::N0(std::int64_t{entry.ItemsPerPurchase()} * amount);
    for (const Shortfall& shortfall : GameAccess::Rule().FindShortfallsToBuyItem(player, entry, amount)) {
        const std::string needed = Engine::Text::N0(shortfall.needed);
        const std::string held = Engine::Text::N0(shortfall.held);
        if (shortfall.currency) {
            messages->SendFormattedGameMessage(
                player.GetConnectionId(), UIFormatKeys::UI_FORMAT_BUY_NEEDS_CURRENCY,
                {item, count, Engine::Text::ToString(shortfall.currency->DataId()), needed, held});
        } else {
            messages->SendFormattedGameMessage(player.GetConnectionId(), UIFormatKeys::UI_FORMAT_BUY_NEEDS_GOLD,
                                               {item, count, needed, held});
        }
    }
}

} // namespace

bool PlayerCharacterNpcActionComponent::IsAlive() const {
    return !Entity().IsDead();
}

Engine::Task<> PlayerCharacterNpcActionComponent::SetServerCurrentDialog(Engine::Ref<NpcEntity> npc,
                                                                         BaseNpcDialog* dialog) {
    co_await EnterServerDialog(std::move(npc), dialog);
}

Engine::Task<bool> PlayerCharacterNpcActionComponent::EnterServerDialog(Engine::Ref<NpcEntity> npc,
                                                                        BaseNpcDialog* dialog) {
    if (!IsServer()) {
        co_return false;
    }
    // The entry actions may wait. A talk that ends or moves on meanwhile, by a close, a death or another dialog, is
    // newer than this entry, which then stops.
    const std::uint64_t entry = ++_placeChanges;
    // A dialog without entry actions skips the waits and becomes current at once. With them, an
    // entry that took number 8 stops if a close has moved the counter to 9 meanwhile.
    if (dialog && !dialog->enterDialogActionsOnServer.empty()) {
        const bool isPass = co_await dialog->IsPassEnterDialogActionConditionsOnServer(Entity());
        if (entry != _placeChanges) {
            co_return false;
        }
        if (isPass) {
            co_await dialog->DoEnterDialogActionsOnServer(Entity());
            if (entry != _placeChanges) {
                co_return false;
            }
        } else {
            // A refusal still ends in true, with the place emptied: the answer tells whether the
            // entry was overtaken, not whether a dialog is open.
            dialog = nullptr;
        }
    }
    RestoreServerCurrentDialog(npc, dialog);
    co_return true;
}

void PlayerCharacterNpcActionComponent::RestoreServerCurrentDialog(Engine::Ref<NpcEntity> npc, BaseNpcDialog* dialog) {
    // Raised even when the place is being cleared, which is how a close reaches an entry that
    // still waits.
    ++_placeChanges;
    _current = dialog ? Place{std::move(npc), dialog} : Place{};
}

void PlayerCharacterNpcActionComponent::SetServerDialogAfterSelectRewardItem(Engine::Ref<NpcEntity> npc,
                                                                             BaseNpcDialog* dialog) {
    // Leaves the counter alone, since this place is only kept for later and the talk has not
    // moved.
    _afterSelectRewardItem = dialog ? Place{std::move(npc), dialog} : Place{};
}

void PlayerCharacterNpcActionComponent::ClearNpcDialogData() {
    RestoreServerCurrentDialog(nullptr, nullptr);
    _afterSelectRewardItem = {};
    CompletingQuest = nullptr;
}

NpcDialog* PlayerCharacterNpcActionComponent::AccessingNpcShopDialog() const {
    auto* dialog = IsAlive() ? dynamic_cast<NpcDialog*>(_current.dialog) : nullptr;
    // The requirement is asked at each call, so a player who stops meeting it loses the shop
    // although the dialog is still current.
    return dialog && dialog->IsShop() && dialog->showRequirement.HasRequirement(&Entity()) ? dialog : nullptr;
}

bool PlayerCharacterNpcActionComponent::CallOwnerShowNpcDialog(int npcDialogDataId) {
    return IsAlive() && _pushDialog(npcDialogDataId);
}
bool PlayerCharacterNpcActionComponent::CallOwnerShowQuestRewardItemSelection(int questDataId) {
    return IsAlive() && _pushRewardSelection(questDataId);
}
bool PlayerCharacterNpcActionComponent::CallOwnerShowNpcRefineItem() {
    return IsAlive() && _pushRefine();
}
bool PlayerCharacterNpcActionComponent::CallOwnerShowNpcDismantleItem() {
    return IsAlive() && _pushDismantle();
}
bool PlayerCharacterNpcActionComponent::CallOwnerShowNpcRepairItem() {
    return IsAlive() && _pushRepair();
}

bool PlayerCharacterNpcActionComponent::CallCmdNpcActivate(Engine::ObjectId objectId) {
    return IsAlive() && _sendActivate(objectId);
}
bool PlayerCharacterNpcActionComponent::CallCmdSelectNpcDialogMenu(std::uint8_t menuIndex) {
    return IsAlive() && _sendSelectMenu(menuIndex);
}
bool PlayerCharacterNpcActionComponent::CallCmdBuyNpcItem(int index, int amount) {
    // This test only spares a useless message; CmdBuyNpcItem tests the amount again on the server.
    return amount >= 1 && IsAlive() && _sendBuy(index, amount);
}
bool PlayerCharacterNpcActionComponent::CallCmdSelectQuestRewardItem(std::uint8_t index) {
    return IsAlive() && _sendSelectReward(index);
}

void PlayerCharacterNpcActionComponent::ShowCurrentDialog() {
    // The id 0 stands for no dialog.
    CallOwnerShowNpcDialog(_current.dialog ? _current.dialog->DataId() : 0);
}

Engine::Task<> PlayerCharacterNpcActionComponent::CmdNpcActivate(Engine::ObjectId objectId) {
    const BasePlayerCharacterEntity& player = Entity();
    if (!player.CanDoActionsOrTell()) {
        co_return;
    }
    _current.npc = nullptr;
    const Engine::Ref<NpcEntity> npc = player.FindSpawned<NpcEntity>(objectId);
    const std::uint64_t request = ++_placeChanges;
    const bool isInReach = co_await ComesWithinReach(npc);
    // A second request to talk, or a close, during the wait makes this one outdated, so the latest
    // wins and this one ends without an error message.
    if (request != _placeChanges) {
        co_return;
    }
    // Also taken when no NPC has the requested id, so npc can be used below.
    if (!isInReach) {
        player.SendGameMessage(UITextKeys::UI_ERROR_INVALID_DATA);
        co_return;
    }
    // Set ahead of the entry, so that CurrentNpcEntity names this NPC while the start dialog's
    // actions run.
    _current.npc = npc;
    if (!co_await EnterServerDialog(npc, npc->StartDialog())) {
        co_return;
    }

    try {
        co_await DoTalkTask(npc);
    } catch (const std::exception& error) {
        player.SendGameMessage(UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR);
        Engine::Log::Exception("PlayerCharacterNpcActionComponent", error);
        co_return;
    }
    // The start dialog is shown only now, because the talk task may have replaced it with its own
    // dialog or left none. After a switch to the reward choice there is no dialog, and nothing
    // more is sent.
    if (_current.dialog) {
        ShowCurrentDialog();
    }
}

Engine::Task<bool> PlayerCharacterNpcActionComponent::ComesWithinReach(Engine::Ref<NpcEntity> npc) {
    const BasePlayerCharacterEntity& player = Entity();
    // Captures npc by reference, which holds across the wait because the parameter is taken by
    // value and lives in the coroutine's frame.
    const auto isInReach = [&player, &npc] { return npc && player.IsGameEntityInDistance(npc.Get()); };
    // A guest asks as soon as its character arrives, but the steps that took it there travel apart from the request
    // and leave only at the next network tick, so at a low frame rate the request overtakes them. The host's own
    // character has nothing on the way.
    if (!isInReach() && !player.IsOwnerClient()) {
        const double deadline = Engine::Time::PreciseUnscaledTime() + kStepsOnTheWaySeconds;
        co_await Engine::Until([&] { return isInReach() || Engine::Time::PreciseUnscaledTime() >= deadline; });
    }
    // Asked afresh, as the wait ends at the deadline as well as on arrival.
    co_return isInReach();
}

Engine::Task<> PlayerCharacterNpcActionComponent::DoTalkTask(Engine::Ref<NpcEntity> npc) {
    BasePlayerCharacterEntity& player = Entity();
    Quest* quest = nullptr;
    std::optional<TalkToNpcTask> task;
    for (int index = 0; npc && !task && index < player.Quests().Count(); ++index) {
        const CharacterQuest& record = player.Quests()[index];
        // A completed quest yields no task. The loop stops as soon as a task is found, so quest
        // still belongs to that task afterwards.
        quest = record.isComplete ? nullptr : record.GetQuest();
        task = quest ? quest->HaveToTalkToNpc(player, *npc, record.randomTasksIndex) : std::nullopt;
    }
    if (!task) {
        co_return;
    }
    // An overtaken entry leaves the task undone; talking to the NPC again can still fulfil it.
    if (!co_await EnterServerDialog(npc, task->dialog)) {
        co_return;
    }

    // The dialog's actions may have changed the list.
    const int index = IndexOf(player.Quests(), quest->DataId());
    if (index < 0) {
        co_return;
    }
    CharacterQuest record = player.Quests()[index];
    // Talking again while other tasks are open must not list the same task twice.
    if (std::ranges::count(record.completedTasks, task->taskIndex) == 0) {
        record.completedTasks.push_back(task->taskIndex);
    }
    // Written back before completion, because CompleteQuest is given the quest's id and not this
    // changed copy.
    player.Quests().Set(index, record);
    if (task->completeAfterTalked && record.IsAllTasksDone(player)) {
        CompleteByTalking(*quest, {npc, task->dialog});
    }
}

void PlayerCharacterNpcActionComponent::CompleteByTalking(Quest& quest, const Place& talk) {
    if (!quest.selectableRewardItems.empty()) {
        CallOwnerShowQuestRewardItemSelection(quest.DataId());
        CompletingQuest = &quest;
        // Empties _current before talk is read on the next line. That works because the caller
        // passes a Place of its own; a reference to _current would be blank by then.
        RestoreServerCurrentDialog(nullptr, nullptr);
        SetServerDialogAfterSelectRewardItem(talk.npc, talk.dialog);
    } else if (!Entity().CompleteQuest(quest.DataId(), 0) && !quest.autoAcceptQuest) {
        // Reached when the quest could not be completed and is not accepted automatically. With
        // the place empty, CmdNpcActivate shows no dialog.
        RestoreServerCurrentDialog(nullptr, nullptr);
    }
}

Engine::Task<> PlayerCharacterNpcActionComponent::CmdSelectNpcDialogMenu(std::uint8_t menuIndex) {
    if (_current.dialog) {
        co_await _current.dialog->GoToNextDialog(Entity(), menuIndex);
        // Shows whatever place the choice led to; if the talk ended, this closes the owner's view.
        ShowCurrentDialog();
    }
}

void PlayerCharacterNpcActionComponent::CmdHideNpcDialog() {
    // Comes first, so that the call below finds no dialog and sends the closing id.
    ClearNpcDialogData();
    ShowCurrentDialog();
}

void PlayerCharacterNpcActionComponent::CmdBuyNpcItem(int index, int amount) {
    if (amount < 1) {
        return;
    }
    BasePlayerCharacterEntity& player = Entity();
    const NpcDialog* shop = AccessingNpcShopDialog();
    if (!shop) {
        // The amount box outlives the talk, so a purchase may be confirmed after the shop has closed.
        player.SendGameMessage(UITextKeys::UI_ERROR_SHOP_CLOSED);
        return;
    }
    // The index comes from the client, and an entry of the shop may have no item.
    if (index < 0 || index >= std::ssize(shop->sellItems) || !shop->sellItems[index].item) {
        return;
    }
    const NpcSellItem& entry = shop->sellItems[index];
    if (!GameAccess::Rule().CurrenciesEnoughToBuyItem(player, entry, amount)) {
        player.SendGameMessage(UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS);
        TellWhatThePurchaseLacks(player, entry, amount);
        return;
    }
    const std::int64_t total = std::int64_t{entry.ItemsPerPurchase()} * amount;
    // The range test must stand first, since the cast beside it relies on it. An entry of 1,000
    // items bought 3,000,000 times makes 3,000,000,000, more than a 32-bit int holds, and is
    // refused as too much to carry.
    if (!std::in_range<int>(total) ||
        IncreasingItemsWillOverwhelming(player, entry.item->DataId(), static_cast<int>(total))) {
        player.SendGameMessage(UITextKeys::UI_ERROR_WILL_OVERWHELMING);
        return;
    }

    // An entry level of 10 or less gives level 1; a level of 15 gives 10.
    const int level = entry.itemLevel > kTopShopLevel ? kTopShopLevel : 1;
    const CharacterItem bought = CharacterItem::Create(*entry.item, level, static_cast<int>(total));
    // The price is taken only once the items are in, so a failed insertion costs nothing.
    if (IncreaseItems(player, bought)) {
        GameAccess::Rule().DecreaseCurrenciesWhenBuyItem(player, entry, amount);
        player.OnRewardItem(RewardGivenType::NpcShop, bought);
    }
    FillEmptySlots(player);
}

Engine::Task<> PlayerCharacterNpcActionComponent::CmdSelectQuestRewardItem(std::uint8_t index) {
    // When completion is refused, CompletingQuest stays set and the player can choose again.
    if (!CompletingQuest || !Entity().CompleteQuest(CompletingQuest->DataId(), index)) {
        co_return;
    }
    // Both this and the kept place are emptied before the wait below, so a repeated choice that
    // arrives meanwhile finds no quest and cannot complete it twice.
    CompletingQuest = nullptr;
    const Place next = std::exchange(_afterSelectRewardItem, {});
    co_await SetServerCurrentDialog(next.npc, next.dialog);
    ShowCurrentDialog();
}

Engine::Task<> PlayerCharacterNpcActionComponent::TargetRpcShowNpcDialog(int npcDialogDataId) {
    BaseNpcDialog* dialog = GameInstance::NpcDialogs.ValueOr(npcDialogDataId);
    // Set before any wait and kept even if the conditions refuse, so CurrentDialog can name a
    // dialog that is not on view.
    _shownDialog = dialog;
    // The entry actions may wait. Whatever the server sends meanwhile, a close or another dialog, is newer than this
    // dialog, which then no longer belongs to the talk and is neither entered nor shown.
    const std::uint64_t show = ++_dialogViewChanges;
    if (dialog && !dialog->enterDialogActionsOnClient.empty()) {
        const bool isPass = co_await dialog->IsPassEnterDialogActionConditionsOnClient(Entity());
        if (show != _dialogViewChanges) {
            co_return;
        }
        if (isPass) {
            co_await dialog->DoEnterDialogActionsOnClient(Entity());
        } else {
            // The null is still raised below, which closes the view that was open before.
            dialog = nullptr;
        }
    }
    // Covers the wait for the entry actions too, which has no check of its own.
    if (show == _dialogViewChanges) {
        onShowNpcDialog.Raise(dialog);
    }
}

void PlayerCharacterNpcActionComponent::TargetRpcShowQuestRewardItemSelection(int questDataId) {
    // Hides the dialog first and outdates one still being entered, which would otherwise open over
    // the reward choice.
    CloseDialogView();
    onShowQuestRewardItemSelection.Raise(GameInstance::Quests.ValueOr(questDataId));
}

void PlayerCharacterNpcActionComponent::SwitchView(const Engine::Event<>& show) {
    CloseDialogView();
    show.Raise();
}

void PlayerCharacterNpcActionComponent::CloseDialogView() {
    // Counted before the event, so a waiting dialog is already outdated when listeners run.
    // _shownDialog is left as it was.
    ++_dialogViewChanges;
    onShowNpcDialog.Raise(nullptr);
}

} // namespace Fenwyr
