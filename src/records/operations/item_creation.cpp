/*
 * Creates item records with a unique id and, unless the caller supplies sockets, fills in
 * durability, lock time, sockets, random bonuses and expiry from the item's data. Equipment goes
 * through SetUpEquipment, which sizes the sockets before DrawBonuses writes into them.
 */
#include "core/generic_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "records/character/character_item.hpp"

#include <algorithm>
#include <array>

namespace Fenwyr {
namespace {

/// How many bonuses the rolls up to `highestRoll` give.
struct BonusOdds {
    int highestRoll;
    int whenFixedAtCreation;
    int otherwise;
};

// Rows must stay sorted by highestRoll, because the lookup is a binary search.
constexpr BonusOdds kBonusOdds[] = {{49, 1, 0}, {59, 2, 0}, {69, 3, 0}, {79, 0, 1}, {89, 4, 1}, {90, 5, 1}, {99, 5, 2}};
/// A rule may have no bonus left to give.
constexpr int kMostFailedDraws = 32;

int RollBonusCount(const ItemRandomByWeightTable& table) {
    const int roll = GenericUtils::RandomInt(1, 100);
    // Picks the first row whose highestRoll is not below the roll. A roll of 75 lands on the row
    // for 79: no bonus when fixed at creation, otherwise 1.
    const BonusOdds& odds = *std::ranges::lower_bound(kBonusOdds, roll, {}, &BonusOdds::highestRoll);
    const int wanted = table.onylChangeBonusOnCreate ? odds.whenFixedAtCreation : odds.otherwise;
    // The upper bound is applied last and wins. With bounds 1 and 3, a wanted 0 becomes 1 and a
    // wanted 5 becomes 3.
    return std::min(std::max(wanted, table.minBonus), table.maxBonus);
}

void DrawBonuses(CharacterItem& record, const ItemRandomByWeightTable& table) {
    const int count = RollBonusCount(table);
    // Failures are counted in total, not in a row, so the loop ends even if the rule keeps
    // returning 0. Count is at most maxBonus, which keeps placed inside the resized sockets.
    for (int placed = 0, failed = 0; placed < count && failed < kMostFailedDraws;) {
        if (const int bonusDataId = GameAccess::Rule().AddBonus(record); bonusDataId != 0) {
            record.sockets[placed++] = bonusDataId;
        } else {
            ++failed;
        }
    }
}

/// Equipment that lists any other kind of socket gets them one by one, from an enhancer.
bool StartsWithOpenSockets(const IEquipmentItem& equipment) {
    // An empty list of types also counts as true, so such equipment starts with open sockets.
    return std::ranges::all_of(equipment.AvailableSocketEnhancerTypes(), [](SocketEnhancerType type) {
        return type == SocketEnhancerType::Weapon || type == SocketEnhancerType::Armor ||
               type == SocketEnhancerType::Bonus;
    });
}

void SetUpEquipment(CharacterItem& record, const IEquipmentItem& equipment, bool drawsBonuses) {
    record.durability = equipment.MaxDurability();
    record.lockRemainsDuration = equipment.Definition().lockDuration;

    const ItemRandomByWeightTable* table = equipment.RandomBonus();
    const int bonusSlots = table ? std::max(0, table->maxBonus) : 0;
    const int openSockets = StartsWithOpenSockets(equipment) ? GameAccess::Rule().GetItemMaxSocket(record) : 0;
    // Bonus slots come first, open sockets after them: maxBonus 3 and 2 open sockets give 5
    // entries, all 0 until filled.
    record.sockets.resize(bonusSlots + std::max(0, openSockets));
    if (drawsBonuses && table) {
        DrawBonuses(record, *table);
    }
}

std::int64_t ExpireTimeOf(const BaseItem& item) {
    constexpr std::array<std::int64_t, 4> kSecondsInUnit{1, 60, 3600, 86400};
    const auto unit = static_cast<std::size_t>(item.expireDurationUnit);
    // An unknown unit or a duration below 1 gives 0. The cast makes a negative unit huge, so one
    // comparison covers both ends.
    if (item.expireDuration < 1 || unit >= kSecondsInUnit.size()) {
        return 0;
    }
    // Two units of 3600 seconds expire 7200 seconds from now.
    return Engine::Clock::UnixSeconds() + item.expireDuration * kSecondsInUnit[unit];
}

} // namespace

CharacterItem CharacterItem::Create(int dataId, int level, int amount, bool bonus,
                                    std::optional<std::vector<int>> sockets) {
    CharacterItem record{.id = GenericUtils::GetUniqueId(),
                         .dataId = dataId,
                         .level = std::max(1, level),
                         .amount = amount,
                         .version = CURRENT_VERSION};
    // Supplied sockets, even an empty vector, skip the equipment setup and the expiry time.
    if (sockets) {
        record.sockets = std::move(*sockets);
    } else if (BaseItem* item = record.GetItem()) {
        if (const IEquipmentItem* equipment = AsEquipment(item)) {
            SetUpEquipment(record, *equipment, bonus);
        }
        record.expireTime = ExpireTimeOf(*item);
    }
    return record;
}

CharacterItem CharacterItem::Create(const BaseItem& item, int level, int amount, bool bonus,
                                    std::optional<std::vector<int>> sockets) {
    return Create(item.DataId(), level, amount, bonus, std::move(sockets));
}

CharacterItem CharacterItem::CreateDefaultWeapon() {
    return Create(GameAccess::Settings().DefaultWeaponItem()->DataId());
}

} // namespace Fenwyr
