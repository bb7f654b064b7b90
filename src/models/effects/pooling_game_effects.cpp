/*
 * Plays pooled effects at the nodes they are set up for, one by one or picked at random from a
 * list. A request first loads the prefab, then takes an instance from the pool and makes it follow
 * the node.
 */
#include "models/effects/pooling_game_effects.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "core/pool_system.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "models/effects/game_effect.hpp"

namespace Fenwyr {
namespace {

// The asset reference is taken by value, so the task keeps its own copy while it waits.
Engine::Task<> PlaceWhenLoaded(Engine::Node& container, AssetReference addressablePrefab, GameEffect* prefab) {
    GameEffect* loaded = co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(addressablePrefab, prefab);
    if (GameEffect* instance = PoolSystem::GetInstance(loaded, container.Position(), container.Rotation())) {
        instance->SetFollowingTarget(&container);
    }
}

} // namespace

void GameEffectPoolContainer::GetInstance() const {
    if (container) {
        PlaceWhenLoaded(*container, addressablePrefab, prefab);
    }
}

void GameEffectPoolContainer::Describe(Engine::Fields& fields) {
    fields.Add("container", container);
    fields.Add("prefab", prefab);
    fields.Add("addressablePrefab", addressablePrefab);
}

void PlayRandomEffectOf(std::span<const GameEffectPoolContainer> containers) {
    if (!containers.empty()) {
        // With three containers the index runs from 0 to 2. A pick that has no node plays nothing,
        // and no other is drawn.
        containers[Engine::Random::Range(0, static_cast<int>(containers.size()))].GetInstance();
    }
}

std::vector<PoolDescriptor*> PoolDescriptorsOf(std::span<const GameEffectPoolContainer> containers) {
    std::vector<PoolDescriptor*> prefabs;
    for (const GameEffectPoolContainer& container : containers) {
        // Prefabs given only by an addressable reference are left out, and one that is used twice
        // is listed twice.
        if (container.prefab) {
            prefabs.push_back(container.prefab);
        }
    }
    return prefabs;
}

void PoolingGameEffectsPlayer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("poolingGameEffects", poolingGameEffects);
    fields.Action("PlayRandomEffect", this, &PoolingGameEffectsPlayer::PlayRandomEffect);
}

} // namespace Fenwyr
