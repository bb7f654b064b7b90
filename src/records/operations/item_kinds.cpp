/*
 * Orders inventory records and tells which kind a MinimalItem is. Compare has SortKeyOf turn both
 * records into a tuple of type weight, family id and level, then lets tuple comparison decide. The
 * kind tests stand apart from that path and look at the item's stored type number.
 */
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/storage/minimal_item.hpp"

#include <algorithm>
#include <array>
#include <tuple>

namespace Fenwyr {
namespace {

using Kind = ItemType;

// The position in this array is the sort weight, from 0 for Junk to 10 for Armor, so moving an
// entry changes the sort order.
constexpr std::array kLightestFirst{Kind::Junk,   Kind::Ammo,   Kind::Potion,         Kind::Building,
                                    Kind::Mount,  Kind::Pet,    Kind::SocketEnhancer, Kind::Skill,
                                    Kind::Shield, Kind::Weapon, Kind::Armor};

int GetItemTypeWeight(Kind type) {
    // A type missing from the list gets 0 and so sorts level with Junk.
    const auto found = std::ranges::find(kLightestFirst, type);
    return found == kLightestFirst.end() ? 0 : static_cast<int>(found - kLightestFirst.begin());
}

/// The id of the item's armour, weapon or ammunition type.
std::string_view FamilyOf(BaseItem& item) {
    const BaseGameData* family = nullptr;
    if (const IArmorItem* armor = AsArmor(&item)) {
        family = armor->GetArmorType();
    } else if (const IWeaponItem* weapon = AsWeapon(&item)) {
        family = weapon->GetWeaponType();
    } else if (const IAmmoItem* ammo = AsAmmo(&item)) {
        family = ammo->GetAmmoType();
    }
    return family ? std::string_view(family->Id()) : std::string_view();
}

std::tuple<int, std::string_view, int> SortKeyOf(const CharacterItem& record) {
    // Real weights start at 0, so -1 puts empty slots in front.
    if (IsEmptySlot(record)) {
        return {-1, {}, 0};
    }
    BaseItem& item = *record.GetItem();
    return {GetItemTypeWeight(item.GetItemType()), FamilyOf(item), record.level};
}

} // namespace

// A Potion (2) against a Shield (8) gives -1, and two weapons of one type at levels 5 and 3 give
// 1. Records that tie on the whole key give 0 even if they hold different items.
int CharacterItemSort::Compare(const CharacterItem& x, const CharacterItem& y) {
    const std::strong_ordering order = SortKeyOf(x) <=> SortKeyOf(y);
    if (std::is_eq(order)) {
        return 0;
    }
    return std::is_lt(order) ? -1 : 1;
}

// Inside this class the name ItemType means the numeric member, which hides the enum, so the enum
// is reached through Kind.
bool MinimalItem::IsJunk() const {
    return ItemType == Engine::ToNumber(Kind::Junk);
}

bool MinimalItem::IsArmor() const {
    return ItemType == Engine::ToNumber(Kind::Armor);
}

bool MinimalItem::IsWeapon() const {
    return ItemType == Engine::ToNumber(Kind::Weapon);
}

bool MinimalItem::IsShield() const {
    return ItemType == Engine::ToNumber(Kind::Shield);
}

bool MinimalItem::IsPotion() const {
    return ItemType == Engine::ToNumber(Kind::Potion);
}

bool MinimalItem::IsAmmo() const {
    return ItemType == Engine::ToNumber(Kind::Ammo);
}

bool MinimalItem::IsBuilding() const {
    return ItemType == Engine::ToNumber(Kind::Building);
}

bool MinimalItem::IsPet() const {
    return ItemType == Engine::ToNumber(Kind::Pet);
}

bool MinimalItem::IsSocketEnhancer() const {
    return ItemType == Engine::ToNumber(Kind::SocketEnhancer);
}

bool MinimalItem::IsMount() const {
    return ItemType == Engine::ToNumber(Kind::Mount);
}

bool MinimalItem::IsSkill() const {
    return ItemType == Engine::ToNumber(Kind::Skill);
}

} // namespace Fenwyr
