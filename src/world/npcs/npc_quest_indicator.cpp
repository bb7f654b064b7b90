/*
 * Shows at most one of three quest marks over an NPC, for the character being played. It listens
 * for a change of playing character and moves its subscriptions to the new one, whose recache and
 * quest events then call UpdateStatus. The answers come from the NPC's asynchronous queries, so
 * UpdateStatus only raises a flag and starts UpdateMarks if it is not already running.
 */
#include "world/npcs/npc_quest_indicator.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "world/npcs/npc_entity.hpp"

namespace Fenwyr {
namespace {

void Show(Engine::Node* mark, bool isShown) {
    if (mark) {
        mark->SetActive(isShown);
    }
}

} // namespace

void NpcQuestIndicator::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("haveTasksDoneQuestsIndicator", haveTasksDoneQuestsIndicator);
    fields.Add("haveInProgressQuestsIndicator", haveInProgressQuestsIndicator);
    fields.Add("haveNewQuestsIndicator", haveNewQuestsIndicator);
    fields.Add("npcEntity", npcEntity);
    fields.Action("UpdateStatus", this, &NpcQuestIndicator::UpdateStatus);
}

void NpcQuestIndicator::OnCreate() {
    if (!npcEntity) {
        npcEntity = FindInParents<NpcEntity>();
    }
    GameInstance::OnSetPlayingCharacterEvent.Add(this, &NpcQuestIndicator::FollowPlayingCharacter);
    FollowPlayingCharacter();
}

void NpcQuestIndicator::FollowPlayingCharacter() {
    // Unsubscribes before _player is overwritten; afterwards the former character could no longer
    // be reached, and its events would go on causing updates here.
    if (_player) {
        _player->onRecached.RemoveAll(this);
        _player->onQuestsOperation.RemoveAll(this);
    }
    _player = GameInstance::PlayingCharacterEntity();
    if (_player) {
        _player->onRecached.Add(this, &NpcQuestIndicator::UpdateStatus);
        _player->onQuestsOperation.Add(this, &NpcQuestIndicator::UpdateStatus);
        UpdateStatus();
    }
}

void NpcQuestIndicator::UpdateStatus() {
    _hasPendingUpdate = true;
    if (!_update.IsRunning()) {
        _update = UpdateMarks();
    }
}

Engine::Task<> NpcQuestIndicator::UpdateMarks() {
    // The flag is cleared before the queries start, so an event that arrives during an await sets
    // it again and causes another pass. Three events during one pass cost one more pass, not
    // three.
    while (std::exchange(_hasPendingUpdate, false)) {
        const bool isDone = npcEntity && co_await npcEntity->HaveTasksDoneQuests(_player);
        // Each query is awaited only if those before it said no, so done outranks in progress,
        // which outranks new.
        const bool isInProgress = !isDone && npcEntity && co_await npcEntity->HaveInProgressQuests(_player);
        const bool isNew = !isDone && !isInProgress && npcEntity && co_await npcEntity->HaveNewQuests(_player);
        Show(haveTasksDoneQuestsIndicator, isDone);
        Show(haveInProgressQuestsIndicator, isInProgress);
        Show(haveNewQuestsIndicator, isNew);
    }
}

} // namespace Fenwyr
