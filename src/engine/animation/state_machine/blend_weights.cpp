/*
 * Weighs one motion of a blend plane by projecting the point onto the line to each other motion
 * and keeping the smallest result.
 */
#include "engine/animation/state_machine/blend_weights.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

float BlendWeight(std::span<const Vector2> positions, std::size_t index, const Vector2& point) {
    const Vector2 toPoint = point - positions[index];
    float weight = 1.0f;
    for (const Vector2& other : positions) {
        const Vector2 toOther = other - positions[index];
        const float sqrDistance = Math::SqrLength(toOther);
        // Skips the motion itself and any on the same spot, where the division would be by zero.
        if (sqrDistance > 0.0f) {
            weight = std::min(weight, 1.0f - Math::Dot(toPoint, toOther) / sqrDistance);
        }
        if (weight <= 0.0f) {
            return 0.0f;
        }
    }
    return weight;
}

} // namespace Fenwyr::Engine
