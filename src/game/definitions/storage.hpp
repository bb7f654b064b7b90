#pragma once

#include "engine/base/ordered_map.hpp"
#include "records/storage/storage_id.hpp"

namespace Fenwyr {

namespace Engine {
class Fields;
} // namespace Engine

/// The limits of a storage; 0 or less means none.
struct Storage {
    int weightLimit = 0;
    int slotLimit = 0;

    bool IsLimitWeight() const { return weightLimit > 0; }
    bool IsLimitSlot() const { return slotLimit > 0; }

    void Describe(Engine::Fields& fields);
};

/// The items of several storages.
using StorageContents = Engine::OrderedMap<StorageId, std::vector<CharacterItem>>;

} // namespace Fenwyr
