/*
 * Runs the pushes on an entity and sums up their effect frame by frame. UpdateForces advances each
 * push, drops the spent ones, and splits the rest into an added velocity and at most one push that
 * replaces the movement.
 */
#include "world/movement/movement_forces.hpp"

#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr {

void EntityMovementForceApplier::Describe(Engine::Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("deceleration", deceleration);
    fields.Add("duration", duration);
    fields.Add("mode", mode);
}

void EntityMovementForceApplier::Serialize(ByteWriter& writer) const {
    writer.Write(mode, direction, speed, deceleration, Elasped);
}

void EntityMovementForceApplier::Deserialize(ByteReader& reader) {
    reader.Read(mode, direction);
    speed = reader.ReadFiniteFloat();
    deceleration = reader.ReadFiniteFloat();
    Elasped = reader.ReadFiniteFloat();
    // The duration is not in the bytes, so the received copy ends by its speed alone.
    duration = 0.0f;
}

bool EntityMovementForceApplier::IsReplaceMovement() const {
    return mode == ApplyMovementForceMode::ReplaceMovement || mode == ApplyMovementForceMode::Dash;
}

bool EntityMovementForceApplier::Update(float deltaTime) {
    if (speed <= 0.0f) {
        return false;
    }
    // From speed 20 with deceleration 20, a step of 0.1 s leaves 18, and the push ends after about
    // a second. A positive duration can cut it off earlier.
    speed -= deceleration * deltaTime;
    Elasped += deltaTime;
    if (duration > 0.0f && Elasped >= duration) {
        Elasped = duration;
        speed = 0.0f;
    }
    return speed > 0.0f;
}

void MovementForces::Add(const EntityMovementForceApplier& applier) {
    if (applier.IsReplaceMovement()) {
        RemoveReplaceMovementForces();
    }
    _appliers.push_back(applier);
}

void MovementForces::RemoveReplaceMovementForces() {
    std::erase_if(_appliers, &EntityMovementForceApplier::IsReplaceMovement);
}

ForceEffect MovementForces::UpdateForces(float deltaTime) {
    ForceEffect effect;
    for (auto applier = _appliers.begin(); applier != _appliers.end();) {
        // Updated before it is counted, so a push that ends in this frame adds nothing to it.
        if (!applier->Update(deltaTime)) {
            applier = _appliers.erase(applier);
            continue;
        }
        if (!applier->IsReplaceMovement()) {
            // Of several replacing pushes the first in the list steers. Add keeps just one, but a
            // received list does not pass through Add.
            effect.motion += applier->Velocity();
        } else if (!effect.replacement) {
            effect.replacement = *applier;
        }
        ++applier;
    }
    return effect;
}

float MovementForces::TotalSpeed() const {
    float total = 0.0f;
    for (const EntityMovementForceApplier& applier : _appliers) {
        // Lengths are added regardless of direction, so opposing pushes do not cancel out and the
        // total stays an upper bound.
        total += Math::Length(applier.Velocity());
    }
    return total;
}

void MovementForces::Serialize(ByteWriter& writer) const {
    writer.Write(_appliers);
}

void MovementForces::Deserialize(ByteReader& reader) {
    std::vector<EntityMovementForceApplier> received;
    // A negative count is read as an empty list.
    for (int left = reader.CheckCount(std::max(reader.ReadInt32(), 0)); left > 0; --left) {
        received.push_back(reader.Read<EntityMovementForceApplier>());
    }
    _appliers = std::move(received);
}

} // namespace Fenwyr
