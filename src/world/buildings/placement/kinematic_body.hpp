#pragma once

namespace Fenwyr {
namespace Engine {
class Collider;
class PhysicsBody;
} // namespace Engine

/// Gives the collider's node a body of the collider's dimension, if it has none, and takes that body out of the
/// simulation.
Engine::PhysicsBody& GiveKinematicBody(const Engine::Collider& collider);

} // namespace Fenwyr
