/*
 * Tests item kinds against a set of flags. `Filters` asks `Filter` about each record, `Filter`
 * reads the kind from the record's definition, and `Includes` looks up that kind's flag.
 */
#include "gamedata/items/item_type_filter.hpp"

#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_enums.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

#include <algorithm>
#include <array>

namespace Fenwyr {

bool ItemTypeFilter::Includes(ItemType type) const {
    // In the order of `ItemType`.
    const std::array flags{includeJunk,           includeArmor, includeWeapon,   includeShield,
                           includePotion,         includeAmmo,  includeBuilding, includePet,
                           includeSocketEnhancer, includeMount, includeSkill};
    // The bound is tested before the lookup, so a kind without a flag gives false instead of
    // reading past the array. With 11 flags the last valid index is 10, and 11 is refused.
    return Engine::ToNumber(type) < flags.size() && flags[Engine::ToNumber(type)];
}

bool ItemTypeFilter::Filter(const CharacterItem& item) const {
    // Must stay ahead of the next step, which dereferences the item.
    if (IsEmptySlot(item)) {
        return false;
    }
    const BaseItem& definition = *item.GetItem();
    return Includes(definition.GetItemType());
}

std::vector<CharacterItem> ItemTypeFilter::Filters(std::span<const CharacterItem> items) const {
    std::vector<CharacterItem> accepted;
    // Accepted records are copied in their original order; the source is left unchanged.
    std::ranges::copy_if(items, std::back_inserter(accepted),
                         [this](const CharacterItem& item) { return Filter(item); });
    return accepted;
}

void ItemTypeFilter::Describe(Engine::Fields& fields) {
    // A new flag needs an entry here as well as its place in `Includes`.
    fields.Add("includeJunk", includeJunk);
    fields.Add("includeArmor", includeArmor);
    fields.Add("includeWeapon", includeWeapon);
    fields.Add("includeShield", includeShield);
    fields.Add("includePotion", includePotion);
    fields.Add("includeAmmo", includeAmmo);
    fields.Add("includeBuilding", includeBuilding);
    fields.Add("includePet", includePet);
    fields.Add("includeSocketEnhancer", includeSocketEnhancer);
    fields.Add("includeMount", includeMount);
    fields.Add("includeSkill", includeSkill);
}

} // namespace Fenwyr
