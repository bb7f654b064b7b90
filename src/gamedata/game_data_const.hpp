#pragma once

namespace Fenwyr {

/// The ids and titles of the definitions that the game makes for itself.
namespace GameDataConst {

inline constexpr char EQUIP_POSITION_RIGHT_HAND[] = "<RIGHT_HAND>";
inline constexpr char EQUIP_POSITION_LEFT_HAND[] = "<LEFT_HAND>";
inline constexpr char DEFAULT_DAMAGE_ID[] = "<DEFAULT_DAMAGE>";
inline constexpr char DEFAULT_DAMAGE_TITLE[] = "Physical";
inline constexpr char DEFAULT_WEAPON_ID[] = "<DEFAULT_WEAPON>";
inline constexpr char DEFAULT_WEAPON_TITLE[] = "Default Weapon";
inline constexpr char UNKNOW_ARMOR_TYPE_ID[] = "<UNKNOW_ARMOR>";
inline constexpr char UNKNOW_ARMOR_TYPE_TITLE[] = "Unknow Armor";
inline constexpr char UNKNOW_WEAPON_TYPE_ID[] = "<UNKNOW_WEAPON>";
inline constexpr char UNKNOW_WEAPON_TYPE_TITLE[] = "Unknow Weapon";

} // namespace GameDataConst

} // namespace Fenwyr
