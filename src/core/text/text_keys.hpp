#pragma once

#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/enum.hpp"

#include <cstdint>

namespace Fenwyr {

/// Labels of the genders.
FENWYR_ENUM(UIGenderKeys, std::uint8_t, UI_GENDER_MALE = 0, UI_GENDER_FEMALE = 1, UI_GENDER_UNSPECIFIED = 2, );

/// Labels of the item kinds.
FENWYR_ENUM(UIItemTypeKeys, std::uint8_t, UI_ITEM_TYPE_JUNK = 0, UI_ITEM_TYPE_SHIELD = 1, UI_ITEM_TYPE_CONSUMABLE = 2,
            UI_ITEM_TYPE_POTION = 3, UI_ITEM_TYPE_AMMO = 4, UI_ITEM_TYPE_BUILDING = 5, UI_ITEM_TYPE_PET = 6,
            UI_ITEM_TYPE_SOCKET_ENHANCER = 7, UI_ITEM_TYPE_MOUNT = 8, UI_ITEM_TYPE_SKILL = 9, );

/// Labels of the skill kinds.
FENWYR_ENUM(UISkillTypeKeys, std::uint8_t, UI_SKILL_TYPE_ACTIVE = 0, UI_SKILL_TYPE_PASSIVE = 1,
            UI_SKILL_TYPE_CRAFT_ITEM = 2, );

} // namespace Fenwyr
