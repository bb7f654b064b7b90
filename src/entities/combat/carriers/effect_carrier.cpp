/*
 * Ties a carrier's effects to its life in the pool: they play when it is taken out and stop when
 * it goes back. A request to play on an inactive node is remembered and carried out by `OnEnable`.
 * The network helpers serve carriers pooled by the replication layer, and depend on a
 * `NetworkIdentity` that `InitNetworkPrefab` puts on the template if it is missing.
 */
#include "entities/combat/carriers/effect_carrier.hpp"

#include "engine/base/log.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "models/effects/fx_collection.hpp"

namespace Fenwyr {

// Both are defined here because the header only declares `FxCollection`, and the `unique_ptr`
// needs the complete type to delete it.
EffectCarrier::EffectCarrier() = default;
EffectCarrier::~EffectCarrier() = default;

// Made on first use and kept for the object's life, so the order in which the other methods first
// ask for it does not matter.
FxCollection& EffectCarrier::GetFxCollection() {
    if (!_fxCollection) {
        _fxCollection = std::make_unique<FxCollection>(GetNode());
    }
    return *_fxCollection;
}

void EffectCarrier::InitPrefab() {
    GetFxCollection().InitPrefab();
    PoolDescriptor::InitPrefab();
}

void EffectCarrier::OnGetInstance() {
    PlayFx();
    PoolDescriptor::OnGetInstance();
}

void EffectCarrier::OnPushBack() {
    StopFx();
    PoolDescriptor::OnPushBack();
}

void EffectCarrier::OnEnable() {
    if (_playFxOnEnable) {
        PlayFx();
    }
}

void EffectCarrier::PlayFx() {
    // On an inactive node this only sets the flag. `OnEnable` then calls again, the node is
    // active, and the flag is cleared before playing, so enabling the node later does not replay
    // the effects by itself.
    _playFxOnEnable = !GetNode().IsActive();
    if (!_playFxOnEnable) {
        GetFxCollection().Play();
    }
}

void EffectCarrier::StopFx() {
    GetFxCollection().Stop();
}

void EffectCarrier::InitNetworkPrefab(std::string_view className) {
    GetFxCollection().InitPrefab();
    auto* identity = FindComponent<Engine::NetworkIdentity>();
    if (!identity) {
        Engine::Log::Warning(className, "{} has no NetworkIdentity; it gets one, with an asset id made from its name",
                             GetNode().name);
        identity = &GetNode().AddComponent<Engine::NetworkIdentity>();
        // For a node named `Fire` and the class name `AreaDamageEntity` this gives
        // `AreaDamageEntity_Fire`. The id depends on the names alone, so templates of one class
        // need different names.
        identity->assetId = std::string(className) + "_" + GetNode().name;
    }
    // Set on an identity that was already there as well, so the carrier's own pool size is the one
    // that counts.
    identity->poolSize = poolSize;
}

void EffectCarrier::ListenToNetworkPool() {
    if (auto* identity = FindComponent<Engine::NetworkIdentity>()) {
        identity->onGetInstance.Add(this, &EffectCarrier::OnGetInstance);
    }
}

// Does nothing on an object without an identity.
void EffectCarrier::DestroyOverNetwork() {
    if (auto* identity = FindComponent<Engine::NetworkIdentity>()) {
        identity->NetworkDestroy();
    }
}

} // namespace Fenwyr
