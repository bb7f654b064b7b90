/*
 * Registers the templates from which networked objects are made, and fills a loaded map with
 * portals, NPCs and the contents of its spawn areas. OnServerOnlineSceneLoaded starts
 * SpawnEntities, which polls until every readiness state is true and then works through its
 * stages, letting frames pass and reporting progress from 0 to 1. Players may be instantiated once
 * it has come to its end with the readiness still latched. The client polls a Readiness of its own
 * in the same way before it reports itself ready. ResetServerReadiness undoes the server's part,
 * and must do so before another map is filled.
 */
#include "characters/player_entity_meta_data.hpp"
#include "core/pool_system.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/maps/game_spawn_area.hpp"
#include "gamedata/maps/map_placements.hpp"
#include "net/base_game_network_manager.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/drops/reward_drop_entities.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"
#include "world/warp_portal_entity.hpp"

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "BaseGameNetworkManager";
constexpr int kReadyPollMilliseconds = 100;

// The progress at which each stage of filling a map begins.
constexpr float kNpcsProgress = 0.25f;
constexpr float kAreasProgress = 0.5f;

// A null source, or one without a NetworkIdentity, is passed over, so callers can hand in optional
// templates unchecked.
void Register(Engine::NetworkTemplates& templates, const Engine::Component* source) {
    if (const auto* identity = source ? source->FindComponent<Engine::NetworkIdentity>() : nullptr) {
        templates.Register(*identity);
    }
}

void Register(Engine::NetworkTemplates& templates, const AssetReference& reference) {
    if (reference.IsValid()) {
        templates.RegisterKey(reference.key);
    }
}

// The call inside picks one of the overloads above by the type of the entry, so this serves the
// registries of direct templates and those of keyed ones alike.
template <typename Entry>
void Register(Engine::NetworkTemplates& templates, const Engine::OrderedMap<int, Entry>& registry) {
    for (const auto& [id, entry] : registry) {
        Register(templates, entry);
    }
}

/// An unspawned instance of the direct template or, without one, of the keyed template; null when there is neither.
template <typename Entity>
Entity* Take(Engine::NetworkTemplates& templates, const Entity* source, const AssetReference& reference,
             const Vector3& position, const Vector3& rotation) {
    if (!source && !reference.IsValid()) {
        return nullptr;
    }
    // The direct template wins when both are given. Either one comes down to a hashed asset id, by
    // which the registered templates are searched; a search without result gives null, as a
    // missing template does.
    const int hashAssetId = source ? source->HashAssetId() : reference.HashedAssetId();
    const Engine::NetworkIdentity* instance = templates.Take(hashAssetId, position, Math::FromEuler(rotation));
    return instance ? instance->FindComponent<Entity>() : nullptr;
}

void Place(Engine::NetworkObjects& objects, const WarpPortal& placement) {
    const GameInstance& game = *GameInstance::Singleton();
    const WarpPortalEntity* source = placement.entityPrefab ? placement.entityPrefab : game.warpPortalEntityPrefab;
    const AssetReference& reference = placement.addressableEntityPrefab.IsValid()
                                          ? placement.addressableEntityPrefab
                                          : game.addressableWarpPortalEntityPrefab;
    if (WarpPortalEntity* portal =
            Take(objects.Templates(), source, reference, placement.position, placement.rotation)) {
        // The cast limits the assignment to the portal's WarpDestination part, so the rest keeps
        // what the template gave it. Both assignments come before Spawn, so that the portal has
        // its destination when it enters the network.
        static_cast<WarpDestination&>(*portal) = placement;
        portal->warpPointsByCondition = placement.warpPointsByCondition;
        objects.Spawn(*portal->Identity());
    }
}

void Place(Engine::NetworkObjects& objects, const Npc& placement) {
    if (NpcEntity* npc = Take(objects.Templates(), placement.entityPrefab, placement.addressableEntityPrefab,
                              placement.position, placement.rotation)) {
        npc->SetTitle(placement.title);
        // A placement that names no dialog leaves the template's own.
        if (placement.startDialog || placement.graph) {
            // Both are replaced even if only one is named, so that a placement's graph is not
            // mixed with the template's dialog. A placement with a graph alone therefore clears
            // startDialog.
            npc->startDialog = placement.startDialog;
            npc->graph = placement.graph;
        }
        objects.Spawn(*npc->Identity());
    }
}

// The count must not be zero, which holds because the callers are inside a loop over that many
// elements. The upper bound is not reached: four NPCs between 0.25 and 0.5 give 0.25, 0.3125,
// 0.375 and 0.4375, and the caller reports 0.5 itself after the loop.
float ProgressWithin(float from, float to, std::size_t index, std::size_t count) {
    return from + (to - from) * static_cast<float>(index) / static_cast<float>(count);
}

/// Gives whoever watches a server without playing on it a camera.
void PlaceServerCharacter(const BaseMapInfo* map) {
    const Engine::Node* source = GameInstance::Singleton()->serverCharacterPrefab;
    // A server without a graphics device has nothing to show, and without a map there is no start
    // position to use.
    if (source && map && Engine::Application::HasGraphicsDevice()) {
        Engine::Log::Info(kTag, "Spawning server character");
        // A plain instance that is not spawned through the network objects, so it stays on this
        // machine.
        Engine::Instantiate(*source).SetPositionAndRotation(map->startPosition, Quaternion());
    }
}

} // namespace

void BaseGameNetworkManager::InitPrefabs() {
    const GameInstance& game = *GameInstance::Singleton();
    offlineScene = game.GetHomeScene();

    // Templates come in pairs, one direct and one keyed. Either may be missing, since Register
    // skips a null pointer and an invalid reference; whole registries go through the same lambda
    // by way of the OrderedMap overload.
    const auto add = [this](const auto& direct, const auto& keyed) {
        Register(Templates(), direct);
        Register(Templates(), keyed);
    };
    add(game.itemDropEntityPrefab, game.addressableItemDropEntityPrefab);
    add(game.expDropEntityPrefab, game.addressableExpDropEntityPrefab);
    add(game.goldDropEntityPrefab, game.addressableGoldDropEntityPrefab);
    add(game.currencyDropEntityPrefab, game.addressableCurrencyDropEntityPrefab);
    add(game.warpPortalEntityPrefab, game.addressableWarpPortalEntityPrefab);
    add(game.playerCorpsePrefab, game.addressablePlayerCorpsePrefab);
    add(game.monsterCorpsePrefab, game.addressableMonsterCorpsePrefab);
    for (const auto& [id, metaData] : GameInstance::PlayerCharacterEntityMetaDataList) {
        add(metaData->entityTemplate, metaData->entityTemplateReference);
    }
    add(GameInstance::PlayerCharacterEntities, GameInstance::AddressablePlayerCharacterEntities);
    add(GameInstance::MonsterCharacterEntities, GameInstance::AddressableMonsterCharacterEntities);
    add(GameInstance::VehicleEntities, GameInstance::AddressableVehicleEntities);
    add(GameInstance::WarpPortalEntities, GameInstance::AddressableWarpPortalEntities);
    add(GameInstance::NpcEntities, GameInstance::AddressableNpcEntities);
    add(GameInstance::BuildingEntities, GameInstance::AddressableBuildingEntities);
    add(GameInstance::OtherNetworkObjectPrefabs, GameInstance::AddressableOtherNetworkObjectPrefabs);
    RunAddOns("InitPrefabs", &BaseGameNetworkManagerComponent::InitPrefabs);
}

void BaseGameNetworkManager::RegisterEntities() {
    // SpawnEntities calls this method before it lets the areas spawn, so their templates are
    // registered by then.
    for (GameSpawnArea* area : Engine::Scenes::FindAll<GameSpawnArea>()) {
        area->RegisterPrefabs();
    }
    // On a client, the scene's own objects sleep until the server shows them.
    constexpr auto kAll = Engine::Inactive::Include;
    GameInstance::AddManyGameEntity(GameInstance::MonsterCharacterEntities,
                                    Engine::Scenes::FindAll<BaseMonsterCharacterEntity>(kAll));
    GameInstance::AddManyGameEntity(GameInstance::HarvestableEntities,
                                    Engine::Scenes::FindAll<HarvestableEntity>(kAll));
    GameInstance::AddManyGameEntity(GameInstance::ItemDropEntities, Engine::Scenes::FindAll<ItemDropEntity>(kAll));
    GameInstance::AddManyGameEntity(GameInstance::BuildingEntities, Engine::Scenes::FindAll<BuildingEntity>(kAll));
    PoolSystem::Clear();
}

// Written anew at each poll, and true from the moment the delay has passed. Were the delay 2
// seconds and the scene loaded at 10, a poll at 11.9 would store false and one at 12 true.
void BaseGameNetworkManager::Readiness::UpdateDelayState() {
    states[std::string(INSTANTIATES_OBJECTS_DELAY_STATE_KEY)] =
        Engine::Time::PreciseUnscaledTime() - sceneLoadedTime >= INSTANTIATES_OBJECTS_DELAY;
}

// A single false state holds everything back, which is how an add-on can delay the spawning. With
// no states at all this would be true, but both callers have run UpdateDelayState first, which
// puts one in.
bool BaseGameNetworkManager::Readiness::Latch() {
    isReady = std::ranges::all_of(states, [](const auto& state) { return state.second; });
    return isReady;
}

bool BaseGameNetworkManager::IsServerReadyToInstantiateObjects() {
    // Once latched, the answer stands until ResetServerReadiness, and the add-ons are not asked
    // again. A condition that fails later does not take it back.
    if (_serverReadiness.isReady) {
        return true;
    }
    _serverReadiness.UpdateDelayState();
    RunAddOns("UpdateReadyToInstantiateObjectsStates",
              &BaseGameNetworkManagerComponent::UpdateReadyToInstantiateObjectsStates, _serverReadiness.states);
    RunAddOns("UpdateServerReadyToInstantiateObjectsStates",
              &BaseGameNetworkManagerComponent::UpdateServerReadyToInstantiateObjectsStates, _serverReadiness.states);
    return _serverReadiness.Latch();
}

// The client's states are kept apart from the server's because a host polls both for the same
// scene, each with its own conditions.
bool BaseGameNetworkManager::IsClientReadyToInstantiateObjects() {
    if (_clientReadiness.isReady) {
        return true;
    }
    _clientReadiness.UpdateDelayState();
    RunAddOns("UpdateClientReadyToInstantiateObjectsStates",
              &BaseGameNetworkManagerComponent::UpdateClientReadyToInstantiateObjectsStates, _clientReadiness.states);
    return _clientReadiness.Latch();
}

// The wait comes before the first check, so even a client that is ready at once sends nothing
// until OnClientOnlineSceneLoaded has stored this task, and a scene change can stop it.
Engine::Task<> BaseGameNetworkManager::ProceedUntilClientReady() {
    do {
        co_await Engine::Milliseconds(kReadyPollMilliseconds);
    } while (!IsClientReadyToInstantiateObjects());
    SendClientReady();
}

void BaseGameNetworkManager::ResetServerReadiness() {
    // The task is stopped first; if it ran on, it could place the old map's objects in the next
    // scene and set the flag for players again. The assignment below it also drops the states of
    // the add-ons, which must then report afresh.
    _spawningEntities.Stop();
    _serverReadiness = {};
    _isServerReadyToInstantiatePlayers = false;
}

void BaseGameNetworkManager::ServerSceneChange(std::string scene) {
    if (IsServer()) {
        ResetServerReadiness();
        GameNetworkManager::ServerSceneChange(std::move(scene));
    }
}

void BaseGameNetworkManager::OnServerOnlineSceneLoaded() {
    RunAddOns("OnServerOnlineSceneLoaded", &BaseGameNetworkManagerComponent::OnServerOnlineSceneLoaded);
    // Covers a scene that was loaded without passing through ServerSceneChange, and ends any
    // filling still under way before a new one starts.
    ResetServerReadiness();
    _spawningEntities = SpawnEntities();
}

Engine::Task<> BaseGameNetworkManager::SpawnEntities() {
    do {
        co_await Engine::Milliseconds(kReadyPollMilliseconds);
    } while (!IsServerReadyToInstantiateObjects());

    // A copy, which the waits below cannot change under the events.
    const std::string scene = Engine::Scenes::ActiveName(); // NOLINT(performance-unnecessary-copy-initialization)
    const std::string mapId = s_currentMapInfo ? s_currentMapInfo->Id() : "";
    // The lambda holds scene by reference across the waits, which works because both live in the
    // coroutine's frame.
    const auto report = [&](float progress) { onSpawnEntitiesProgress.Raise(scene, false, true, progress); };
    co_await Engine::NextFrame();
    onSpawnEntitiesStart.Raise(scene, false, true, 0.0f);
    // Awaited to its end before the scene's entities are registered or anything is placed.
    co_await PreSpawnEntities();
    RegisterEntities();
    co_await Engine::NextFrame();

    Engine::Log::Info(kTag, "Spawning warp portals");
    // A list of its own, as a frame passes after each portal and a change to the registry
    // meanwhile must not disturb the loop. If it is empty, the loop is skipped and with it the
    // division by its size.
    const std::vector<WarpPortal> portals = GameInstance::MapWarpPortals.ValueOr(mapId);
    for (std::size_t index = 0; index < portals.size(); ++index) {
        Place(Objects(), portals[index]);
        co_await Engine::NextFrame();
        report(ProgressWithin(0.0f, kNpcsProgress, index, portals.size()));
    }
    co_await Engine::NextFrame();
    report(kNpcsProgress);

    Engine::Log::Info(kTag, "Spawning NPCs");
    const std::vector<Npc> npcs = GameInstance::MapNpcs.ValueOr(mapId);
    for (std::size_t index = 0; index < npcs.size(); ++index) {
        Place(Objects(), npcs[index]);
        co_await Engine::NextFrame();
        report(ProgressWithin(kNpcsProgress, kAreasProgress, index, npcs.size()));
    }
    co_await Engine::NextFrame();
    report(kAreasProgress);

    Engine::Log::Info(kTag, "Spawning entities");
    const std::vector<GameSpawnArea*> areas = Engine::Scenes::FindAll<GameSpawnArea>();
    gameSpawnAreas.assign(areas.begin(), areas.end());
    // The member is read again at every turn and a null entry is passed over, since other code
    // runs between two areas.
    for (std::size_t index = 0; index < gameSpawnAreas.size(); ++index) {
        // An area that does not spawn at the start takes no frame and makes no report, so the
        // progress may jump. With four areas of which the second is so marked, the reports are
        // 0.5, 0.75 and 0.875.
        if (GameSpawnArea* area = gameSpawnAreas[index]; area && !area->dontSpawnOnStart) {
            area->SpawnAll();
            co_await Engine::NextFrame();
            report(ProgressWithin(kAreasProgress, 1.0f, index, gameSpawnAreas.size()));
        }
    }
    co_await Engine::NextFrame();
    report(1.0f);

    if (!IsClient()) {
        PlaceServerCharacter(s_currentMapInfo);
    }
    co_await Engine::NextFrame();
    // Raised while PostSpawnEntities and the flag for players are still to come, so a listener
    // must not take it to mean that players can already be instantiated.
    onSpawnEntitiesFinish.Raise(scene, false, true, 1.0f);
    co_await PostSpawnEntities();
    // Loading and filling the map freed much of what it took for a while.
    Engine::Device::ReleaseFreeMemory();
    // A listener may have stopped the server, or changed its map, since the last wait.
    _isServerReadyToInstantiatePlayers = _serverReadiness.isReady;
}

} // namespace Fenwyr
