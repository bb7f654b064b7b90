#pragma once

#include "engine/base/objects/follower.hpp"
#include "engine/base/objects/record_list.hpp"
#include "records/character/character_quest.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/story/ui_character_quest.hpp"

#include <span>
#include <string>
#include <vector>

namespace Fenwyr {

class BasePlayerCharacterEntity;

using UICharacterQuestSelectionManager = UISelectionManager<CharacterQuest, UICharacterQuest>;

namespace UICharacterQuestsUtils {

/// The records that a quest list shows, in their order. The categories are trimmed and lower-cased in place.
std::vector<CharacterQuest> GetFilteredList(std::span<const CharacterQuest> list, bool showOnlyTrackingQuests,
                                            bool showAllWhenNoTrackedQuests, bool hideCompleteQuest,
                                            std::vector<std::string>& filterCategories);

} // namespace UICharacterQuestsUtils

/// The playing character's quests, as a journal or as the tracker of followed quests.
class UICharacterQuests final : public UIBase {
public:
    /// Empty lets every category through.
    std::vector<std::string> filterCategories;
    NodeRef listEmptyObject;
    Engine::Ref<UICharacterQuest> uiDialog;
    Engine::Ref<UICharacterQuest> uiPrefab;
    NodeRef uiContainer;

    /// Lists the actions `UpdateData` and the three switches' setters.
    void Describe(Engine::Fields& fields) override;

    bool HideCompleteQuest() const { return _hideCompleteQuest; }
    bool ShowOnlyTrackingQuests() const { return _showOnlyTrackingQuests; }
    bool ShowAllWhenNoTrackedQuests() const { return _showAllWhenNoTrackedQuests; }
    // A change rebuilds the list.
    void SetHideCompleteQuest(bool value);
    void SetShowOnlyTrackingQuests(bool value);
    void SetShowAllWhenNoTrackedQuests(bool value);

    UIList& CacheList() const;
    UICharacterQuestSelectionManager& CacheSelectionManager() const;

    void UpdateData();
    void OnQuestsOperation(Engine::ListOperation operation, int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSelect(UICharacterQuest& ui);
    void OnDeselect(UICharacterQuest& ui);
    void SetSwitch(bool& field, bool value);

    bool _hideCompleteQuest = false;
    bool _showOnlyTrackingQuests = false;
    bool _showAllWhenNoTrackedQuests = false;
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
