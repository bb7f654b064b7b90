#pragma once

#include "records/character/character_item.hpp"

namespace Fenwyr {

/// The items that one side of a trade offers, each under the id of the stack that it comes from.
struct DealingCharacterItems : std::vector<CharacterItem> {
    void Serialize(Engine::ByteWriter& writer) const;
    void Deserialize(Engine::ByteReader& reader);
};

} // namespace Fenwyr
