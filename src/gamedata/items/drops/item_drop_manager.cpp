#include "gamedata/items/drops/item_drop_manager.hpp"

#include "core/generic_utils.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/related_data.hpp"

#include <algorithm>
#include <utility>

namespace Fenwyr {
namespace {

bool IsInEffect(const ItemDropTable& table) {
    if (table.eventType == EVENT_TYPE::NONE || table.startOnStart) {
        return true;
    }
    const std::optional<std::int64_t> now = GameAccess::ServerTimestamp();
    // Events start and end by the local calendar, so their drops must too.
    return table.autoStart && now && Engine::Clock::ToLocal(*now / 1000).weekday == Engine::ToNumber(table.dayOfWeek);
}

bool CanDrop(const ItemDrop& drop) {
    return drop.item && drop.maxAmount >= 1 && drop.dropRate > 0.0f;
}

} // namespace

const std::vector<ItemRandomByWeightTable*>& ItemDropManager::CacheItemRandomByWeightTables() {
    if (!_cacheTables) {
        std::erase(_cacheTables.emplace(itemRandomByWeightTables), nullptr);
    }
    return *_cacheTables;
}

const std::vector<ItemDrop>& ItemDropManager::CacheRandomItems() {
    if (!_cacheRandomItems) {
        UpdateDropItems();
    }
    return *_cacheRandomItems;
}

void ItemDropManager::UpdateDropItems() {
    std::vector<ItemDrop>& merged = _cacheRandomItems.emplace(randomItems);
    for (const ItemDropTable* table : itemDropTables) {
        if (table && IsInEffect(*table)) {
            merged.insert(merged.end(), table->randomItems.begin(), table->randomItems.end());
        }
    }
    std::erase_if(merged, [](const ItemDrop& drop) { return !CanDrop(drop); });
    std::ranges::stable_sort(merged, std::greater{}, &ItemDrop::dropRate);
    const auto firstUncertain = std::ranges::find_if(merged, [](const ItemDrop& drop) { return drop.dropRate < 1.0f; });
    _certainDrops.assign(merged.begin(), firstUncertain);
    _uncertainDrops.assign(firstUncertain, merged.end());
}

void ItemDropManager::RandomItems(const OnDropItemDelegate& onRandomItem, float rate) {
    CacheRandomItems();
    CacheItemRandomByWeightTables();
    const BaseMapInfo* map = GameAccess::CurrentMapInfo();
    int count = 0;
    const auto give = [&](const ItemDrop& drop) {
        if (!map || !map->ExcludeItemFromDropping(drop.item)) {
            const int level = drop.GetRandomedLevel();
            onRandomItem(drop.item, level, drop.GetRandomedAmount());
            ++count;
        }
    };

    GenericUtils::Shuffle(_certainDrops);
    for (const ItemDrop& drop : _certainDrops) {
        if (count < maxDropItems) {
            give(drop);
        }
    }
    GenericUtils::Shuffle(_uncertainDrops);
    for (const ItemDrop& drop : _uncertainDrops) {
        if (count < maxDropItems && Engine::Random::Value() <= drop.dropRate * rate) {
            give(drop);
        }
    }
    GenericUtils::Shuffle(*_cacheTables);
    for (const ItemRandomByWeightTable* table : *_cacheTables) {
        if (count < maxDropItems && Engine::Random::Value() <= table->dropRate) {
            table->RandomItem(onRandomItem);
            ++count;
        }
    }
}

void ItemDropManager::PrepareRelatesData() {
    RelatedData::Register(CacheRandomItems());
    // An event that is not running today still needs its items known on the day that it does.
    for (const ItemDropTable* table : itemDropTables) {
        if (table) {
            RelatedData::Register(table->randomItems);
        }
    }
    RelatedData::Register(itemRandomByWeightTables);
}

bool ItemDropManager::TakeOlderMaxDropItems(std::uint8_t& olderMaxDropItems) {
    const std::uint8_t older = std::exchange(olderMaxDropItems, 0);
    if (older == 0 || maxDropItems != ItemDropManager().maxDropItems) {
        return false;
    }
    maxDropItems = older;
    return true;
}

void ItemDropManager::Describe(Engine::Fields& fields) {
    fields.Add("randomItems", randomItems);
    fields.Add("itemDropTables", itemDropTables);
    fields.Add("itemRandomByWeightTables", itemRandomByWeightTables);
    fields.Add("maxDropItems", maxDropItems);
}

} // namespace Fenwyr
