#pragma once

#include "gamedata/items/drops/item_drop.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class ItemDropTable;
class ItemRandomByWeightTable;

/// Rolls what a monster or chest drops, from its own list, the running events' lists and weighted tables.
class ItemDropManager {
public:
    std::vector<ItemDrop> randomItems;
    std::vector<ItemDropTable*> itemDropTables;
    std::vector<ItemRandomByWeightTable*> itemRandomByWeightTables;
    std::uint8_t maxDropItems = 5;

    const std::vector<ItemRandomByWeightTable*>& CacheItemRandomByWeightTables();
    /// The own and today's event drops, likeliest first.
    const std::vector<ItemDrop>& CacheRandomItems();
    /// Merges the lists anew; called whenever an event starts or ends.
    void UpdateDropItems();
    /// Certain drops come first, then chance drops scaled by `rate`, then the tables, up to `maxDropItems`.
    void RandomItems(const OnDropItemDelegate& onRandomItem, float rate = 1.0f);
    void PrepareRelatesData();
    void Describe(Engine::Fields& fields);
    /// Moves an older drop cap in and sets it to 0. That cap has its default wherever nobody wrote it, so it takes the
    /// place only of a cap of this roller's that is still at its own default; answers whether it did.
    bool TakeOlderMaxDropItems(std::uint8_t& olderMaxDropItems);

private:
    std::optional<std::vector<ItemRandomByWeightTable*>> _cacheTables;
    std::optional<std::vector<ItemDrop>> _cacheRandomItems;
    std::vector<ItemDrop> _certainDrops;
    std::vector<ItemDrop> _uncertainDrops;
};

} // namespace Fenwyr
