#pragma once

#include "entities/damage/damageable_hit_box.hpp"

namespace Fenwyr {
namespace Engine {
class MeshRenderer;
class SpriteRenderer;
class Tilemap;
struct Material;
} // namespace Engine

class BuildingEntity;

/// A hit box of a building together with its renderers. On a ghost it shows whether the spot is good.
class BuildingMaterial : public DamageableHitBox {
public:
    FENWYR_MEMBER_ENUM(State, int, Unknow, Default, CanBuild, CannotBuild);

    /// The ghost's looks: materials for meshes, colours for sprites and tiles.
    std::vector<std::shared_ptr<Engine::Material>> canBuildMaterials;
    std::vector<std::shared_ptr<Engine::Material>> cannotBuildMaterials;
    Color canBuildColor = Color::Green();
    Color cannotBuildColor = Color::Red();
    /// They default to those on its node. Only the first that is there counts, with the extras of its kind.
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::Tilemap> tilemap;
    std::vector<Engine::Ref<Engine::MeshRenderer>> extraMeshRenderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> extraSpriteRenderers;
    std::vector<Engine::Ref<Engine::Tilemap>> extraTilemaps;
    /// The share of its size with which a ghost tests solid colliders, so that it may touch its neighbours.
    float boundsSizeRateWhilePlacing = 0.9f;

    void Describe(Engine::Fields& fields) override;
    void Setup(std::uint8_t index) override;

    BuildingEntity* GetBuildingEntity() const { return _buildingEntity; }
    State CurrentState() const { return _currentState; }
    void SetCurrentState(State state);

protected:
    virtual void SetupRenderersByState(State state);

private:
    void RememberLooks();
    void RememberLook(Engine::Ref<Engine::MeshRenderer> renderer);
    void RememberLook(Engine::Ref<Engine::SpriteRenderer> renderer);
    void RememberLook(Engine::Ref<Engine::Tilemap> tiles);
    Color ColorFor(State state, const Color& ownColor) const;

    Engine::Ref<BuildingEntity> _buildingEntity;
    /// One for each renderer; it knows the renderer's own look.
    std::vector<std::function<void(State)>> _painters;
    State _currentState = State::Unknow;
};

/// Tells a ghost what one of its materials overlaps.
class BuildingMaterialBuildModeHandler final : public Engine::Component {
public:
    void Setup(BuildingMaterial& material);

private:
    void OnCreate() override;
    void AddTriggered(Engine::Collider& other);

    Engine::Ref<BuildingMaterial> _material;
};

} // namespace Fenwyr
