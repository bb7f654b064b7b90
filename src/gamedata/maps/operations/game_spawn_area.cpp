/*
 * Holds what spawn areas of different entity kinds share: registering a prefab as a network
 * template and taking instances of it. A prefab can be given directly or as an addressable
 * reference, and both methods prefer the direct one, so the id asked for matches the template that
 * was registered.
 */
#include "gamedata/maps/game_spawn_area.hpp"

#include "core/assets/asset_references.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/replication/objects/network_templates.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/maps/game_area.hpp"
#include "net/base_game_network_manager.hpp"

namespace Fenwyr {

void GameSpawnArea::Describe(Engine::Fields& fields) {
    GameArea::Describe(fields);
    fields.Add("dontSpawnOnStart", dontSpawnOnStart);
}

void GameSpawnArea::OnCreate() {
    GetNode().SetLayer(Engine::Layers::kIgnoreRays);
}

// The network manager must already exist. With neither a networked prefab nor a valid reference,
// nothing is registered.
void GameSpawnArea::RegisterPrefab(const Engine::Component* prefab, const AssetReference& addressablePrefab) {
    Engine::NetworkTemplates& templates = BaseGameNetworkManager::Singleton()->Templates();
    if (const Engine::NetworkIdentity* identity = GameAccess::IdentityOf(prefab)) {
        templates.Register(*identity);
    } else if (addressablePrefab.IsValid()) {
        templates.RegisterKey(addressablePrefab.key);
    }
}

// The instance is not yet spawned on the network; the caller must either spawn it or give it back
// to the templates.
Engine::NetworkIdentity* GameSpawnArea::TakeInstance(const Engine::Component* prefab,
                                                     const AssetReference& addressablePrefab, const Vector3& position,
                                                     const Quaternion& rotation) {
    const Engine::NetworkIdentity* identity = GameAccess::IdentityOf(prefab);
    // The server check also guarantees the manager used below, since IsServer is false without
    // one.
    if (!GameAccess::IsServer() || (!identity && !addressablePrefab.IsValid())) {
        return nullptr;
    }
    const int hashAssetId = identity ? identity->HashAssetId() : addressablePrefab.HashedAssetId();
    return BaseGameNetworkManager::Singleton()->Templates().Take(hashAssetId, position, rotation);
}

} // namespace Fenwyr
