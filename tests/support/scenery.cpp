/*
 * Builds simple physics scenery and compares positions for tests; each shape is placed on a new
 * root node and then given its size.
 */
#include "support/scenery.hpp"

#include "engine/assets/terrain_data.hpp"

#include <fmt/core.h>

namespace Fenwyr::Testing {

Engine::BoxCollider& AddBlock(const Vector3& center, const Vector3& size, const Vector3& eulerAngles) {
    auto& block = Place<Engine::BoxCollider>(center);
    block.GetNode().SetEulerAngles(eulerAngles);
    block.SetSize(size);
    return block;
}

Engine::BoxCollider& AddFloor(float width) {
    // The centre lies half the thickness of 1 below zero, which puts the top at exactly 0.
    return AddBlock({0.0f, -0.5f, 0.0f}, {width, 1.0f, width});
}

Engine::TerrainCollider& AddHills(int width) {
    const auto data = std::make_shared<Engine::TerrainData>();
    data->size = Vector3(width, 10.0f, width);
    // Samples stand two metres apart with one at both ends, so a width of 20 gives 11 a side, from
    // 0 to 20.
    data->columns = width / 2 + 1;
    data->rows = data->columns;
    for (int sample = 0; sample < data->columns * data->rows; ++sample) {
        // X runs fastest: with 11 columns, sample 12 is column 1 of row 1, at (2, 2).
        const Vector2 place = 2.0f * Vector2(sample % data->columns, sample / data->columns);
        const float hills = 2.5f * std::sin(0.17f * place.x) * std::cos(0.13f * place.y);
        // Heights stay between 0.35 and 5.65, inside the terrain's height of 10.
        data->heights.push_back(3.0f + hills + 0.15f * std::sin(1.1f * place.x + 0.7f * place.y));
    }
    auto& terrain = Place<Engine::TerrainCollider>(Math::kZero);
    terrain.SetData(data);
    return terrain;
}

Engine::CharacterController& AddWalker(const Vector3& feet) {
    auto& walker = Place<Engine::CharacterController>(feet);
    walker.SetRadius(0.4f);
    walker.SetHeight(1.8f);
    // Half the height, so that the capsule's bottom is at the node.
    walker.SetCenter({0.0f, 0.9f, 0.0f});
    return walker;
}

testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    // A distance that is not a number fails this comparison, so broken positions are reported too.
    if (Math::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

} // namespace Fenwyr::Testing
