#pragma once

#include "core/pool_descriptor.hpp"
#include "models/effects/fx_collection.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

class ImpactEffects;

/// A surface that a shot has struck.
struct ImpactEffectPlayingData {
    std::string tag;
    Vector3 point;
    Vector3 normal;
};

/// The sight of a shot that has already hit: it flies straight ahead and shows each impact as it passes it.
class ProjectileEffect : public PoolDescriptor {
public:
    float speed = 0.0f;
    float lifeTime = 1.0f;

    void Describe(Engine::Fields& fields) override;

    /// Starts the flight. Without a client to see it, or without a flight time, it goes straight back to the pool.
    virtual void Setup(float distance, float flightSpeed, ImpactEffects* impactEffects, const Vector3& launchOrigin,
                       std::vector<ImpactEffectPlayingData> impacts);
    virtual void PlayFx();
    virtual void StopFx();

    void InitPrefab() override;
    void OnGetInstance() override;

protected:
    void OnEnable() override;
    void OnPushBack() override;
    /// Plays the impacts that it has passed or, on its way back to the pool, all that are left.
    virtual void UpdateImpactEffects(bool isPushingBack);

private:
    void Update() override;
    const FxCollection& GetFxCollection();

    std::optional<FxCollection> _fxCollection;
    ImpactEffects* _impactEffects = nullptr;
    Vector3 _launchOrigin;
    /// Nearest first.
    std::vector<ImpactEffectPlayingData> _impacts;
    bool _playsOnEnable = false;
};

} // namespace Fenwyr
