#pragma once

#include "core/assets/asset_references.hpp"
#include "core/pool_descriptor.hpp"

#include <span>

namespace Fenwyr {

class GameEffect;

/// An effect template, and the node at which its instances appear and which they follow.
struct GameEffectPoolContainer {
    Engine::Ref<Engine::Node> container;
    GameEffect* prefab = nullptr;
    AssetReferenceGameEffect addressablePrefab;

    /// Places an instance as soon as the template is loaded.
    void GetInstance() const;
    void Describe(Engine::Fields& fields);
};

/// Places the effect of one of the containers, if there are any.
void PlayRandomEffectOf(std::span<const GameEffectPoolContainer> containers);
std::vector<PoolDescriptor*> PoolDescriptorsOf(std::span<const GameEffectPoolContainer> containers);

/// Plays one of several effects on request.
class PoolingGameEffectsPlayer final : public Engine::Component, public IPoolDescriptorCollection {
public:
    std::vector<GameEffectPoolContainer> poolingGameEffects;

    void Describe(Engine::Fields& fields) override;
    std::vector<PoolDescriptor*> PoolDescriptors() const override { return PoolDescriptorsOf(poolingGameEffects); }
    void PlayRandomEffect() { PlayRandomEffectOf(poolingGameEffects); }
};

} // namespace Fenwyr
