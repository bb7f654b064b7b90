#pragma once

#include "records/character/character_item.hpp"

#include <span>
#include <vector>

namespace Fenwyr {

struct ItemAmount;
struct RewardedItem;

/// The records that a list of gifts becomes, without its empty entries. An `ItemAmount` always gives level 1.
std::vector<CharacterItem> IncomingStacks(std::span<const ItemAmount> entries);
std::vector<CharacterItem> IncomingStacks(std::span<const RewardedItem> entries);
std::vector<CharacterItem> IncomingStacks(std::span<const CharacterItem> entries);

} // namespace Fenwyr
