/*
 * Flies a shot that is only for show along its node's forward axis and plays the impacts it was
 * given as it passes them. Setup must come after the pool has handed out the instance, because
 * OnGetInstance empties the impact list. It works out the flight time, schedules the return to the
 * pool and sorts the impacts; Update then moves the node and takes impacts from the front of the
 * list.
 */
#include "models/effects/projectile_effect.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/combat/delivery/impact_effects.hpp"
#include "net/base_game_network_manager.hpp"

namespace Fenwyr {

void ProjectileEffect::Describe(Engine::Fields& fields) {
    PoolDescriptor::Describe(fields);
    fields.Add("speed", speed);
    fields.Add("lifeTime", lifeTime);
}

const FxCollection& ProjectileEffect::GetFxCollection() {
    return _fxCollection ? *_fxCollection : _fxCollection.emplace(GetNode());
}

void ProjectileEffect::Setup(float distance, float flightSpeed, ImpactEffects* impactEffects,
                             const Vector3& launchOrigin, std::vector<ImpactEffectPlayingData> impacts) {
    speed = flightSpeed;
    // A distance of 30 at a speed of 60 gives 0.5 seconds. A speed of zero or less gives 0, which
    // counts as no flight below.
    lifeTime = speed > 0.0f ? distance / speed : 0.0f;
    const BaseGameNetworkManager* network = BaseGameNetworkManager::Singleton();
    const bool hasFlight = Math::IsFinite(lifeTime) && lifeTime > 0.0f;
    if (!network || !network->IsClientConnected() || !hasFlight) {
        // Returns before the new impacts are stored, so none of them is shown.
        PushBack();
        return;
    }
    PushBack(lifeTime);
    _impactEffects = impactEffects;
    _launchOrigin = launchOrigin;
    _impacts = std::move(impacts);
    // UpdateImpactEffects looks only at the front of the list, so it relies on this order. Impacts
    // at equal distances keep the order in which they were given.
    std::ranges::stable_sort(_impacts, {}, [&](const ImpactEffectPlayingData& impact) {
        return Math::SqrDistance(launchOrigin, impact.point);
    });
}

void ProjectileEffect::Update() {
    Engine::Node& node = GetNode();
    node.SetPosition(node.Position() + node.Forward() * (speed * Engine::Time::DeltaTime()));
    UpdateImpactEffects(false);
}

void ProjectileEffect::UpdateImpactEffects(bool isPushingBack) {
    const float flown = Math::SqrDistance(_launchOrigin, GetNode().Position());
    // Squared distances are enough for a comparison. After a flight of 10 with impacts at 5 and
    // 12, 100 > 25 plays the first and 100 > 144 ends the loop.
    while (!_impacts.empty() && (isPushingBack || flown > Math::SqrDistance(_launchOrigin, _impacts.front().point))) {
        const ImpactEffectPlayingData impact = std::move(_impacts.front());
        _impacts.erase(_impacts.begin());
        if (_impactEffects) {
            _impactEffects->PlayEffect(impact.tag, impact.point, Math::LookRotation(Math::kUp, impact.normal));
        }
    }
}

void ProjectileEffect::PlayFx() {
    // On an inactive node the effects wait: the flag makes OnEnable call this again, and by then
    // the node is active and the flag is cleared.
    _playsOnEnable = !GetNode().IsActive();
    if (!_playsOnEnable) {
        GetFxCollection().Play();
    }
}

void ProjectileEffect::StopFx() {
    GetFxCollection().Stop();
}

void ProjectileEffect::OnEnable() {
    if (_playsOnEnable) {
        PlayFx();
    }
}

void ProjectileEffect::InitPrefab() {
    GetFxCollection().InitPrefab();
    PoolDescriptor::InitPrefab();
}

void ProjectileEffect::OnGetInstance() {
    PlayFx();
    _impactEffects = nullptr;
    _impacts.clear();
    PoolDescriptor::OnGetInstance();
}

void ProjectileEffect::OnPushBack() {
    StopFx();
    // Covers impacts that the last frame's step did not reach before the flight time ran out.
    UpdateImpactEffects(true);
    PoolDescriptor::OnPushBack();
}

} // namespace Fenwyr
