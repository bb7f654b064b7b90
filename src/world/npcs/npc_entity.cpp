/*
 * Runs an NPC's dialogs, its client-side objects and the quest questions that its indicator asks.
 * On a client, whichever of OnSetup and EntityStart first finds IsClient() true creates the plate,
 * the map objects and the indicator, on anchors that InitialRequiredComponents has filled in. The
 * three quest queries share one search, FindQuestFromDialog, which walks the dialogs from
 * StartDialog() and gathers the quests on offer; each query then compares these with the player's
 * quest records. Activation sends only the NPC's object id, through the playing character's NPC
 * component.
 */
#include "world/npcs/npc_entity.hpp"

#include "engine/scene/instantiate.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/related_data.hpp"
#include "world/npcs/npc_quest_indicator.hpp"

namespace Fenwyr {
namespace {

/// Where the fixed entries of a dialog lead, as far as a quest can be offered there.
std::vector<const BaseNpcDialog*> FollowingDialogs(const NpcDialog& dialog) {
    switch (dialog.type) {
    case NpcDialogType::Quest:
        // Entries left unset stay in the list as null; FindQuestFromDialog drops them when its
        // cast fails.
        return {dialog.questAcceptedDialog, dialog.questDeclinedDialog, dialog.questAbandonedDialog,
                dialog.questCompletedDialog};
    case NpcDialogType::CraftItem:
        return {dialog.craftNotMeetRequirementsDialog, dialog.craftDoneDialog, dialog.craftCancelDialog};
    case NpcDialogType::SaveRespawnPoint:
        return {dialog.saveRespawnConfirmDialog, dialog.saveRespawnCancelDialog};
    case NpcDialogType::Warp:
        return {dialog.warpCancelDialog};
    case NpcDialogType::RefineItem:
        return {dialog.refineItemCancelDialog};
    case NpcDialogType::PlayerStorage:
    case NpcDialogType::GuildStorage:
        return {dialog.storageCancelDialog};
    case NpcDialogType::DismantleItem:
        return {dialog.dismantleItemCancelDialog};
    case NpcDialogType::RepairItem:
        return {dialog.repairItemCancelDialog};
    // A Normal dialog leads on through its menus, whose conditions must be awaited, so
    // FindQuestFromDialog follows those itself.
    case NpcDialogType::Normal:
    case NpcDialogType::Shop:
        break;
    }
    return {};
}

// The check of GetQuest() is what lets the queries below dereference the quest of an open record
// without a test of their own.
bool IsOpen(const CharacterQuest& record) {
    return !record.isComplete && record.GetQuest();
}

} // namespace

void NpcEntity::Describe(Engine::Fields& fields) {
    BaseGameEntity::Describe(fields);
    fields.Add("activatableDistance", activatableDistance);
    fields.Add("startDialog", startDialog);
    fields.Add("graph", graph);
    fields.Add("characterUiTransform", characterUiTransform);
    fields.Add("miniMapUiTransform", miniMapUiTransform);
    fields.Add("questIndicatorContainer", questIndicatorContainer);
}

void NpcEntity::PrepareRelatesData() {
    BaseGameEntity::PrepareRelatesData();
    RegisterDialogs();
}

void NpcEntity::RegisterDialogs() const {
    RelatedData::Register(startDialog);
    if (graph) {
        RelatedData::Register(graph->GetDialogs());
    }
}

BaseNpcDialog* NpcEntity::StartDialogOf(BaseNpcDialog* startDialog, const NpcDialogGraph* graph) {
    // A graph without nodes counts as no graph, which also keeps front() from being called on an
    // empty list.
    return graph && !graph->nodes.empty() ? graph->nodes.front() : startDialog;
}

void NpcEntity::InitialRequiredComponents() {
    BaseGameEntity::InitialRequiredComponents();
    // The loop goes over pointers to the members, so that the assignment fills the members and not
    // copies of them.
    for (Engine::Ref<Engine::Node>* anchor : {&characterUiTransform, &miniMapUiTransform, &questIndicatorContainer}) {
        if (!*anchor) {
            *anchor = GetNode();
        }
    }
}

void NpcEntity::EntityAwake() {
    BaseGameEntity::EntityAwake();
    GetNode().tag = CurrentGameInstance().npcTag.Tag();
    GetNode().SetLayer(CurrentGameInstance().npcLayer);
}

void NpcEntity::EntityStart() {
    BaseGameEntity::EntityStart();
    RegisterDialogs();
    // A host may have spawned it before its own client had started.
    InstantiateClientObjects();
}

void NpcEntity::OnSetup() {
    BaseGameEntity::OnSetup();
    InstantiateClientObjects();
}

void NpcEntity::InstantiateClientObjects() {
    // The order matters: the flag is set only once IsClient() holds. A call made too early leaves
    // it false, so the call from EntityStart can still create the objects, and a later call finds
    // it true and adds no second set.
    if (!IsClient() || std::exchange(_hasClientObjects, true)) {
        return;
    }
    const GameInstance& game = CurrentGameInstance();
    InstantiateChildren(game.npcObjects, GetNode());
    InstantiateChildren(game.npcMiniMapObjects, *miniMapUiTransform);
    if (game.npcUI) {
        InstantiateUI(*game.npcUI);
    }
    if (game.npcQuestIndicator) {
        InstantiateQuestIndicator(*game.npcQuestIndicator);
    }
}

void NpcEntity::InstantiateUI(const Engine::Node& plateTemplate) {
    Engine::Destroy(_uiNpcEntity);
    _uiNpcEntity = Engine::Instantiate(plateTemplate, {.parent = characterUiTransform});
    _uiNpcEntity->SetLocalPosition(Math::kZero);
    if (auto* plate = _uiNpcEntity->FindComponent<INpcPlate>()) {
        plate->ShowNpc(*this);
    }
}

void NpcEntity::InstantiateQuestIndicator(const NpcQuestIndicator& indicatorTemplate) {
    Engine::Destroy(_questIndicator);
    // Created inactive so that npcEntity is set before the indicator is activated. Its OnCreate
    // searches the parents only when npcEntity is empty, and questIndicatorContainer may be any
    // node, not just one below this NPC.
    NpcQuestIndicator& indicator =
        Engine::Instantiate(indicatorTemplate, {.parent = questIndicatorContainer, .active = false});
    indicator.npcEntity = *this;
    _questIndicator = indicator.GetNode();
    _questIndicator->Activate();
}

// Searches breadth first, with `waiting` as the queue and `found` to stop loops between dialogs.
// Say a Normal dialog A has a menu to Quest dialog B, for quest 7, and B's declined entry leads
// back to A. The queue grows to A, B, null, A, null, null; the second A and the nulls are skipped,
// and the result is {7}.
Engine::Task<std::set<int>> NpcEntity::FindQuestFromDialog(Engine::Ref<BasePlayerCharacterEntity> player,
                                                           const BaseNpcDialog* dialog) {
    std::set<int> questIds;
    std::set<const NpcDialog*> found;
    std::vector<const BaseNpcDialog*> waiting{dialog};
    // Goes by index because the body appends to `waiting`, which may move its elements and would
    // invalidate iterators.
    for (std::size_t next = 0; next < waiting.size(); ++next) {
        const auto* visited = dynamic_cast<const NpcDialog*>(waiting[next]);
        if (!visited || !found.insert(visited).second) {
            continue;
        }
        if (visited->type == NpcDialogType::Quest && visited->quest) {
            questIds.insert(visited->quest->DataId());
        }
        if (visited->type == NpcDialogType::Normal) {
            for (const NpcDialogMenu& menu : visited->menus) {
                // Without a player no menu is followed, since conditions need somebody to be
                // tested on. Close menus are passed over before their conditions are awaited.
                if (!menu.isCloseMenu && player && co_await menu.IsPassConditions(*player)) {
                    waiting.push_back(menu.dialog);
                }
            }
        }
        std::ranges::copy(FollowingDialogs(*visited), std::back_inserter(waiting));
    }
    co_return questIds;
}

// Being done is not enough: this NPC must also be where the quest is completed, and must offer a
// way to complete it, either a talk task that does so or a dialog that leads to the quest.
Engine::Task<bool> NpcEntity::HaveTasksDoneQuests(Engine::Ref<BasePlayerCharacterEntity> player) {
    const std::set<int> offered = co_await FindQuestFromDialog(player, StartDialog());
    co_return player&& std::ranges::any_of(player->Quests(), [&](const CharacterQuest& record) {
        if (!IsOpen(record) || !record.IsAllTasksDoneAndIsCompletingTarget(*player, this)) {
            return false;
        }
        const auto talk = record.GetQuest()->HaveToTalkToNpc(*player, *this, record.randomTasksIndex);
        return (talk && talk->completeAfterTalked) || offered.contains(record.dataId);
    });
}

Engine::Task<bool> NpcEntity::HaveInProgressQuests(Engine::Ref<BasePlayerCharacterEntity> player) {
    const std::set<int> offered = co_await FindQuestFromDialog(player, StartDialog());
    co_return player&& std::ranges::any_of(player->Quests(), [&](const CharacterQuest& record) {
        if (!IsOpen(record)) {
            return false;
        }
        const auto talk = record.GetQuest()->HaveToTalkToNpc(*player, *this, record.randomTasksIndex);
        // A talk that is already recorded no longer counts. With taskIndex 2, completedTasks of
        // {0, 1} still requires the talk, while {0, 2} does not.
        const bool mustTalk =
            talk && !talk->completeAfterTalked && std::ranges::count(record.completedTasks, talk->taskIndex) == 0;
        // An offered quest that is open counts here even when its tasks are all done, so a caller
        // that wants to tell the two apart asks HaveTasksDoneQuests first.
        return mustTalk || offered.contains(record.dataId);
    });
}

Engine::Task<bool> NpcEntity::HaveNewQuests(Engine::Ref<BasePlayerCharacterEntity> player) {
    const std::set<int> offered = co_await FindQuestFromDialog(player, StartDialog());
    // Goes through the offered quests rather than the player's records, because a new quest may
    // have no record yet. A completed record does not rule a quest out; CanReceiveQuest then
    // decides whether it can be taken again. Ids without a quest in the game's data are skipped.
    co_return player&& std::ranges::any_of(offered, [&player](int questId) {
        const Quest* quest = GameInstance::Quests.ValueOr(questId);
        const CharacterQuest* record = quest ? quest->FindRecord(*player) : nullptr;
        return quest && (!record || record->isComplete) && quest->CanReceiveQuest(*player);
    });
}

float NpcEntity::GetActivatableDistance() const {
    return CurrentGameInstance().ActivatableDistance(activatableDistance);
}

void NpcEntity::OnActivate() {
    // Does nothing while there is no playing character.
    if (const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->NpcAction().CallCmdNpcActivate(GetObjectId());
    }
}

} // namespace Fenwyr
