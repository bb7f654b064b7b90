/*
 * Holds one switch for each item kind and offers tests of a kind, a record or a whole list against
 * them.
 */
#pragma once

#include "gamedata/items/item_enums.hpp"
#include "records/character/character_item.hpp"

#include <span>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// An authored set of item kinds.
struct ItemTypeFilter {
    // With every flag off by default, a fresh filter accepts nothing until a kind is switched on.
    bool includeJunk = false;
    bool includeArmor = false;
    bool includeWeapon = false;
    bool includeShield = false;
    bool includePotion = false;
    bool includeAmmo = false;
    bool includeBuilding = false;
    bool includePet = false;
    bool includeSocketEnhancer = false;
    bool includeMount = false;
    bool includeSkill = false;

    bool Includes(ItemType type) const;
    /// False for an empty slot.
    bool Filter(const CharacterItem& item) const;
    // Returns copies, so editing them does not change `items`.
    std::vector<CharacterItem> Filters(std::span<const CharacterItem> items) const;
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
