#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

namespace Navigation {
class World;
}

FENWYR_ENUM(NavMeshObstacleShape, std::uint8_t, Capsule, Box);

/// Cuts its shape out of the navigation mesh while it is enabled, and follows its node.
///
/// Changes are gathered until the mesh is next used, so thousands can be placed in one go.
class NavMeshObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

    /// At first it is a box of size 1. Both are in the node's space; the capsule stands along its Y.
    void SetBox(const Vector3& center, const Vector3& size);
    void SetCapsule(const Vector3& center, float radius, float height);
    NavMeshObstacleShape GetShape() const { return _shape; }
    Vector3 Center() const { return _center; }
    Vector3 Size() const { return _size; }
    float Radius() const { return _radius; }
    float Height() const { return _height; }

    /// On at first; without it the obstacle does nothing.
    bool IsCarving() const { return _isCarving; }
    void SetCarving(bool isCarving);
    /// On at first: once moved, it carves again only when it has stood still for half a second.
    bool CarvesOnlyStationary() const { return _carvesOnlyStationary; }
    void SetCarveOnlyStationary(bool onlyStationary);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    friend class Navigation::World;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    void NoteReshaped();
    /// Brings its cut up to date, and tells whether it is done or still waits for standing still.
    bool Settle(Navigation::World& world);

    NavMeshObstacleShape _shape = NavMeshObstacleShape::Box;
    Vector3 _center;
    Vector3 _size = Math::kOne;
    float _radius = 0.5f;
    float _height = 2.0f;
    bool _isCarving = true;
    bool _carvesOnlyStationary = true;

    /// Where it last came to be; none before its first cut.
    std::optional<Pose> _pose;
    double _carveTime = 0.0;
    bool _isCutCurrent = false;
    bool _isUnsettled = false;
};

} // namespace Fenwyr::Engine
