/*
 * Decides who may take, repeat and complete a quest, and prepares the quest's data for lookups.
 * Receiving and completing share one set of standing conditions, to which each adds its own tests.
 * Validate moves a plain task list into randomTasks, and the other methods read tasks only from
 * there, so it has to run before them. The kill ids and reward currencies are built on first use
 * and then kept. A character's progress lives in its own quest records, which are found by the
 * quest's data id.
 */
#include "gamedata/quests/quest.hpp"

#include "characters/player_character.hpp"
#include "core/amount_map.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/definitions/insignia.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/minimum_amounts.hpp"
#include "gamedata/quests/quest_task.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/stats/amounts.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/character_quest.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/social/guild_data.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <algorithm>
#include <utility>

namespace Fenwyr {

bool QuestRequirement::MeetsStandingConditions(IPlayerCharacterData& player) const {
    // A party id of 0 means that the player is in no party.
    if (player.Level() < level || (requiredParty && player.PartyId() == 0) ||
        !GameAccess::HasLearnt(player, requiredSkills)) {
        return false;
    }
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    // An event or day condition can't be confirmed without a network manager, so it then fails; a
    // quest without such conditions needs no manager.
    if (eventType != EVENT_TYPE::NONE && (!manager || !manager->IsEventActive(eventType))) {
        return false;
    }
    if (!enableAtDays.empty() && (!manager || !GameAccess::IsDayAllowed(enableAtDays, manager->ServerTimestamp()))) {
        return false;
    }
    if (requiredGuildLevel > 0) {
        const GuildData* guild = GameAccess::FindGuild(player.GuildId());
        // Where guilds are unknown, belonging to one is enough and its level goes untested. Where
        // they are known, a guild that can't be found refuses, as does one at level 2 when 3 is
        // required.
        if (player.GuildId() == 0 || (GameAccess::KnowsGuilds() && (!guild || guild->level < requiredGuildLevel))) {
            return false;
        }
    }
    if (requiredPremium && !GetCaches(player).Premium) {
        return false;
    }
    return requiredBattlePoint <= 0 || GetCaches(player).BattlePoints >= requiredBattlePoint;
}

bool QuestRequirement::MeetsCompletionConditions(IPlayerCharacterData& player) const {
    // The upper bound is exclusive: with a maxLevel of 10, a level 9 player passes and a level 10
    // player does not. 0 means no bound.
    if ((maxLevel != 0 && player.Level() >= maxLevel) || !MeetsStandingConditions(player)) {
        return false;
    }
    // Leadership can't be looked up where guilds are unknown, so the condition is waived there.
    if (!requiredGuildLeader || !GameAccess::KnowsGuilds()) {
        return true;
    }
    // From here on guilds are known, so a player without a guild, or with one that isn't found, is
    // refused.
    const GuildData* guild = player.GuildId() > 0 ? GameAccess::FindGuild(player.GuildId()) : nullptr;
    return guild && guild->IsLeader(player.Id());
}

void QuestRequirement::Describe(Engine::Fields& fields) {
    fields.Add("character", character);
    fields.Add("faction", faction);
    fields.Add("level", level);
    fields.Add("maxLevel", maxLevel);
    fields.Add("requiredGuildLevel", requiredGuildLevel);
    fields.Add("requiredBattlePoint", requiredBattlePoint);
    fields.Add("requiredParty", requiredParty);
    fields.Add("requiredGuildLeader", requiredGuildLeader);
    fields.Add("requiredPremium", requiredPremium);
    fields.Add("eventType", eventType);
    fields.Add("completedQuests", completedQuests);
    fields.Add("enableAtDays", enableAtDays);
    fields.Add("requiredSkills", requiredSkills);
    fields.Add("requiredCurrency", requiredCurrency, Engine::Effect::None);
}

void Quest::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("targetDialog", targetDialog);
    fields.Add("requirement", requirement);
    fields.Add("tasks", tasks);
    fields.Add("randomTasks", randomTasks);
    fields.Add("abandonQuests", abandonQuests);
    fields.Add("deliveryOneByOne", deliveryOneByOne);
    fields.Add("autoAcceptQuest", autoAcceptQuest);
    fields.Add("resetAttributes", resetAttributes);
    fields.Add("resetSkills", resetSkills);
    fields.Add("changeCharacterClass", changeCharacterClass);
    fields.Add("changeCharacterFaction", changeCharacterFaction);
    fields.Add("rewardExp", rewardExp);
    fields.Add("rewardGold", rewardGold);
    fields.Add("rewardStatPoints", rewardStatPoints);
    fields.Add("rewardSkillPoints", rewardSkillPoints);
    fields.Add("coinReward", coinReward);
    fields.Add("rewardCurrencies", rewardCurrencies);
    fields.Add("rewardItems", rewardItems);
    fields.Add("selectableRewardItems", selectableRewardItems);
    fields.Add("randomRewardItems", randomRewardItems);
    fields.Add("skills", skills);
    fields.Add("repeatType", repeatType);
    fields.Add("canAbandon", canAbandon, Engine::Effect::None);
    fields.Add("nextAssignQuests", nextAssignQuests, Engine::Effect::None);
    fields.Add("autoTrackQuest", autoTrackQuest);
    fields.Add("summonMonsterAfterCompleteQuest", summonMonsterAfterCompleteQuest);
    fields.Add("mountAfterReceiveQuest", mountAfterReceiveQuest);
    fields.Add("failIfUnmount", failIfUnmount);
    fields.Add("receiveQuestOnStart", receiveQuestOnStart);
}

bool Quest::Validate() {
    // The results are joined with |= and not ||, so that every list is corrected even when an
    // earlier one has changed.
    bool changed = RaiseAmountsToOne(rewardCurrencies, "Quest", "Reward Currencies");
    changed |= RaiseAmountsToOne(rewardItems, "Quest", "Reward Items");
    changed |= RaiseAmountsToOne(selectableRewardItems, "Quest", "Selectable Reward Items");
    // These entries hold a range of amounts, so the member to raise is named explicitly.
    changed |=
        RaiseAmountsToOne(randomRewardItems, "Quest", "Random Reward Items", &ItemRange::maxAmount, "max amount");
    // Two plain tasks become one set of two in randomTasks. The exchange leaves tasks empty, so a
    // second run moves nothing, and sets that already exist are never added to.
    if (!tasks.empty() && randomTasks.empty()) {
        randomTasks.push_back({std::exchange(tasks, {})});
        changed = true;
    }
    return changed || BaseGameData::Validate();
}

void Quest::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    for (const QuestTasks& taskSet : randomTasks) {
        for (const QuestTask& task : taskSet.tasks) {
            // No test of taskType is needed, because targets left null are skipped on registering.
            RelatedData::Register(task.monsterCharacterAmount.monster, task.itemAmount, task.talkToNpcDialog);
        }
    }
    RelatedData::Register(skills, abandonQuests, changeCharacterClass, changeCharacterFaction, rewardCurrencies,
                          rewardItems, selectableRewardItems, randomRewardItems, requirement.completedQuests);
}

const std::vector<QuestTask>& Quest::GetTasks(int index) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<QuestTask> s_emptyTasks;
    if (randomTasks.empty()) {
        return s_emptyTasks;
    }
    // With three sets, 2 gives the last one, while 3 and -1 both give set 0.
    return randomTasks[index >= 0 && index < std::ssize(randomTasks) ? index : 0].tasks;
}

const std::unordered_set<int>& Quest::CacheKillMonsterIds() const {
    if (_cacheKillMonsterIds) {
        return *_cacheKillMonsterIds;
    }
    // Filled once and never reset, so the task sets must be final before the first call. The ids
    // come from all sets together, so one of them may belong to a set that a given character did
    // not get.
    std::unordered_set<int>& ids = _cacheKillMonsterIds.emplace();
    for (const QuestTasks& taskSet : randomTasks) {
        for (const QuestTask& task : taskSet.tasks) {
            const MonsterCharacterAmount& kills = task.monsterCharacterAmount;
            if (task.taskType == QuestTaskType::KillMonster && kills.amount > 0 && kills.monster) {
                ids.insert(kills.monster->DataId());
            }
        }
    }
    return ids;
}

const CurrencyMap& Quest::CacheRewardCurrencies() const {
    // The optional tells a map not yet built from one that is empty. Later changes to
    // rewardCurrencies are not picked up.
    if (!_cacheRewardCurrencies) {
        _cacheRewardCurrencies = GameDataHelpers::CombineCurrencies(rewardCurrencies);
    }
    return *_cacheRewardCurrencies;
}

const CharacterQuest* Quest::FindRecord(const IPlayerCharacterData& character) const {
    const int index = IndexOf(character.Quests(), DataId());
    return index < 0 ? nullptr : &character.Quests()[index];
}

bool Quest::CanRepeat(std::int64_t completeTime) const {
    const Engine::DateTime completed = Engine::Clock::ToLocal(completeTime);
    const Engine::DateTime now = Engine::Clock::LocalNow();
    switch (repeatType) {
    case QuestRepeatType::AnyTime:
        return true;
    case QuestRepeatType::Daily:
        // Calendar days count, not 24 hours: a quest completed shortly before midnight on day 100
        // is open again as soon as day 101 begins.
        return now.dayNumber > completed.dayNumber;
    case QuestRepeatType::Weekly:
        // Taking the weekday from the day number gives the day on which that week began. Completed
        // on day 100 with weekday 3, the week began on 97; day 103 with weekday 6 still gives 97,
        // but day 104 with weekday 0 gives 104 and passes.
        return now.dayNumber - now.weekday > completed.dayNumber - completed.weekday;
    default:
        return false;
    }
}

bool Quest::CanReceiveQuest(IPlayerCharacterData& character) const {
    // Only a completed record can refuse here; a character without a record goes straight on to
    // the requirements.
    if (const CharacterQuest* record = FindRecord(character);
        record && record->isComplete && !CanRepeat(record->completeTime)) {
        return false;
    }
    // These tests stand outside MeetsStandingConditions because they apply to receiving alone. A
    // completed quest that may be repeated has to pass them again.
    return GameAccess::Allows(requirement.character, character.DataId()) &&
           GameAccess::Allows(requirement.faction, character.FactionId()) &&
           requirement.MeetsStandingConditions(character) &&
           GameAccess::HasCompleted(character, requirement.completedQuests);
}

std::optional<TalkToNpcTask> Quest::HaveToTalkToNpc(const IPlayerCharacterData& character, const NpcEntity& npcEntity,
                                                    int randomTasksIndex) const {
    const CharacterQuest* record = FindRecord(character);
    if (!record || record->isComplete) {
        return std::nullopt;
    }
    const std::vector<QuestTask>& taskSet = GetTasks(randomTasksIndex);
    for (int index = 0; index < std::ssize(taskSet); ++index) {
        const QuestTask& task = taskSet[index];
        if (task.taskType == QuestTaskType::TalkToNpc && task.npcEntity &&
            task.npcEntity->EntityId() == npcEntity.EntityId()) {
            // The index is the task's position within the chosen set, so it means something only
            // together with the same randomTasksIndex.
            return TalkToNpcTask{index, task.talkToNpcDialog, task.completeAfterTalked};
        }
    }
    return std::nullopt;
}

void CompleteAutoAcceptQuests(BasePlayerCharacterEntity& player,
                              const std::function<bool(const QuestTask&)>& isFulfilled) {
    // Completing a quest writes to the list, so it is walked by index.
    for (int index = 0; index < player.Quests().Count(); ++index) {
        const CharacterQuest& record = player.Quests()[index];
        const Quest* quest = record.GetQuest();
        if (quest && !record.isComplete && quest->autoAcceptQuest &&
            std::ranges::any_of(quest->GetTasks(0), isFulfilled)) {
            // This may change the list that record refers into, so record must not be read after
            // the call.
            player.CompleteQuest(quest->DataId(), 0);
        }
    }
}

} // namespace Fenwyr
