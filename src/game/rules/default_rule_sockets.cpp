/*
 * Reads the enhancers and random bonuses in an item's sockets and draws new bonuses. Both kinds
 * share one socket list and are told apart by enhancer type. The drawing methods start from
 * GetBonusList and use DrawFreeCategory so that a new bonus does not repeat a taken category. They
 * return the result and leave the item unchanged, so storing it is up to the caller.
 */
#include "engine/base/math/random.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/item_extensions.hpp"

namespace Fenwyr {
namespace {

const ItemRandomByWeightTable* BonusTableOf(const CharacterItem& characterItem) {
    const IEquipmentItem* equipment = characterItem.GetEquipmentItem();
    return equipment ? equipment->RandomBonus() : nullptr;
}

/// The enhancers of the wanted types in the first `positionCount` sockets.
template <typename Test>
std::vector<ISocketEnhancerItem*> FindEnhancers(const CharacterItem& characterItem, int positionCount, Test isWanted) {
    std::vector<ISocketEnhancerItem*> enhancers;
    // Both bounds are needed: the count may exceed the sockets the item has. Ids that lead to no
    // enhancer are skipped, so an index in the result is not a socket position.
    for (int position = 0; position < positionCount && position < std::ssize(characterItem.sockets); ++position) {
        ISocketEnhancerItem* enhancer = AsSocketEnhancer(GameInstance::Items.ValueOr(characterItem.sockets[position]));
        if (enhancer && isWanted(enhancer->GetSocketEnhancerType())) {
            enhancers.push_back(enhancer);
        }
    }
    return enhancers;
}

std::vector<BaseItem*> DefinitionsOf(const std::vector<ISocketEnhancerItem*>& enhancers) {
    std::vector<BaseItem*> definitions;
    definitions.reserve(enhancers.size());
    for (ISocketEnhancerItem* enhancer : enhancers) {
        definitions.push_back(&enhancer->Definition());
    }
    return definitions;
}

/// Null when every entry has the category of one of `taken`.
BaseItem* DrawFreeCategory(const ItemRandomByWeightTable& table, const std::vector<BaseItem*>& taken) {
    // Works on a copy, because the erasing below must not shrink the table's own list.
    std::vector<ItemRandomByWeight> entries = table.CacheRandomItems();
    for (const BaseItem* bonus : taken) {
        std::erase_if(entries,
                      [bonus](const ItemRandomByWeight& entry) { return entry.item->category == bonus->category; });
    }
    const ItemRandomByWeight* drawn = PickByWeight(entries);
    // The item pointer is copied out here, before the local entries that `drawn` points into are
    // destroyed.
    return drawn ? drawn->item : nullptr;
}

} // namespace

std::vector<ISocketEnhancerItem*> DefaultGameplayRule::GetSocketList(const CharacterItem& characterItem) const {
    // The largest int as the count leaves the number of sockets as the only bound.
    return FindEnhancers(characterItem, std::numeric_limits<int>::max(), [](SocketEnhancerType type) {
        return type != SocketEnhancerType::None && type != SocketEnhancerType::Bonus;
    });
}

std::vector<ISocketEnhancerItem*> DefaultGameplayRule::GetBonusList(const CharacterItem& characterItem) const {
    const ItemRandomByWeightTable* table = BonusTableOf(characterItem);
    // Bonuses are looked for only in the first `maxBonus` sockets. An item without a table gets a
    // count of 0 and so an empty list.
    return FindEnhancers(characterItem, table ? table->maxBonus : 0,
                         [](SocketEnhancerType type) { return type == SocketEnhancerType::Bonus; });
}

int DefaultGameplayRule::AddBonus(const CharacterItem& characterItem) const {
    const ItemRandomByWeightTable* table = BonusTableOf(characterItem);
    const std::vector<BaseItem*> bonuses = DefinitionsOf(GetBonusList(characterItem));
    // Returns 0 for no bonus in three cases: no table, a full set, or no free category left.
    if (!table || std::ssize(bonuses) >= table->maxBonus) {
        return 0;
    }
    const BaseItem* drawn = DrawFreeCategory(*table, bonuses);
    return drawn ? drawn->DataId() : 0;
}

std::vector<BaseItem*> DefaultGameplayRule::ChangeBonus(const CharacterItem& characterItem, bool changeOneBonus) const {
    const ItemRandomByWeightTable* table = BonusTableOf(characterItem);
    std::vector<BaseItem*> bonuses = DefinitionsOf(GetBonusList(characterItem));
    if (!table || bonuses.empty()) {
        return {};
    }
    if (changeOneBonus) {
        const int index = Engine::Random::Range(0, static_cast<int>(bonuses.size()));
        // The bonus to be replaced still counts as taken, so its category cannot be drawn again.
        // If nothing is free, the list goes back as it was.
        if (BaseItem* drawn = DrawFreeCategory(*table, bonuses)) {
            bonuses[index] = drawn;
        }
        return bonuses;
    }
    std::vector<BaseItem*> changed;
    while (changed.size() < bonuses.size()) {
        // Only the new draws count as taken here, so an old bonus may come back.
        BaseItem* drawn = DrawFreeCategory(*table, changed);
        if (!drawn) {
            // All or nothing: with three bonuses and a table of two categories, the third draw
            // finds none and the old three are returned.
            return bonuses;
        }
        changed.push_back(drawn);
    }
    return changed;
}

} // namespace Fenwyr
