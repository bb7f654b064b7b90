/*
 * Turns lists of gifts into item records in the order given, creating new records from amounts and
 * rewards and copying those that already exist.
 */
#include "records/operations/incoming_stacks.hpp"

#include "gamedata/items/base_item.hpp"
#include "gamedata/items/rewarded_item.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

#include <algorithm>
#include <iterator>

namespace Fenwyr {
namespace {

// Entries without an item or with an amount below 1 are skipped, so amounts 5, 0 and 3 give two
// records. An amount is not split here, however large.
template <typename Entry, typename Level>
std::vector<CharacterItem> CreateStacks(std::span<const Entry> entries, Level levelOf) {
    std::vector<CharacterItem> stacks;
    for (const Entry& entry : entries) {
        if (entry.item && entry.amount > 0) {
            stacks.push_back(CharacterItem::Create(*entry.item, levelOf(entry), entry.amount));
        }
    }
    return stacks;
}

} // namespace

std::vector<CharacterItem> IncomingStacks(std::span<const ItemAmount> entries) {
    return CreateStacks(entries, [](const ItemAmount&) { return 1; });
}

std::vector<CharacterItem> IncomingStacks(std::span<const RewardedItem> entries) {
    return CreateStacks(entries, [](const RewardedItem& entry) { return entry.level; });
}

// Existing records are copied rather than created anew, so they keep their id and sockets.
std::vector<CharacterItem> IncomingStacks(std::span<const CharacterItem> entries) {
    std::vector<CharacterItem> stacks;
    std::ranges::copy_if(entries, std::back_inserter(stacks), NotEmptySlot);
    return stacks;
}

} // namespace Fenwyr
