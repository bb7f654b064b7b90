/*
 * Names the fixed choices shared by item definitions: their kind, time units, socket types, how
 * weapons are held and how they fire.
 */
#pragma once

#include "engine/base/objects/enum.hpp"
#include "gamedata/skills/skill.hpp"

#include <cstdint>

namespace Fenwyr {

/// The kind that an item reports. Experience potions and warp scrolls are potions too.
FENWYR_ENUM(ItemType, std::uint8_t, Junk, Armor, Weapon, Shield, Potion, Ammo, Building, Pet, SocketEnhancer, Mount,
            Skill);
FENWYR_ENUM(ETimeUnits, int, Seconds, Minutes, Hours, Days);
// None comes first and is also what a new Item starts with.
FENWYR_ENUM(SocketEnhancerType, std::uint8_t, None, Weapon, Armor, Amethyst, Copper, Crystal, Ebony, Emerald, Fossil,
            Garnet, Gold, Heaven, Jade, Pearl, Ruby, Sapphire, Silver, Soul, White, Bonus, Belt);
// GetEquipType falls back to MainHandOnly when there is no weapon type to ask.
FENWYR_ENUM(WeaponItemEquipType, std::uint8_t, MainHandOnly, DualWieldable, TwoHand, OffHandOnly);
FENWYR_ENUM(DualWieldRestriction, std::uint8_t, None, MainHandRestricted, OffHandRestricted);
FENWYR_ENUM(FireType, std::uint8_t, SingleFire, Automatic, FireOnRelease);

} // namespace Fenwyr
