#pragma once

#include "core/combat_types.hpp"
#include "engine/replication/connection.hpp"
#include "net/protocol/message_forms.hpp"
#include "records/storage/storage_id.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

/// Experience or gold that a player has been given.
struct RewardAmountNotice {
    RewardGivenType givenType = RewardGivenType::None;
    int amount = 0;

    FENWYR_WIRE_FORM(givenType, amount);
};

/// Items or currency that a player has been given.
struct RewardDataNotice {
    RewardGivenType givenType = RewardGivenType::None;
    int dataId = 0;
    int amount = 0;

    FENWYR_WIRE_FORM(givenType, dataId, amount);
};

/// The object is the storage's building, or 0.
struct StorageOpenedNotice {
    StorageType storageType = StorageType::None;
    std::string storageOwnerId;
    ObjectId objectId = 0;
    int weightLimit = 0;
    int slotLimit = 0;

    FENWYR_WIRE_FORM(storageType, storageOwnerId, objectId, weightLimit, slotLimit);
};

struct StorageClosedNotice {
    StorageType storageType = StorageType::None;
    std::string storageOwnerId;

    FENWYR_WIRE_FORM(storageType, storageOwnerId);
};

/// The whole content of a storage.
struct StorageItemsNotice {
    StorageType storageType = StorageType::None;
    std::string storageOwnerId;
    std::vector<CharacterItem> items;

    FENWYR_WIRE_FORM(storageType, storageOwnerId, items);
};

/// The whole seconds since the server last saw a character.
struct OnlineCharacterNotice {
    std::string characterId;
    int offlineSeconds = 0;

    FENWYR_WIRE_FORM(characterId, offlineSeconds);
};

} // namespace Fenwyr
