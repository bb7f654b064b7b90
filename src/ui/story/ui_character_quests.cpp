/*
 * Builds a list of the playing character's quests and keeps one of them selected, with its details
 * in a dialog. The list is rebuilt whole by UpdateData, whether the cause is enabling, a changed
 * switch or a quest operation on the followed entity. Each rebuild filters the records, makes one
 * view per record and selects a quest again by its data id, as the selection held by the manager
 * is dropped at the start. Selecting and deselecting reach the dialog through the manager's
 * events, which OnEnable connects before its first rebuild.
 */
#include "ui/story/ui_character_quests.hpp"

#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/quests/quest.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

namespace Fenwyr {

std::vector<CharacterQuest> UICharacterQuestsUtils::GetFilteredList(std::span<const CharacterQuest> list,
                                                                    bool showOnlyTrackingQuests,
                                                                    bool showAllWhenNoTrackedQuests,
                                                                    bool hideCompleteQuest,
                                                                    std::vector<std::string>& filterCategories) {
    // Both sides of the comparison below are trimmed and lower-cased, so a filter of " Main "
    // matches a quest's "main". The caller's strings are changed, and doing so again on the next
    // call alters nothing further.
    for (std::string& category : filterCategories) {
        category = Engine::Text::ToLower(Engine::Text::Trim(category));
    }
    const auto isKnown = [](const CharacterQuest& record) {
        return GameInstance::Quests.ValueOr(record.dataId) != nullptr;
    };
    // Looks at the whole list, before the category and completion filters, so a tracked record
    // that those drop still counts as tracked. Records without a quest in the game data don't
    // count.
    const bool anyTracked = showOnlyTrackingQuests && std::ranges::any_of(list, [&](const CharacterQuest& record) {
                                return record.isTracking && isKnown(record);
                            });
    std::vector<CharacterQuest> kept;
    for (const CharacterQuest& record : list) {
        const Quest* quest = GameInstance::Quests.ValueOr(record.dataId);
        if (!quest) {
            continue;
        }
        if (!filterCategories.empty() &&
            std::ranges::find(filterCategories, Engine::Text::ToLower(Engine::Text::Trim(quest->category))) ==
                filterCategories.end()) {
            continue;
        }
        // With both tracking switches on, quest 7 tracked and quest 9 not, anyTracked is true and
        // 9 is dropped. With neither tracked, both pass. With showAllWhenNoTrackedQuests off,
        // untracked records are dropped in either case.
        if (showOnlyTrackingQuests && !record.isTracking && (!showAllWhenNoTrackedQuests || anyTracked)) {
            continue;
        }
        if (hideCompleteQuest && record.isComplete) {
            continue;
        }
        kept.push_back(record);
    }
    return kept;
}

namespace {

/// The quest that a list opened afresh shows: the tracked one under way that was taken last, else the last taken under
/// way, else the one finished last, whose words tell where the story goes on; 0 for none. A player who has just taken
/// a story quest beside a side quest taken earlier looks for the new one. Records stand in the order they were first
/// taken; a quest taken again keeps its place.
int FollowedQuestOf(std::span<const CharacterQuest> records) {
    const CharacterQuest* lastTracked = nullptr;
    const CharacterQuest* lastUnderWay = nullptr;
    const CharacterQuest* lastFinished = nullptr;
    for (const CharacterQuest& record : records) {
        // A finished record never counts as tracked or under way, even if its tracking flag is
        // still set. On equal completion times the later record in the list wins.
        if (record.isComplete) {
            if (!lastFinished || record.completeTime >= lastFinished->completeTime) {
                lastFinished = &record;
            }
            continue;
        }
        lastUnderWay = &record;
        if (record.isTracking) {
            lastTracked = &record;
        }
    }
    // For example, with 3 tracked, 5 untracked and 8 finished, the result is 3, though 5 was taken
    // later. Without tracking on 3 it is 5, and 8 is chosen only when nothing is under way.
    const CharacterQuest* followed = lastTracked ? lastTracked : lastUnderWay ? lastUnderWay : lastFinished;
    return followed ? followed->dataId : 0;
}

} // namespace

void UICharacterQuests::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, filterCategories, listEmptyObject, uiDialog, uiPrefab, uiContainer);
    fields.Add("hideCompleteQuest", _hideCompleteQuest);
    fields.Add("showOnlyTrackingQuests", _showOnlyTrackingQuests);
    fields.Add("showAllWhenNoTrackedQuests", _showAllWhenNoTrackedQuests);
    fields.Action("UpdateData", this, &UICharacterQuests::UpdateData);
    fields.Action("SetHideCompleteQuest", this, &UICharacterQuests::SetHideCompleteQuest);
    fields.Action("SetShowOnlyTrackingQuests", this, &UICharacterQuests::SetShowOnlyTrackingQuests);
    fields.Action("SetShowAllWhenNoTrackedQuests", this, &UICharacterQuests::SetShowAllWhenNoTrackedQuests);
}

// Setting the value already held does nothing, so the list and its selection stay untouched. The
// field is written first because UpdateData reads it.
void UICharacterQuests::SetSwitch(bool& field, bool value) {
    if (field != value) {
        field = value;
        UpdateData();
    }
}

void UICharacterQuests::SetHideCompleteQuest(bool value) {
    SetSwitch(_hideCompleteQuest, value);
}

void UICharacterQuests::SetShowOnlyTrackingQuests(bool value) {
    SetSwitch(_showOnlyTrackingQuests, value);
}

void UICharacterQuests::SetShowAllWhenNoTrackedQuests(bool value) {
    SetSwitch(_showAllWhenNoTrackedQuests, value);
}

UIList& UICharacterQuests::CacheList() const {
    return UIList::Of(*this, uiPrefab, uiContainer);
}

UICharacterQuestSelectionManager& UICharacterQuests::CacheSelectionManager() const {
    UICharacterQuestSelectionManager& manager = UICharacterQuestSelectionManager::Of(*this);
    manager.selectionMode = UISelectionMode::Toggle;
    return manager;
}

void UICharacterQuests::UpdateData() {
    UICharacterQuestSelectionManager& manager = CacheSelectionManager();
    // The id must be read before the deselection below, which would leave nothing to read it from.
    const UICharacterQuest* selected = manager.SelectedUI();
    const int selectedDataId = selected ? selected->Data().dataId : 0;
    manager.DeselectSelectedUI();
    manager.Clear();

    std::vector<CharacterQuest> records;
    if (const IPlayerCharacterData* player = GameInstance::PlayingCharacter()) {
        records =
            UICharacterQuestsUtils::GetFilteredList(player->Quests().Items(), _showOnlyTrackingQuests,
                                                    _showAllWhenNoTrackedQuests, _hideCompleteQuest, filterCategories);
    }
    UIList& list = CacheList();
    // Reached both without a playing character and when the filters drop every record. The earlier
    // selection isn't kept, so the next list with entries starts from the followed quest.
    if (records.empty()) {
        UI::SetVisible(uiDialog, false);
        list.HideAll();
        UI::SetActive(listEmptyObject, true);
        return;
    }
    UI::SetActive(listEmptyObject, false);
    ICharacterData* player = GameInstance::PlayingCharacter();
    // A list opened afresh shows the quest that the player follows and took last, or else the last finished, rather
    // than the first ever taken, which is mostly long finished.
    const int keptDataId = selectedDataId != 0 ? selectedDataId : FollowedQuestOf(records);
    UICharacterQuest* reselected = nullptr;
    list.GenerateViews<UICharacterQuest>(records, [&](int index, const CharacterQuest& record, UICharacterQuest& ui) {
        ui.Setup(record, player, index);
        manager.Add(&ui);
        if (keptDataId != 0 && record.dataId == keptDataId) {
            reselected = &ui;
        }
    });
    // Selection waits until all views are set up and added to the manager.
    if (reselected && !reselected->IsSelected()) {
        manager.Select(reselected);
    }
}

// The operation and index are ignored: one changed record can alter which others pass the tracking
// filter, so a single entry can't be updated alone.
void UICharacterQuests::OnQuestsOperation(ListOperation, int) {
    UpdateData();
}

void UICharacterQuests::OnSelect(UICharacterQuest& ui) {
    if (uiDialog) {
        uiDialog->selectionManager = &CacheSelectionManager();
        uiDialog->Setup(ui.Data(), GameInstance::PlayingCharacter(), ui.IndexOfData);
        uiDialog->Show();
    }
}

void UICharacterQuests::OnDeselect(UICharacterQuest&) {
    UI::SetVisible(uiDialog, false);
}

void UICharacterQuests::OnEnable() {
    UICharacterQuestSelectionManager& manager = CacheSelectionManager();
    manager.eventOnSelect.Add(this, &UICharacterQuests::OnSelect);
    manager.eventOnDeselect.Add(this, &UICharacterQuests::OnDeselect);
    UpdateData();
    _follower.Follow(GameInstance::PlayingCharacterEntity());
    _follower.Listen(&BasePlayerCharacterEntity::onQuestsOperation, this, &UICharacterQuests::OnQuestsOperation);
}

void UICharacterQuests::OnDisable() {
    // With the selection dropped, the next OnEnable finds no selected id and picks the followed
    // quest afresh.
    CacheSelectionManager().DeselectSelectedUI();
    _follower.Stop();
}

void UICharacterQuests::OnDestroy() {
    filterCategories.clear();
}

} // namespace Fenwyr
