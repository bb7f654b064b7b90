/*
 * Turns a character's skills into rows and handles dragging them. Every overload of UpdateData
 * leaves a map from skill to shown level in _loadedList and then runs GenerateList, which filters
 * that map and gives each row both the learnt and the shown level. While the list is enabled and
 * meant for the playing character, a follower calls back after each recache and the same path runs
 * again. Rows with a drag handler are bound to it during the rebuild; the handler serves hotkey
 * slots too, where a drag that ends on no target can clear the slot.
 */
#include "ui/character/skills/ui_character_skills.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/extensions/stat_extensions.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/character/skills/ui_character_skill_drag_handler.hpp"
#include "ui/items/workshop/ui_categories.hpp"

#include <algorithm>

namespace Fenwyr {

namespace UICharacterSkillsUtils {

// A skill has to pass both filters, and an entry without a skill is dropped. The categories are
// normalised before the loop because the comparison expects them in that form, so the caller's
// vector is changed.
SkillLevelMap GetFilteredList(const SkillLevelMap& list, std::vector<std::string>& filterCategories,
                              std::span<const SkillType> filterSkillTypes) {
    UI::NormaliseCategories(filterCategories);
    SkillLevelMap result;
    for (const auto& [skill, level] : list) {
        if (!skill || !UI::IsInCategories(filterCategories, skill->category)) {
            continue;
        }
        // The test for an empty filter has to come first: a search in an empty span ends at end(),
        // which would drop every skill.
        if (!filterSkillTypes.empty() &&
            std::ranges::find(filterSkillTypes, skill->GetSkillType()) == filterSkillTypes.end()) {
            continue;
        }
        result[skill] = level;
    }
    return result;
}

} // namespace UICharacterSkillsUtils

void UICharacterSkills::Describe(Engine::Fields& fields) {
    UICharacterListView::Describe(fields);
    FENWYR_FIELDS(fields, filterCategories, filterSkillTypes);
    fields.Add("notForOwningCharacter", _notForOwningCharacter);
    fields.Action("GenerateList", this, &UICharacterSkills::GenerateList);
}

// Registering again at once makes the change count for a list that is already enabled. The rows on
// screen stay until the next update.
void UICharacterSkills::SetNotForOwningCharacter(bool value) {
    _notForOwningCharacter = value;
    RegisterOwningCharacterEvents();
}

void UICharacterSkills::UpdateData(ICharacterData* character) {
    _character = character;
    _loadedList.clear();
    // Without a character or its database the map stays empty, and GenerateList still runs, so
    // rows of the previous character do not linger. The callback must have filled the map by the
    // time GetAllStats returns, since the rows are built straight after.
    if (character && GetDatabase(*character)) {
        GetAllStats(*character, true, false, true,
                    {.onGetSkills = [this](SkillLevelMap levels) { _loadedList = std::move(levels); }});
    }
    GenerateList();
}

void UICharacterSkills::UpdateData(ICharacterData* character, SkillLevelMap skills) {
    _character = character;
    _loadedList = std::move(skills);
    GenerateList();
}

void UICharacterSkills::UpdateData(ICharacterData* character, const Engine::OrderedMap<int, int>& levelsByDataId) {
    SkillLevelMap skills;
    for (const auto& [dataId, level] : levelsByDataId) {
        // Ids that the game does not know are left out, as a row needs the skill itself.
        if (BaseSkill* skill = GameInstance::Skills.ValueOr(dataId)) {
            skills[skill] = level;
        }
    }
    UpdateData(character, std::move(skills));
}

void UICharacterSkills::UpdateData(ICharacterData* character, std::span<const SkillLevel> skillLevels) {
    SkillLevelMap skills;
    for (const SkillLevel& entry : skillLevels) {
        if (entry.skill) {
            // A skill that is listed twice keeps its last level, not the sum: levels 2 and then 3
            // give 3.
            skills[entry.skill] = entry.level;
        }
    }
    UpdateData(character, std::move(skills));
}

void UICharacterSkills::GenerateList() {
    // The selection is noted by data id before the rebuild replaces what the rows show. Matching
    // by id alone keeps a skill selected when its level has changed.
    const std::optional<UICharacterSkillData> selected = SelectedData();
    const int selectedDataId = selected ? selected->characterSkill.dataId : 0;
    ICharacterData* character = Character();
    const SkillLevelMap filtered =
        character ? UICharacterSkillsUtils::GetFilteredList(_loadedList, filterCategories, filterSkillTypes)
                  : SkillLevelMap{};
    if (filtered.empty()) {
        UI::SetVisible(uiDialog.Get(), false);
    }
    Rebuild(filtered, [&](int, const auto& pair, UICharacterSkill& entry) {
        const auto& [skill, level] = pair;
        // This runs only for entries of the filtered map, which is empty without a character, so
        // the pointer is set here. A negative index means not learnt and gives level 0. With 3
        // levels learnt and 2 from equipment, the record carries 3 and the row shows 5.
        const int learntIndex = IndexOfSkill(*character, skill->DataId());
        const int learntLevel = learntIndex >= 0 ? character->Skills()[learntIndex].level : 0;
        entry.Setup(UICharacterSkillData(CharacterSkill::Create(*skill, learntLevel), level), character, learntIndex);
        if (auto* dragHandler = entry.GetNode().FindInChildren<UICharacterSkillDragHandler>()) {
            dragHandler->SetupForSkills(entry);
        }
        return skill->DataId() == selectedDataId;
    });
}

void UICharacterSkills::UpdateOwningCharacterData() {
    if (!_notForOwningCharacter) {
        if (IPlayerCharacterData* playing = GameInstance::PlayingCharacter()) {
            UpdateData(playing);
        }
    }
}

void UICharacterSkills::RegisterOwningCharacterEvents() {
    _follower.Follow(_notForOwningCharacter ? nullptr : GameInstance::PlayingCharacterEntity());
    _follower.Listen(&BasePlayerCharacterEntity::onRecached, this, &UICharacterSkills::UpdateOwningCharacterData);
}

void UICharacterSkills::OnEnable() {
    UICharacterListView::OnEnable();
    // Changes made while the list was disabled were missed, because OnDisable stops the follower,
    // so the list is loaded afresh before it listens again.
    UpdateOwningCharacterData();
    RegisterOwningCharacterEvents();
}

void UICharacterSkills::OnDisable() {
    UICharacterListView::OnDisable();
    CacheSelectionManager().DeselectSelectedUI();
    _follower.Stop();
}

void UICharacterSkillDragHandler::Describe(Engine::Fields& fields) {
    UIDragHandler::Describe(fields);
    FENWYR_FIELDS(fields, requireDropArea, enableUnassignHotkeyAction);
}

UICharacterHotkey* UICharacterSkillDragHandler::UIHotkey() const {
    return _uiHotkey.Get();
}

UICharacterSkill* UICharacterSkillDragHandler::CacheUI() const {
    if (UICharacterSkill* own = GetNode().FindComponent<UICharacterSkill>()) {
        return own;
    }
    return GetNode().FindInParents<UICharacterSkill>();
}

void UICharacterSkillDragHandler::SetupForSkills(UICharacterSkill& ui) {
    _location = SourceLocation::Skills;
    _uiSkill = &ui;
    // The whole view moves while it is carried.
    rootTransform = &ui.CacheRoot();
}

void UICharacterSkillDragHandler::SetupForHotkey(UICharacterHotkey& ui) {
    _location = SourceLocation::Hotkey;
    _uiHotkey = &ui;
    // Only a slot that has a skill view gets a new root to move; otherwise the root stays as it
    // was.
    if (UICharacterSkill* view = CacheUI()) {
        rootTransform = &view->CacheRoot();
    }
}

// Only the reference that belongs to the current location counts, so one left from an earlier
// setup for the other location has no say.
bool UICharacterSkillDragHandler::CanDrag() const {
    switch (_location) {
    case SourceLocation::Skills:
        return _uiSkill.Get() != nullptr;
    case SourceLocation::Hotkey:
        return _uiHotkey.Get() != nullptr;
    }
    return false;
}

void UICharacterSkillDragHandler::OnEndDrag(const Engine::PointerEvent& event) {
    // Read before the base class ends the drag, so that it describes the drag itself whatever that
    // call resets. IsDropped is read after the call.
    const bool wasScrolling = IsScrolling() || IsOtherButton();
    UIDragHandler::OnEndDrag(event);
    // Only a drag out of a slot that was neither scrolling nor taken by a target goes on to clear
    // it. CanDrag together with the location check also ensures that _uiHotkey is set below.
    if (wasScrolling || IsDropped || !CanDrag() || requireDropArea || !enableUnassignHotkeyAction ||
        _location != SourceLocation::Hotkey) {
        return;
    }
    if (BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity()) {
        entity->UnAssignHotkey(_uiHotkey->HotkeyId());
    }
}

} // namespace Fenwyr
