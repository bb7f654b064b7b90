#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <optional>

namespace Fenwyr {

namespace Engine {
class Camera;
}

/// Keeps an element of a screen canvas over a point of the world.
class UIFollowWorldPosition final : public Engine::Component {
public:
    /// The main camera when left empty.
    Engine::Ref<Engine::Camera> targetCamera;
    Vector3 targetPosition;
    /// The share of the way that it glides in a second; 0 or less always jumps.
    float damping = 5.0f;
    /// From so many pixels away it jumps.
    float snapDistance = 100.0f;

    void Describe(Engine::Fields& fields) override;

    Engine::Camera* TargetCamera();
    /// Goes there at once.
    void SetTargetPosition(const Vector3& position);

private:
    void Update() override { Project(); }
    void LateUpdate() override;
    /// False without a camera.
    bool Project();

    std::optional<Vector3> _wantedPosition;
};

/// Feeds the `UIFollowWorldPosition` of its node, which it adds if need be, with the position of another node.
class UIFollowWorldObject final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Node* TargetObject() const { return _targetObject; }
    /// Starts right over it.
    void SetTargetObject(Engine::Node* target);
    void UpdatePosition();

private:
    void Update() override { UpdatePosition(); }
    UIFollowWorldPosition& CachePositionFollower();

    NodeRef _targetObject;
    Engine::Ref<UIFollowWorldPosition> _follower;
};

} // namespace Fenwyr
