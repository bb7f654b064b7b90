/*
 * Repaints the renderers of a building part by state and, on a ghost, reports what the part
 * overlaps. Setup stores one painter per renderer, each holding the look that renderer had at that
 * moment, and SetCurrentState runs them when the state changes. In build mode a handler on the
 * same node listens to a trigger sensor and passes the obstacles it finds to the ghost, which it
 * reaches through the material.
 */
#include "world/buildings/placement/building_material.hpp"

#include "core/physics/physic_utils.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/colliders_2d.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/renderers/tilemap.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/buildings/placement/building_area.hpp"

namespace Fenwyr {
namespace {

using State = BuildingMaterial::State;

/// A renderer's shadow settings, which a ghost does without.
struct Shadows {
    Engine::ShadowCastingMode castingMode;
    bool areReceived;

    // Copies the settings while the renderer still has its own look, so that Default can bring
    // them back after a ghost state has switched them off.
    explicit Shadows(const Engine::Renderer& renderer)
        : castingMode(renderer.shadowCastingMode), areReceived(renderer.receiveShadows) {}

    void Apply(Engine::Renderer& renderer, State state) const {
        renderer.shadowCastingMode = state == State::Default ? castingMode : Engine::ShadowCastingMode::Off;
        // A renderer that received no shadows before gets none in the Default state either.
        renderer.receiveShadows = state == State::Default && areReceived;
    }
};

} // namespace

void BuildingMaterial::Describe(Engine::Fields& fields) {
    DamageableHitBox::Describe(fields);
    fields.Add("canBuildMaterials", canBuildMaterials);
    fields.Add("cannotBuildMaterials", cannotBuildMaterials);
    fields.Add("canBuildColor", canBuildColor);
    fields.Add("cannotBuildColor", cannotBuildColor);
    fields.Add("meshRenderer", meshRenderer);
    fields.Add("spriteRenderer", spriteRenderer);
    fields.Add("tilemap", tilemap);
    fields.Add("extraMeshRenderers", extraMeshRenderers);
    fields.Add("extraSpriteRenderers", extraSpriteRenderers);
    fields.Add("extraTilemaps", extraTilemaps);
    fields.Add("boundsSizeRateWhilePlacing", boundsSizeRateWhilePlacing);
}

void BuildingMaterial::Setup(std::uint8_t index) {
    DamageableHitBox::Setup(index);
    // A hit box whose damageable entity is no building ends its setup here, without painters or a
    // state.
    _buildingEntity = dynamic_cast<BuildingEntity*>(GetDamageableEntity());
    if (!_buildingEntity) {
        return;
    }
    _buildingEntity->RegisterMaterial(*this);
    // The looks have to be stored before the first state is set, because painting overwrites the
    // values that the painters copy.
    RememberLooks();
    // The state starts as Unknow, so this counts as a change and runs the painters once.
    SetCurrentState(State::Default);

    if (_buildingEntity->IsBuildMode()) {
        // A ghost is not standing there yet, so its obstacle must not affect navigation.
        if (auto* obstacle = FindComponent<Engine::NavMeshObstacle>()) {
            obstacle->SetEnabled(false);
        }
        GetNode().GetOrAddComponent<BuildingMaterialBuildModeHandler>().Setup(*this);
    }
}

void BuildingMaterial::RememberLooks() {
    // The kinds are tried in the order of the calls below, and the first with a main renderer
    // wins. With a mesh and a sprite on the node, spriteRenderer is still filled in, but only the
    // meshes get painters. Extras without a main renderer of their kind are ignored. As the
    // painters are kept, a repeated Setup does not mistake a ghost's look for the renderer's own.
    const auto rememberKind = [this]<typename Kind>(Engine::Ref<Kind>& main,
                                                    const std::vector<Engine::Ref<Kind>>& extras) {
        if (!main) {
            main = FindComponent<Kind>();
        }
        if (!main || !_painters.empty()) {
            return;
        }
        RememberLook(main);
        for (const Engine::Ref<Kind>& extra : extras) {
            if (extra) {
                RememberLook(extra);
            }
        }
    };
    rememberKind(meshRenderer, extraMeshRenderers);
    rememberKind(spriteRenderer, extraSpriteRenderers);
    rememberKind(tilemap, extraTilemaps);
}

void BuildingMaterial::RememberLook(Engine::Ref<Engine::MeshRenderer> renderer) {
    // The extra meshes wear the main one's materials.
    _painters.emplace_back(
        [this, renderer, materials = meshRenderer->materials, shadows = Shadows(*renderer)](State state) {
            // The painter may outlive its renderer, so the reference is tested at each call.
            if (renderer) {
                const auto& ghostMaterials = state == State::CanBuild ? canBuildMaterials : cannotBuildMaterials;
                renderer->materials = state == State::Default ? materials : ghostMaterials;
                shadows.Apply(*renderer, state);
            }
        });
}

void BuildingMaterial::RememberLook(Engine::Ref<Engine::SpriteRenderer> renderer) {
    // The colour is copied now; reading it inside the painter would give back the ghost's tint
    // instead of the sprite's own colour.
    _painters.emplace_back([this, renderer, color = renderer->color, shadows = Shadows(*renderer)](State state) {
        if (renderer) {
            renderer->color = ColorFor(state, color);
            shadows.Apply(*renderer, state);
        }
    });
}

void BuildingMaterial::RememberLook(Engine::Ref<Engine::Tilemap> tiles) {
    _painters.emplace_back([this, tiles, color = tiles->color](State state) {
        if (tiles) {
            tiles->color = ColorFor(state, color);
        }
    });
}

Color BuildingMaterial::ColorFor(State state, const Color& ownColor) const {
    if (state == State::Default) {
        return ownColor;
    }
    return state == State::CanBuild ? canBuildColor : cannotBuildColor;
}

void BuildingMaterial::SetCurrentState(State state) {
    // The new state is stored first and compared with the old one, so setting CanBuild in many
    // frames running paints only once.
    if (std::exchange(_currentState, state) != state) {
        SetupRenderersByState(state);
    }
}

void BuildingMaterial::SetupRenderersByState(State state) {
    // Unknow has no look of its own; the renderers keep what they show.
    if (state == State::Unknow) {
        return;
    }
    for (const auto& paint : _painters) {
        paint(state);
    }
}

void BuildingMaterialBuildModeHandler::Setup(BuildingMaterial& material) {
    _material = material;
}

void BuildingMaterialBuildModeHandler::OnCreate() {
    // All layers except the effects layer can report an overlap.
    const int layerMask = ~(1 << Engine::Layers::kEffects);
    Engine::TriggerSensor::AddTo(GetNode(), layerMask)
        .onStay.Add(this, &BuildingMaterialBuildModeHandler::AddTriggered);
}

void BuildingMaterialBuildModeHandler::AddTriggered(Engine::Collider& other) {
    BuildingEntity* ghost = _material ? _material->GetBuildingEntity() : nullptr;
    const Engine::Node& node = other.GetNode();
    // The area the ghost is being placed on overlaps it by design and must not block it.
    if (!ghost || (ghost->buildingArea && &ghost->buildingArea->GetNode() == &node)) {
        return;
    }
    // These block at any overlap, without the reduced size that is used for solid colliders below.
    if (node.FindComponent<NoConstructionArea>() || node.FindComponent<Engine::TilemapCollider2D>()) {
        ghost->AddTriggeredComponent(&other);
        return;
    }
    // Other sockets and floors do not block; this has to come before the collider test, which
    // would otherwise count a solid one.
    if (node.FindComponent<BuildingArea>()) {
        return;
    }
    // A part of another building is not reported as an entity. It goes on to the collider test,
    // where the reduced size lets walls stand side by side.
    const IGameEntity* entity = node.FindComponent<BuildingMaterial>() ? nullptr : node.FindComponent<IGameEntity>();
    if (entity && entity->Entity()) {
        ghost->AddTriggeredEntity(entity);
        return;
    }
    // Triggers do not block here. At a rate of 0.9, a part 4 units wide is tested as 3.6 wide, so
    // a neighbour that merely touches its edge is no obstacle.
    const Engine::Collider* own = _material->CacheCollider();
    if (own && !other.IsTrigger() &&
        GenericUtils::ColliderIntersect(*own, other, _material->boundsSizeRateWhilePlacing)) {
        ghost->AddTriggeredComponent(&other);
    }
}

} // namespace Fenwyr
