#pragma once

#include "core/amount_map.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/objects/enum.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/quests/quest_task.hpp"
#include "gamedata/stats/amounts.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseMonsterCharacterEntity;
class BaseNpcDialog;
class BasePlayerCharacterEntity;
class Faction;
class IPlayerCharacterData;
class NpcEntity;
class PlayerCharacter;
class VehicleEntity;
struct CharacterQuest;

/// Whether a completed quest can be taken again; days and weeks go by the local calendar.
FENWYR_ENUM(QuestRepeatType, std::uint8_t, None, AnyTime, Daily, Weekly);

/// Who may take a quest. An empty list or a bound of 0 asks for nothing.
struct QuestRequirement {
    std::vector<PlayerCharacter*> character;
    std::vector<Faction*> faction;
    int level = 0;
    /// Tested only on completion.
    int maxLevel = 0;
    int requiredGuildLevel = 0;
    int requiredBattlePoint = 0;
    bool requiredParty = false;
    /// Tested only on completion.
    bool requiredGuildLeader = false;
    bool requiredPremium = false;
    EVENT_TYPE eventType = EVENT_TYPE::NONE;
    std::vector<Quest*> completedQuests;
    /// By the server's UTC date.
    std::vector<DayOfWeek> enableAtDays;
    std::vector<SkillLevel> requiredSkills;
    std::vector<CurrencyAmount> requiredCurrency;

    /// The conditions that hold both on receiving and on completing: level, event, day, skills, guild level, premium,
    /// party and battle points.
    bool MeetsStandingConditions(IPlayerCharacterData& player) const;
    /// The standing conditions, and below `maxLevel` and leading the guild where it asks for these.
    bool MeetsCompletionConditions(IPlayerCharacterData& player) const;
    void Describe(Engine::Fields& fields);
};

/// The task that sends a player to an NPC.
struct TalkToNpcTask {
    int taskIndex = -1;
    BaseNpcDialog* dialog = nullptr;
    bool completeAfterTalked = false;
};

/// A quest: who may take it and how often, its tasks and its rewards.
class Quest : public BaseGameData {
public:
    /// The quest view leads the way to the NPC that starts with this dialog.
    BaseNpcDialog* targetDialog = nullptr;
    QuestRequirement requirement;
    /// The older form of a single set of `randomTasks`.
    std::vector<QuestTask> tasks;
    /// A character gets one of these sets at random.
    std::vector<QuestTasks> randomTasks;
    /// Abandoned on accepting this one.
    std::vector<Quest*> abandonQuests;
    bool deliveryOneByOne = false;
    /// Completes by itself when its task is done, never at an NPC.
    bool autoAcceptQuest = false;
    bool resetAttributes = false;
    bool resetSkills = false;
    PlayerCharacter* changeCharacterClass = nullptr;
    Faction* changeCharacterFaction = nullptr;
    int rewardExp = 0;
    int rewardGold = 0;
    int rewardStatPoints = 0;
    int rewardSkillPoints = 0;
    int coinReward = 0;
    std::vector<CurrencyAmount> rewardCurrencies;
    std::vector<ItemAmount> rewardItems;
    std::vector<ItemAmount> selectableRewardItems;
    std::vector<ItemRandomByWeight> randomRewardItems;
    std::vector<SkillLevel> skills;
    QuestRepeatType repeatType = QuestRepeatType::None;
    bool canAbandon = true;
    std::vector<Quest*> nextAssignQuests;
    bool autoTrackQuest = false;
    BaseMonsterCharacterEntity* summonMonsterAfterCompleteQuest = nullptr;
    VehicleEntity* mountAfterReceiveQuest = nullptr;
    bool failIfUnmount = false;
    /// New characters start with the quest.
    bool receiveQuestOnStart = false;

    void Describe(Engine::Fields& fields) override;
    bool Validate() override;
    void PrepareRelatesData() override;

    /// An index that names no set gives the first one.
    const std::vector<QuestTask>& GetTasks(int index) const;
    const std::unordered_set<int>& CacheKillMonsterIds() const;
    const CurrencyMap& CacheRewardCurrencies() const;
    /// The character's record of this quest, valid until its quest list changes; null when it has none.
    const CharacterQuest* FindRecord(const IPlayerCharacterData& character) const;
    /// Whether a quest completed at that Unix time may be taken again now.
    bool CanRepeat(std::int64_t completeTime) const;
    /// An ongoing quest passes too.
    bool CanReceiveQuest(IPlayerCharacterData& character) const;
    /// The first task of the character's ongoing quest that names this NPC, done or not.
    std::optional<TalkToNpcTask> HaveToTalkToNpc(const IPlayerCharacterData& character, const NpcEntity& npcEntity,
                                                 int randomTasksIndex) const;

private:
    mutable std::optional<std::unordered_set<int>> _cacheKillMonsterIds;
    mutable std::optional<CurrencyMap> _cacheRewardCurrencies;
};

/// Completes each of the player's open automatic quests whose first task set has a task that `isFulfilled`.
void CompleteAutoAcceptQuests(BasePlayerCharacterEntity& player,
                              const std::function<bool(const QuestTask&)>& isFulfilled);

} // namespace Fenwyr
