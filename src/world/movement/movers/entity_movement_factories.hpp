#pragma once

#include "entities/base/entity_movement.hpp"

#include <string_view>

namespace Fenwyr {

/// For tools that make an entity from a model: adds one kind of movement, with a body that fits the meshes.
class IEntityMovementFactory {
public:
    virtual ~IEntityMovementFactory() = default;

    virtual std::string_view Name() const = 0;
    virtual DimensionType GetDimensionType() const { return DimensionType::Dimension3D; }
    virtual bool ValidateSourceObject(const Engine::Node& object) const { return true; }
    /// Also tells the bounds of the meshes, without the object's own scale.
    virtual IEntityMovementComponent& Setup(Engine::Node& object, Bounds& bounds) const = 0;
};

/// Sizes the controller by the skinned meshes alone, where there are any.
class CharacterControllerEntityMovementFactory final : public IEntityMovementFactory {
public:
    std::string_view Name() const override { return "Character Controller Entity Movement"; }
    IEntityMovementComponent& Setup(Engine::Node& object, Bounds& bounds) const override;
};

/// Adds an agent and a trigger capsule.
class NavMeshEntityMovementFactory final : public IEntityMovementFactory {
public:
    std::string_view Name() const override { return "Nav Mesh Entity Movement"; }
    IEntityMovementComponent& Setup(Engine::Node& object, Bounds& bounds) const override;
};

/// Adds a body, a solid capsule and a controller.
class RigidBodyEntityMovementFactory final : public IEntityMovementFactory {
public:
    std::string_view Name() const override { return "Rigid Body Entity Movement (Obsolete)"; }
    IEntityMovementComponent& Setup(Engine::Node& object, Bounds& bounds) const override;
};

} // namespace Fenwyr
