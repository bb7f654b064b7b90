/*
 * Finds the effect for the tag of what was hit and plays it from the pool once it has loaded.
 * PlayEffect looks the tag up in a map that Effects builds once, falls back to the default and
 * does nothing if neither is set. Migrate moves the older default into its present place.
 */
#include "entities/combat/delivery/impact_effects.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "core/pool_system.hpp"
#include "engine/base/objects/fields.hpp"
#include "models/effects/game_effect.hpp"

namespace Fenwyr {
namespace {

// Position and rotation are taken by value because Play returns while the load may still be
// running; references could dangle by the time the effect appears.
Engine::Task<> PlayWhenLoaded(Engine::Task<GameEffect*> effect, Vector3 position, Quaternion rotation) {
    PoolSystem::GetInstance(co_await effect, position, rotation);
}

} // namespace

void ImpactEffect::Play(const Vector3& position, const Quaternion& rotation) const {
    PlayWhenLoaded(AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(addressableEffect, effect), position,
                   rotation);
}

void ImpactEffect::Describe(Engine::Fields& fields) {
    fields.Add("tag", tag);
    fields.Add("effect", effect);
    fields.Add("addressableEffect", addressableEffect);
}

void ImpactEffect::DescribeFormerOrder(Engine::Fields& fields) {
    fields.Add("effect", effect);
    fields.Add("tag", tag);
    fields.Add("addressableEffect", addressableEffect);
}

void ImpactEffects::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("defaultEffect", defaultEffect);
    fields.Add("defaultImpactEffect", defaultImpactEffect);
    fields.Add("impactEffects", impactEffects);
}

bool ImpactEffects::Migrate() {
    // A default that is already set wins over the older one. After a move defaultEffect is null,
    // so a second call changes nothing and returns false.
    if (!defaultEffect || defaultImpactEffect.effect) {
        return false;
    }
    defaultImpactEffect.effect = std::exchange(defaultEffect, nullptr);
    return true;
}

const ImpactEffects::EffectsByTag& ImpactEffects::Effects() const {
    // Changes to impactEffects after the first call do not reach the map.
    if (_cacheEffects) {
        return *_cacheEffects;
    }
    EffectsByTag& effects = _cacheEffects.emplace();
    if (!impactEffects.empty()) {
        // The default goes in first, so that an entry with the same tag replaces it.
        effects[defaultImpactEffect.tag.Tag()] = defaultImpactEffect;
    }
    for (const ImpactEffect& entry : impactEffects) {
        // An unset entry is left out, or it would hide the default for its tag.
        if (entry.IsSet()) {
            effects[entry.tag.Tag()] = entry;
        }
    }
    return effects;
}

const ImpactEffect* ImpactEffects::TryGetEffect(std::string_view tag) const {
    const auto found = Effects().find(tag);
    const ImpactEffect& effect = found == Effects().end() ? defaultImpactEffect : found->second;
    return effect.IsSet() ? &effect : nullptr;
}

void ImpactEffects::PlayEffect(std::string_view tag, const Vector3& position, const Quaternion& rotation) const {
    if (const ImpactEffect* effect = TryGetEffect(tag)) {
        effect->Play(position, rotation);
    }
}

} // namespace Fenwyr
