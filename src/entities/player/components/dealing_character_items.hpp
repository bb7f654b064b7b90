#pragma once

#include "records/character/character_item.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr {

/// The items that one side of a trade offers, each under the id of the stack that it comes from.
struct DealingCharacterItems : std::vector<CharacterItem> {
    void Serialize(Engine::ByteWriter& writer) const;
    void Deserialize(Engine::ByteReader& reader);
};

/// What went one way in a finished trade, as a notice to a player carries it: "GOLD;AMOUNT:ITEM;AMOUNT:ITEM…", the
/// items by their data ids, so that each player reads their titles in his own language.
struct TradedGoods {
    int gold = 0;
    /// Amount and data id of each stack.
    std::vector<std::pair<int, int>> items;

    void Add(const CharacterItem& item) { items.emplace_back(item.amount, item.dataId); }
    bool IsNothing() const { return gold <= 0 && items.empty(); }
    std::string Write() const;
    /// Whatever does not read as goods is left out.
    static TradedGoods Read(std::string_view text);
};

} // namespace Fenwyr
