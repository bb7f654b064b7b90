#pragma once

#include "engine/physics/character_controller.hpp"
#include "engine/physics/colliders_3d.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {

/// A new root node at a position, with one component.
template <typename T>
T& Place(const Vector3& position) {
    Engine::Node& node = Engine::Node::Create("Thing");
    node.SetPosition(position);
    return node.AddComponent<T>();
}

Engine::BoxCollider& AddBlock(const Vector3& center, const Vector3& size, const Vector3& eulerAngles = Math::kZero);
/// A square floor round the origin whose top is at height 0.
Engine::BoxCollider& AddFloor(float width = 40.0f);
/// Walkable hills from the origin along X and Z, with a sample every two metres.
Engine::TerrainCollider& AddHills(int width);
/// A controller of a person's size, whose node is at its feet.
Engine::CharacterController& AddWalker(const Vector3& feet);

testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f);

} // namespace Fenwyr::Testing
