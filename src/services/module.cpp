/*
 * Hands the network manager and the REST client for the database to the engine's type registry.
 */
#include "services/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "services/database/database_network_manager.hpp"
#include "services/database/rest_database_client.hpp"

namespace Fenwyr {

void InstallServices() {
    Engine::RegisterTypes<DatabaseNetworkManager, RestDatabaseClient>();
}

} // namespace Fenwyr
