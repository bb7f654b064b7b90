/*
 * Turns the configured layers into bit masks for physics queries, where bit n stands for layer n.
 * Damage masks collect the layers to hit, while targeting, building and ground masks collect the
 * layers to leave out and invert the result. The ground masks build on each other, so a change to
 * the entity mask also reaches those for area skills and harvestable spawns. The layers are read
 * anew on each call, so a changed setting counts from the next query.
 */
#include "game/instance/game_layers.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/scene/node.hpp"

namespace Fenwyr {
namespace {

constexpr int kIgnoreRaysMask = 1 << Engine::Layers::kIgnoreRays;
constexpr int kEngineLayersMask = kIgnoreRaysMask | 1 << Engine::Layers::kEffects | 1 << Engine::Layers::kWater;

// An empty list gives 0, which changes nothing when it is combined with another mask; a repeated
// layer has no further effect.
int MaskOf(const std::vector<EngineLayer>& layers) {
    int mask = 0;
    for (const EngineLayer layer : layers) {
        mask |= layer.Mask();
    }
    return mask;
}

} // namespace

void GameLayers::DescribeLayers(Engine::Fields& fields) {
    fields.Add("playerTag", playerTag);
    fields.Add("monsterTag", monsterTag);
    fields.Add("npcTag", npcTag);
    fields.Add("vehicleTag", vehicleTag);
    fields.Add("itemDropTag", itemDropTag);
    fields.Add("buildingTag", buildingTag);
    fields.Add("harvestableTag", harvestableTag);
    fields.Add("playerLayer", playerLayer);
    fields.Add("playingLayer", playingLayer);
    fields.Add("monsterLayer", monsterLayer);
    fields.Add("npcLayer", npcLayer);
    fields.Add("vehicleLayer", vehicleLayer);
    fields.Add("itemDropLayer", itemDropLayer);
    fields.Add("buildingLayer", buildingLayer);
    fields.Add("harvestableLayer", harvestableLayer);
    fields.Add("attackObstacleLayers", attackObstacleLayers);
    fields.Add("ignoreRaycastLayers", ignoreRaycastLayers);
}

int GameLayers::MixWithAttackObstacleLayers(int layerMask) const {
    return layerMask | MaskOf(attackObstacleLayers);
}

// The engine's ignore-rays layer is added even when the configured list is empty.
int GameLayers::MixWithIgnoreRaycastLayers(int layerMask) const {
    return layerMask | MaskOf(ignoreRaycastLayers) | kIgnoreRaysMask;
}

int GameLayers::GetTargetLayerMask() const {
    return ~MixWithIgnoreRaycastLayers(kEngineLayersMask);
}

// The range check comes first, so a number that is no layer, such as -1, gives false and never
// becomes a mask.
bool GameLayers::IsDamageableLayer(int layer) const {
    return layer >= 0 && layer < Engine::Layers::kCount && (GetDamageableLayerMask() & EngineLayer{layer}.Mask()) != 0;
}

// Npcs and item drops are left out. The player and playing layers may be the same, as with the
// default 17, and then share one bit.
int GameLayers::GetDamageableLayerMask() const {
    return playerLayer.Mask() | playingLayer.Mask() | monsterLayer.Mask() | vehicleLayer.Mask() | buildingLayer.Mask() |
           harvestableLayer.Mask();
}

// Obstacles are included so that a query also finds what blocks the attack. A hit is therefore not
// always a target; `IsDamageableLayer` tells which it is.
int GameLayers::GetDamageEntityHitLayerMask() const {
    return MixWithAttackObstacleLayers(GetDamageableLayerMask());
}

// Does not apply `ignoreRaycastLayers`, unlike the ground masks: the default layer 11 still counts
// here.
int GameLayers::GetBuildLayerMask() const {
    return ~(NeverGroundMask() | harvestableLayer.Mask());
}

int GameLayers::GetGameEntityGroundDetectionLayerMask() const {
    return ~MixWithIgnoreRaycastLayers(NeverGroundMask());
}

// With the default layers, entity ground leaves out 9, 11 and 17 to 20 besides the engine's
// layers; area skills also leave out 14, and this one 13 as well.
int GameLayers::GetHarvestableSpawnGroundDetectionLayerMask() const {
    return GetAreaSkillGroundDetectionLayerMask() & ~buildingLayer.Mask();
}

int GameLayers::GetAreaSkillGroundDetectionLayerMask() const {
    return GetGameEntityGroundDetectionLayerMask() & ~harvestableLayer.Mask();
}

// Buildings and harvestables are missing because they can be ground for some queries; the callers
// that do not want them remove them.
int GameLayers::NeverGroundMask() const {
    return playerLayer.Mask() | playingLayer.Mask() | monsterLayer.Mask() | npcLayer.Mask() | vehicleLayer.Mask() |
           itemDropLayer.Mask() | kEngineLayersMask;
}

} // namespace Fenwyr
