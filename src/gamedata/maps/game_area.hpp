#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

#include <cstdint>
#include <optional>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// `Radius` too is a square, whose side is twice the radius.
FENWYR_ENUM(GameAreaType, std::uint8_t, Radius, Square);
FENWYR_ENUM(GameAreaGroundFindingType, std::uint8_t, NavMesh, Raycast);

/// A region around its node in which random places on the ground are picked.
class GameArea : public Engine::Component {
public:
    static constexpr float GROUND_DETECTION_DISTANCE = 100.0f;

    GameAreaType type = GameAreaType::Radius;
    float randomRadius = 5.0f;
    float squareSizeX = 10.0f;
    /// Along y in a 2D game.
    float squareSizeZ = 10.0f;
    GameAreaGroundFindingType groundFindingType = GameAreaGroundFindingType::NavMesh;

    static std::optional<Vector3> FindGroundedPosition(GameAreaGroundFindingType findingType, int layerMask,
                                                       const Vector3& from, float distance);

    void Describe(Engine::Fields& fields) override;
    /// Nothing when the drawn point has no ground.
    virtual std::optional<Vector3> GetRandomPosition() const;
    virtual Quaternion GetRandomRotation() const;
    virtual int GroundLayerMask() const { return ~0; }
    std::optional<Vector3> FindGroundedPosition(const Vector3& from, float distance) const;
};

} // namespace Fenwyr
