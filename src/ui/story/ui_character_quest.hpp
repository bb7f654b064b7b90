#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "records/character/character_quest.hpp"
#include "ui/character/ui_data_for_character.hpp"
#include "ui/items/lists/ui_character_items.hpp"

#include <utility>
#include <vector>

namespace Fenwyr {

class Quest;
class UICharacterQuest;
class UICurrencyAmounts;
class UIQuestTask;

/// One quest of a character: its state, rewards and tasks, with buttons to hand it in, track it and find its NPC.
class UICharacterQuest final : public UIDataForCharacter<CharacterQuest> {
public:
    UILocaleKeySetting formatKeyTitleOnGoing = UIFormatKeys::UI_FORMAT_QUEST_TITLE_ON_GOING;
    UILocaleKeySetting formatKeyTitleTasksComplete = UIFormatKeys::UI_FORMAT_QUEST_TITLE_TASKS_COMPLETE;
    UILocaleKeySetting formatKeyTitleComplete = UIFormatKeys::UI_FORMAT_QUEST_TITLE_COMPLETE;
    UILocaleKeySetting formatKeyDescription = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyRewardExp = UIFormatKeys::UI_FORMAT_REWARD_EXP;
    UILocaleKeySetting formatKeyRewardGold = UIFormatKeys::UI_FORMAT_REWARD_GOLD;
    UILocaleKeySetting formatKeyRewardStatPoints = UIFormatKeys::UI_FORMAT_REWARD_STAT_POINTS;
    UILocaleKeySetting formatKeyRewardSkillPoints = UIFormatKeys::UI_FORMAT_REWARD_SKILL_POINTS;

    ImageRef questIcon;
    TextRef uiTextTitle;
    TextRef uiTextDescription;
    TextRef uiTextRewardExp;
    TextRef uiTextRewardGold;
    TextRef uiTextRewardStatPoints;
    TextRef uiTextRewardSkillPoints;
    Engine::Ref<UICharacterItem> uiRewardItemDialog;
    Engine::Ref<UICharacterItem> uiRewardItemPrefab;
    bool showRewardItemList = false;
    NodeRef uiRewardItemRoot;
    NodeRef uiRewardItemContainer;
    bool showSelectableRewardItemList = false;
    NodeRef uiSelectableRewardItemRoot;
    NodeRef uiSelectableRewardItemContainer;
    bool showRandomRewardItemList = false;
    NodeRef uiRandomRewardItemRoot;
    NodeRef uiRandomRewardItemContainer;
    bool showRewardCurrencies = false;
    Engine::Ref<UICurrencyAmounts> uiRewardCurrencies;
    bool showQuestTaskList = false;
    NodeRef uiQuestTaskRoot;
    Engine::Ref<UIQuestTask> uiQuestTaskPrefab;
    NodeRef uiQuestTaskContainer;
    ToggleRef toggleQuestTracking;
    // Each single object is an older form of its list, and moves into it.
    NodeRef questOnGoingStatusObject;
    NodeList questOnGoingStatusObjects;
    NodeRef questTasksCompleteStatusObject;
    NodeList questTasksCompleteStatusObjects;
    NodeRef questCompleteStatusObject;
    NodeList questCompleteStatusObjects;
    NodeRef questIsTrackingObject;
    NodeList questIsTrackingObjects;
    NodeRef questIsNotTrackingObject;
    NodeList questIsNotTrackingObjects;
    /// Raised when a way has been drawn, so that a window that stands over the world can step out of its sight.
    Engine::Event<> onWayShown;

    /// Lists the actions `CompleteQuest`, `OnToggleTracking` and `ShowNavigation`.
    void Describe(Engine::Fields& fields) override;

    /// Null when the quest is not in the game data.
    Quest* GetQuest() const { return Data().GetQuest(); }

    UIList& CacheRewardItemList() const;
    UIList& CacheSelectableRewardItemList() const;
    UIList& CacheRandomRewardItemList() const;
    UIList& CacheQuestTaskList() const;
    UICharacterItemSelectionManager& CacheRewardItemSelectionManager() const;

    /// Hands the quest in, when all its tasks are done.
    void CompleteQuest();
    /// Asks for the tracking to change; the toggle follows the record when it comes back.
    void OnToggleTracking(bool isOn);
    /// Draws the way to the nearest NPC that the quest leads to.
    void ShowNavigation();

    void OnRewardItemDialogHide();
    void OnSelectRewardItem(UICharacterItem& ui);
    void OnDeselectRewardItem(UICharacterItem& ui);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateUI() override;
    void UpdateData() override;
    void UpdateIcon(const Quest& quest);
    /// The title and the status objects of the quest's state, which a task done elsewhere (a skill raised, an item
    /// gathered) changes without a new record.
    void ShowState();
    void UpdateRewardLists(const Quest* quest);
    void UpdateStatusObjects(bool isComplete, bool isAllTasksDone) const;
    bool IsAllTasksDone(bool& hasCompleteAfterTalkedTask) const;

    mutable Engine::Ref<UIList> _cacheRewardItemList;
    mutable Engine::Ref<UIList> _cacheSelectableRewardItemList;
    mutable Engine::Ref<UIList> _cacheRandomRewardItemList;
    mutable Engine::Ref<UIList> _cacheQuestTaskList;
    mutable Engine::Ref<UICharacterItemSelectionManager> _cacheRewardItemSelectionManager;
    /// The entries of the selectable rewards, each with its place among the quest's choices.
    std::vector<std::pair<Engine::Ref<UICharacterItem>, int>> _selectableRewardEntries;
};

} // namespace Fenwyr
