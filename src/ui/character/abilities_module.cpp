/*
 * Hands the component types of the character screens to the engine's type registry in one straight
 * pass. Views go in first, as groups of template arguments with no name passed. The selection
 * managers follow one by one, each with its name spelled out as a string. Nothing is created or
 * kept here, so the only effect is what the registry records.
 */
#include "ui/character/abilities_module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "ui/character/hotkeys/hotkey_joysticks.hpp"
#include "ui/character/hotkeys/ui_character_hotkey_assigner.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"
#include "ui/character/looks/ui_body_parts.hpp"
#include "ui/character/looks/ui_insignia_editing.hpp"
#include "ui/character/pk/ui_pk_manager.hpp"
#include "ui/character/skills/ui_character_skill_drag_handler.hpp"
#include "ui/character/skills/ui_character_skills.hpp"
#include "ui/character/skills/ui_skill_requirement.hpp"
#include "ui/character/summons/ui_character_summons.hpp"
#include "ui/items/lists/ui_storage_items.hpp"

namespace Fenwyr {

// There is no guard against a second call, which would repeat every registration below.
void InstallUiCharacterAbilities() {
    using Engine::RegisterTypes;
    // A type listed here has to be complete at this point, which is why each group depends on the
    // headers included above.
    RegisterTypes<UICharacterSkill, UICharacterSkills, UICharacterSkillDragHandler, UISkillRequirement>();
    RegisterTypes<UICharacterHotkey, UICharacterHotkeys, UICharacterHotkeyAssigner, UICharacterHotkeyDropHandler,
                  UICharacterHotkeyJoystickEventHandler, UIStaticHotkeyJoystickEventHandler,
                  UITagHotkeyJoystickForAimming>();
    RegisterTypes<UICharacterSummon, UICharacterSummons, UIPkManager>();
    RegisterTypes<UIPlayerIcon, UIPlayerFrame, UIPlayerTitle, UIPlayerIconEditing, UIPlayerFrameEditing,
                  UIPlayerTitleEditing>();
    RegisterTypes<UIBodyPartModelOption, UIBodyPartColorOption, UIBlendshapeOption, UIBodyPartManager,
                  UIBlendshapeManager>();
    RegisterTypes<UIStorageItems, UICampfireItems, UIStorageDropHandler>();

    using Engine::RegisterType;
    // From here on the name is passed by hand. The compiler checks the template argument but not
    // the string, so renaming a type leaves its string as it was, and a mistyped string still
    // builds.
    RegisterType<UICharacterSkillSelectionManager>("UICharacterSkillSelectionManager");
    RegisterType<UICharacterHotkeySelectionManager>("UICharacterHotkeySelectionManager");
    RegisterType<UICharacterSummonSelectionManager>("UICharacterSummonSelectionManager");
    RegisterType<UIPlayerIconSelectionManager>("UIPlayerIconSelectionManager");
    RegisterType<UIPlayerFrameSelectionManager>("UIPlayerFrameSelectionManager");
    RegisterType<UIPlayerTitleSelectionManager>("UIPlayerTitleSelectionManager");
    RegisterType<UIBodyPartModelListSelectionManager>("UIBodyPartModelListSelectionManager");
    RegisterType<UIBodyPartColorListSelectionManager>("UIBodyPartColorListSelectionManager");
    RegisterType<UIBlendshapeListSelectionManager>("UIBlendshapeListSelectionManager");
}

} // namespace Fenwyr
