/*
 * Picks random places and headings inside an area around the node, and finds the ground beneath a
 * point by navigation mesh or by raycast. In a 3D game a drawn point is passed through the ground
 * search, which can fail; in a 2D game it is returned as drawn.
 */
#include "gamedata/maps/game_area.hpp"

#include "core/physics/physic_utils.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/collider.hpp"
#include "gamedata/game_access.hpp"

#include <array>
#include <cstddef>

namespace Fenwyr {
namespace {

constexpr std::size_t kMaxGroundHits = 10;

} // namespace

std::optional<Vector3> GameArea::FindGroundedPosition(GameAreaGroundFindingType findingType, int layerMask,
                                                      const Vector3& from, float distance) {
    // The navigation mesh search does not use `layerMask`; the mask matters to raycasts only.
    if (findingType == GameAreaGroundFindingType::NavMesh) {
        return Engine::NavMesh::SamplePosition(from, distance);
    }
    std::array<Engine::RaycastHit, kMaxGroundHits> hits;
    return PhysicUtils::FindGroundedPosition(from, hits, distance, layerMask);
}

void GameArea::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("type", type);
    fields.Add("randomRadius", randomRadius);
    fields.Add("squareSizeX", squareSizeX);
    fields.Add("squareSizeZ", squareSizeZ);
    fields.Add("groundFindingType", groundFindingType);
}

std::optional<Vector3> GameArea::GetRandomPosition() const {
    // Half extents, because the offsets run from -1 to 1 around the centre. A square of 10 by 10
    // gives 5 and 5, the same region as a radius of 5.
    const Vector2 halfSize =
        type == GameAreaType::Square ? Vector2(squareSizeX, squareSizeZ) * 0.5f : Vector2(randomRadius);
    Vector2 offset;
    offset.x = Engine::Random::Range(-1.0f, 1.0f) * halfSize.x;
    offset.y = Engine::Random::Range(-1.0f, 1.0f) * halfSize.y;
    if (GameAccess::Is2D()) {
        // No ground search happens here, so in 2D the result always holds a value.
        return GetNode().Position() + Math::FromXY(offset);
    }
    return FindGroundedPosition(GetNode().Position() + Math::FromXZ(offset), GROUND_DETECTION_DISTANCE);
}

Quaternion GameArea::GetRandomRotation() const {
    const int yaw = GameAccess::Is2D() ? 0 : Engine::Random::Range(0, 360);
    return Math::FromEuler(0.0f, static_cast<float>(yaw), 0.0f);
}

// Supplies the area's own finding type and its virtual layer mask, so a derived area changes which
// ground counts by overriding GroundLayerMask.
std::optional<Vector3> GameArea::FindGroundedPosition(const Vector3& from, float distance) const {
    return FindGroundedPosition(groundFindingType, GroundLayerMask(), from, distance);
}

} // namespace Fenwyr
