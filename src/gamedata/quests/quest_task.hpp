#pragma once

#include "core/text/language.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/objects/enum.hpp"
#include "gamedata/stats/amounts.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseNpcDialog;
class IPlayerCharacterData;
class NpcEntity;
class Quest;

FENWYR_ENUM(QuestTaskType, std::uint8_t, KillMonster, CollectItem, TalkToNpc, UpgradeItem, IncreaseSkill, CraftItem,
            HarvestItem, UseItem, Custom = 254);

/// A task whose progress is counted by code of its own.
class BaseCustomQuestTask : public Engine::Asset {
public:
    virtual std::string GetTaskDescription(const IPlayerCharacterData& playerCharacter, int progress) const = 0;
    virtual int GetTaskProgress(const IPlayerCharacterData& playerCharacter, const Quest& quest, int taskIndex,
                                std::string& targetTitle, int& maxProgress, bool& isComplete) const = 0;
};

/// One thing to do for a quest; `taskType` says which of the targets counts.
struct QuestTask {
    QuestTaskType taskType = QuestTaskType::KillMonster;
    MonsterCharacterAmount monsterCharacterAmount;
    ItemAmount upgradeItem;
    SkillLevel increaseSkill;
    ItemAmount craftItem;
    ItemAmount harvestItem;
    ItemAmount useItem;
    /// The items to collect.
    ItemAmount itemAmount;
    bool doNotDecreaseItemsOnQuestComplete = false;
    NpcEntity* npcEntity = nullptr;
    int npcEntityId = 0;
    std::string npcEntityTitle;
    std::vector<LanguageData> npcEntityTitles;
    BaseNpcDialog* talkToNpcDialog = nullptr;
    /// Talking completes the quest, if all its tasks are then done.
    bool completeAfterTalked = false;
    BaseCustomQuestTask* customQuestTask = nullptr;
    bool useCustomDescription = false;
    std::string defaultDescription;
    std::vector<LanguageData> languageSpecificDescriptions;
    bool useCustomCompletedDescription = false;
    std::string defaultCompletedDescription;
    std::vector<LanguageData> languageSpecificCompletedDescriptions;

    std::string NpcEntityTitle() const;
    std::string CustomDescription() const;
    std::string CustomCompletedDescription() const;
    void Describe(Engine::Fields& fields);
};

/// One of a quest's alternative sets of tasks.
struct QuestTasks {
    std::vector<QuestTask> tasks;

    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
