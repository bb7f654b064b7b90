/*
 * Registers the replication component types in one call, so that authored data can name them;
 * types that data should be able to create belong in this list.
 */
#include "engine/replication/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/interest_manager.hpp"
#include "engine/replication/network_discovery.hpp"
#include "engine/replication/network_scene_loader.hpp"

namespace Fenwyr::Engine {

void InstallReplication() {
    RegisterTypes<NetworkManager, GameNetworkManager, NetworkIdentity, InterestManager, NetworkDiscovery,
                  NetworkSceneLoader, AdditiveScenes>();
}

} // namespace Fenwyr::Engine
