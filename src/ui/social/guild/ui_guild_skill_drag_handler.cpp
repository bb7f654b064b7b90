/*
 * Lets a guild skill be dragged either from the skill panel or from a hotkey slot. One of the two
 * SetupFor methods must run first: it sets the view and where the drag comes from, and CanDrag
 * refuses while the matching reference is null. A drag that starts at a hotkey and ends on nothing
 * can clear that slot.
 */
#include "ui/social/guild/ui_guild_skill_drag_handler.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/groups/ui_guild_skill.hpp"

namespace Fenwyr {

void UIGuildSkillDragHandler::Describe(Engine::Fields& fields) {
    UIDragHandler::Describe(fields);
    FENWYR_FIELDS(fields, requireDropArea, enableUnassignHotkeyAction);
}

UIGuildSkill* UIGuildSkillDragHandler::CacheUI() const {
    if (!_cacheUI) {
        _cacheUI = GetNode().FindComponent<UIGuildSkill>();
    }
    return _cacheUI.Get();
}

void UIGuildSkillDragHandler::SetupForSkills(UIGuildSkill* skill) {
    _uiSkill = skill;
    _location = SourceLocation::Skills;
}

void UIGuildSkillDragHandler::SetupForHotkey(UICharacterHotkey* hotkey) {
    _uiHotkey = hotkey;
    _location = SourceLocation::Hotkey;
}

bool UIGuildSkillDragHandler::CanDrag() const {
    switch (_location) {
    case SourceLocation::Skills:
        return _uiSkill;
    case SourceLocation::Hotkey:
        return _uiHotkey;
    default:
        return false;
    }
}

void UIGuildSkillDragHandler::OnStart() {
    UIDragHandler::OnStart();
    if (UIGuildSkill* view = CacheUI()) {
        rootTransform = &view->CacheRoot();
    }
}

void UIGuildSkillDragHandler::OnEndDrag(const Engine::PointerEvent& event) {
    const bool wasScrolling = IsScrolling() || IsOtherButton();
    // Both flags are read before the base call, which may reset the state of the drag.
    const bool wasDropped = IsDropped;
    UIDragHandler::OnEndDrag(event);
    // CanDrag has shown _uiHotkey to be set when the source is a hotkey, so it is used below
    // without another test.
    if (wasScrolling || wasDropped || !CanDrag() || requireDropArea || !enableUnassignHotkeyAction ||
        _location != SourceLocation::Hotkey) {
        return;
    }
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->UnAssignHotkey(_uiHotkey->HotkeyId());
    }
}

} // namespace Fenwyr
