#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/follower.hpp"
#include "engine/base/objects/record_list.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class UIGameMessageHandler;
struct CharacterQuest;
struct QuestTaskProgress;

/// Pops short notes when the playing character takes or finishes a quest, and when a kill, talk or collect task
/// moves on.
class UIQuestNotificationManager final : public Engine::Component {
public:
    struct QuestTaskRecord {
        int progress = 0;
        bool isComplete = false;
    };

    /// What a quest record looked like when last seen.
    struct QuestRecord {
        int dataId = 0;
        bool isComplete = false;
        std::vector<QuestTaskRecord> tasks;
    };

    UILocaleKeySetting formatKeyQuestAccept = UIFormatKeys::UI_FORMAT_QUEST_TITLE_ON_GOING;
    UILocaleKeySetting formatKeyQuestTaskUpdateKillMonster = UIFormatKeys::UI_FORMAT_QUEST_TASK_KILL_MONSTER;
    UILocaleKeySetting formatKeyQuestTaskUpdateKillMonsterComplete =
        UIFormatKeys::UI_FORMAT_QUEST_TASK_KILL_MONSTER_COMPLETE;
    UILocaleKeySetting formatKeyQuestTaskUpdateCollectItem = UIFormatKeys::UI_FORMAT_QUEST_TASK_COLLECT_ITEM;
    UILocaleKeySetting formatKeyQuestTaskUpdateCollectItemComplete =
        UIFormatKeys::UI_FORMAT_QUEST_TASK_COLLECT_ITEM_COMPLETE;
    UILocaleKeySetting formatKeyQuestTaskUpdateTalkToNpc = UIFormatKeys::UI_FORMAT_QUEST_TASK_TALK_TO_NPC;
    UILocaleKeySetting formatKeyQuestTaskUpdateTalkToNpcComplete =
        UIFormatKeys::UI_FORMAT_QUEST_TASK_TALK_TO_NPC_COMPLETE;
    UILocaleKeySetting formatKeyQuestComplete = UIFormatKeys::UI_FORMAT_QUEST_TITLE_COMPLETE;
    NodeRef questAcceptMessagePrefab;
    NodeRef questTaskUpdateMessagePrefab;
    NodeRef questCompleteMessagePrefab;
    Engine::Ref<UIGameMessageHandler> messageHandler;
    float delayBeforeShowingMessages = 1.0f;
    /// At the same places as the character's quests; a quest that the game lacks leaves an empty place.
    std::vector<std::optional<QuestRecord>> comparingQuests;

    /// Lists the actions `Setup`, `Desetup` and `MakeComparingQuests`.
    void Describe(Engine::Fields& fields) override;

    /// Takes the snapshot and follows the playing character.
    void Setup();
    void Desetup();
    void MakeComparingQuests();
    /// None when the quest is not in the game data.
    std::optional<QuestRecord> MakeRecord(const CharacterQuest& characterQuest) const;
    void OnQuestsOperation(Engine::ListOperation operation, int index);
    void OnNonEquipItemsOperation(Engine::ListOperation operation, int index);

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Whether a task's change from what was last seen is worth a note.
    static bool IsNews(const QuestTaskProgress& progress, const QuestTaskRecord& task);
    bool IsShowingMessages() const;
    void ShowMessage(const Engine::Node* prefab, const std::string& text) const;
    void CompareRecord(int index);
    /// Announces the kill and talk tasks that moved on, and remembers them.
    void CompareTasks(const CharacterQuest& characterQuest, QuestRecord& record);
    void CompareCollectTasks(bool announces);

    float _awakenTime = 0.0f;
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
