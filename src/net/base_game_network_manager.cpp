/*
 * Handles the start, stop and cleanup of the network manager for a server, a guest client or a
 * host that is both. Creation finds the helper components and add-ons that the later steps use.
 * Each start installs its handlers before the add-ons run, and the base class's step comes last.
 * Stopping runs the add-ons first and then empties the run's shared state through one cleanup,
 * which a host leaves to its server's stop.
 */
#include "net/base_game_network_manager.hpp"

#include "core/gameplay/game_entity_extensions.hpp"
#include "core/grid/grid_manager.hpp"
#include "core/pool_system.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/application.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "entities/base/base_game_entity.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "entities/combat/hits/lag_compensation.hpp"
#include "game/game_instance.hpp"
#include "net/client/hubs/client_bank_actions.hpp"
#include "net/client/hubs/client_cash_shop_actions.hpp"
#include "net/client/hubs/client_character_actions.hpp"
#include "net/client/hubs/client_friend_actions.hpp"
#include "net/client/hubs/client_gacha_actions.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/hubs/client_mail_actions.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "net/client/hubs/client_storage_actions.hpp"
#include "world/time/day_night_time_updater.hpp"

namespace Fenwyr {
namespace {

// Answers false when either side is not a game entity, so this test hides nothing in that case.
bool IsHideEntity(const Engine::NetworkIdentity& object, const Engine::NetworkIdentity& watcher) {
    const auto* entity = object.EntityAs<BaseGameEntity>();
    const auto* watcherEntity = watcher.EntityAs<BaseGameEntity>();
    return entity && watcherEntity && IsHideFrom(*entity, *watcherEntity);
}

void CleanHubs() {
    ClientBankActions::Clean();
    ClientCashShopActions::Clean();
    ClientCharacterActions::Clean();
    ClientFriendActions::Clean();
    ClientGachaActions::Clean();
    ClientGenericActions::Clean();
    ClientGuildActions::Clean();
    ClientInventoryActions::Clean();
    ClientMailActions::Clean();
    ClientPartyActions::Clean();
    ClientStorageActions::Clean();
}

} // namespace

void BaseGameNetworkManager::Describe(Engine::Fields& fields) {
    GameNetworkManager::Describe(fields);
    fields.Add("useEngineAutoPhysicSyncTransform", useEngineAutoPhysicSyncTransform);
    fields.Add("onSpawnEntitiesStart", onSpawnEntitiesStart);
    fields.Add("onSpawnEntitiesProgress", onSpawnEntitiesProgress);
    fields.Add("onSpawnEntitiesFinish", onSpawnEntitiesFinish);
    fields.Action("Quit", this, &BaseGameNetworkManager::Quit);
}

void BaseGameNetworkManager::OnCreate() {
    s_singleton = this;
    survivesSceneLoads = true;
    _lagCompensationManager = GetNode().GetOrAddComponent<ILagCompensationManager, DefaultLagCompensationManager>();
    _hitRegistrationManager = GetNode().GetOrAddComponent<IHitRegistrationManager, DefaultHitRegistrationManager>();
    // The add-ons are gathered here once, before the base's creation step; the start, stop and
    // cleanup steps walk this list and skip those that have become null.
    const std::vector<BaseGameNetworkManagerComponent*> components = FindComponents<BaseGameNetworkManagerComponent>();
    _managerComponents.assign(components.begin(), components.end());
    Engine::Physics::Settings().autoSyncTransforms = useEngineAutoPhysicSyncTransform;
    Engine::Physics2D::Settings().autoSyncTransforms = useEngineAutoPhysicSyncTransform;
    forceHideTests.emplace_back(IsHideEntity);
    GameNetworkManager::OnCreate();
}

void BaseGameNetworkManager::Quit() {
    Engine::Application::Quit();
}

bool BaseGameNetworkManager::StartServer() {
    // The grid is optional, but its axes are set before the base starts the server: XY for a 2D
    // game, XZ otherwise.
    if (auto* grid = FindComponent<GridManager>()) {
        grid->axisMode = GameInstance::Singleton()->Is2D() ? EAxisMode::XY : EAxisMode::XZ;
    }
    InitPrefabs();
    return GameNetworkManager::StartServer();
}

void BaseGameNetworkManager::OnStartServer() {
    SetServerHandlersRef();
    RunAddOns("OnStartServer", &BaseGameNetworkManagerComponent::OnStartServer);
    GameInstance::Singleton()->dayNightTimeUpdater->InitTimeOfDay(*this);
    GameNetworkManager::OnStartServer();
}

void BaseGameNetworkManager::OnStopServer() {
    RunAddOns("OnStopServer", &BaseGameNetworkManagerComponent::OnStopServer);
    Clean();
    GameNetworkManager::OnStopServer();
}

bool BaseGameNetworkManager::StartClient(std::string address, int port) {
    // On a host, StartServer has already run InitPrefabs, so only a guest does it here.
    if (!IsServer()) {
        InitPrefabs();
    }
    return GameNetworkManager::StartClient(std::move(address), port);
}

void BaseGameNetworkManager::OnStartClient() {
    // A guest has no server services, whatever this process has hosted before.
    if (!IsServer()) {
        ShareServerHandlers(false);
    }
    SetClientHandlersRef();
    RunAddOns("OnStartClient", &BaseGameNetworkManagerComponent::OnStartClient, Client());
    GameNetworkManager::OnStartClient();
}

void BaseGameNetworkManager::OnStopClient() {
    // Stopped first, so that the wait for readiness does not carry on while the state it belongs
    // to is torn down.
    _proceedingToReady.Stop();
    RunAddOns("OnStopClient", &BaseGameNetworkManagerComponent::OnStopClient);
    // Has to come before Clean, which removes the listeners of this very event.
    ClientGenericActions::ClientStopped();
    // When the client only moves on to another server, the joined party and guild are kept for the
    // same player.
    if (!_isChangingServer) {
        GameInstance::JoinedParty.reset();
        GameInstance::JoinedGuild.reset();
    }
    // A host cleans when its server stops.
    if (!IsServer()) {
        Clean();
    }
    GameNetworkManager::OnStopClient();
}

// Reached from OnStopServer, or from OnStopClient on a guest, and in both cases before the base's
// own stop. Running it when a host's client stops would empty the entity list and the map that its
// server still uses.
void BaseGameNetworkManager::Clean() {
    CleanHandlers();
    if (_hitRegistrationManager) {
        _hitRegistrationManager->ClearData();
    }
    s_currentMapInfo = nullptr;
    ResetServerReadiness();
    _clientReadiness.isReady = false;
    // The list and its lookup are emptied together, so that no lookup entry outlives the slot it
    // refers to.
    _gameEntities.clear();
    _gameEntitySlots.clear();
    _warpReasons.clear();
    _arrivalNotices.clear();
    _takenAlong = {};
    _timedMapArrivals.clear();
    PoolSystem::Clear();
    CleanHubs();
    // Add-ons clean up last, so they find no current map, no registered entities and no listeners
    // left on the generic client events.
    RunAddOns("Clean", &BaseGameNetworkManagerComponent::Clean);
}

} // namespace Fenwyr
