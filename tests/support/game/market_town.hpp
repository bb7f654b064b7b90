#pragma once

#include "net/host/lan_rpg_network_manager.hpp"
#include "support/game/proving_ground.hpp"
#include "world/buildings/storage_entity.hpp"

namespace Fenwyr::Testing {

/// Starts the proving ground with something for every request of a host: a Chest to build, the cash offers Pebbles and
/// Eggs (only at Easter), the gacha Daily, the attribute Might, the skill Grit, the guild skill Hall, insignia, and the
/// timed events in `eventNames`. Its host listens on a free port, and is discovered on loopback only.
void StartMarketTown(const std::vector<std::string>& eventNames = {});

/// Server: builds a chest of ten slots that anybody may use.
StorageEntity& BuildChest(const std::string& id, const Vector3& position = {1, 0, 0});

} // namespace Fenwyr::Testing
