/*
 * Packs each component of a direction into one signed byte and back, with `kStepsPerUnit` as the
 * scale both ways.
 */
#include "engine/replication/direction_vectors.hpp"

#include <cmath>

namespace Fenwyr::Engine {
namespace {

constexpr float kStepsPerUnit = 100.0f;

// 0.567 becomes 56 and reads back as 0.56; NaN and infinity become 0. The byte holds components
// from -1.28 to 1.27.
std::int8_t ToSteps(float component) {
    return static_cast<std::int8_t>(std::isfinite(component) ? Math::ToInt(component * kStepsPerUnit) : 0);
}

} // namespace

DirectionVector2 DirectionVector2::FromVector(Vector2 direction) {
    return {ToSteps(direction.x), ToSteps(direction.y)};
}

Vector2 DirectionVector2::ToVector() const {
    return Vector2(x, y) / kStepsPerUnit;
}

DirectionVector3 DirectionVector3::FromVector(Vector3 direction) {
    return {ToSteps(direction.x), ToSteps(direction.y), ToSteps(direction.z)};
}

Vector3 DirectionVector3::ToVector() const {
    return Vector3(x, y, z) / kStepsPerUnit;
}

} // namespace Fenwyr::Engine
