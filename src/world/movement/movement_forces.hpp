#pragma once

#include "core/movement_state.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/saving/bytes.hpp"

#include <optional>
#include <span>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Fields;
} // namespace Engine

/// A push that moves an entity for a while, on top of its own movement or instead of it.
struct EntityMovementForceApplier {
    ApplyMovementForceMode mode = ApplyMovementForceMode::Default;
    /// Metres a second; it falls while the push runs.
    float speed = 20.0f;
    float deceleration = 20.0f;
    /// With 0 or less it lasts until the speed has run out. It does not travel.
    float duration = 0.0f;
    /// Its length scales the push.
    Vector3 direction;
    /// Seconds since it was armed.
    float Elasped = 0.0f;

    void Describe(Engine::Fields& fields);
    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);

    bool IsReplaceMovement() const;
    Vector3 Velocity() const { return direction * speed; }
    /// Answers whether it still pushes.
    bool Update(float deltaTime);
};

/// What the running pushes do in one frame.
struct ForceEffect {
    /// The summed velocity of those that add to the entity's own movement.
    Vector3 motion;
    /// The one that steers instead of the entity.
    std::optional<EntityMovementForceApplier> replacement;

    bool IsDash() const { return replacement && replacement->mode == ApplyMovementForceMode::Dash; }
};

/// The pushes that act on one entity.
class MovementForces {
public:
    std::span<const EntityMovementForceApplier> All() const { return _appliers; }
    /// One that replaces the movement ends the others that do.
    void Add(const EntityMovementForceApplier& applier);
    void RemoveReplaceMovementForces();
    void Clear() { _appliers.clear(); }
    /// Advances them all and drops those that have ended.
    ForceEffect UpdateForces(float deltaTime);
    /// The most that they can add to the entity's speed.
    float TotalSpeed() const;

    void Serialize(ByteWriter& writer) const;
    /// Replaces the list, or leaves it alone when the bytes are malformed.
    void Deserialize(ByteReader& reader);

private:
    std::vector<EntityMovementForceApplier> _appliers;
};

} // namespace Fenwyr
