#pragma once

#include "core/pool_descriptor.hpp"

#include <memory>
#include <string_view>

namespace Fenwyr {

class FxCollection;

/// A pooled object that carries damage or a buff through the world, and plays its effects while it is out.
class EffectCarrier : public PoolDescriptor {
public:
    void InitPrefab() override;
    void OnGetInstance() override;
    /// On an inactive object they wait until it is active.
    virtual void PlayFx();
    virtual void StopFx();

protected:
    EffectCarrier();
    ~EffectCarrier() override;

    void OnEnable() override;
    void OnPushBack() override;
    FxCollection& GetFxCollection();

    // For the areas, which the replication layer pools and shows to the clients.
    /// On the template: gives it an identity if it lacks one, and the pool's size.
    void InitNetworkPrefab(std::string_view className);
    /// At creation: lets `OnGetInstance` follow the network's pool.
    void ListenToNetworkPool();
    void DestroyOverNetwork();

private:
    std::unique_ptr<FxCollection> _fxCollection;
    bool _playFxOnEnable = false;
};

} // namespace Fenwyr
