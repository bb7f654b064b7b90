#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

namespace Engine {
class Camera;
}

class FollowCameraControls;

/// Jitters its node for a moment.
class CameraShake final : public Engine::Component {
public:
    /// Paused during a shake.
    Engine::Ref<FollowCameraControls> followCamera;

    /// The latest one; null once that is destroyed.
    static CameraShake* Instance();

    void Describe(Engine::Fields& fields) override;

    bool IsReady() const { return !_restPosition; }
    /// `magnitude` is the furthest that it strays. A shake that is under way is not started again.
    Engine::Routine Shake(float duration, float magnitude);
    /// Ignored during a shake.
    void TriggerShakeDelayed(float delay, float duration, float magnitude);

private:
    void OnCreate() override;
    void OnDisable() override { EndShake(); }
    Engine::Routine ShakeWithDelay(float delay, float duration, float magnitude);
    void EndShake();

    /// Set during a shake.
    std::optional<Vector3> _restPosition;
};

/// Keeps a camera's picture in one shape, with bars where the screen has another.
class ResponsiveCamera final : public Engine::Component {
public:
    /// Defaults to the camera on its own node.
    Engine::Ref<Engine::Camera> tempCamera;
    float targetWidth = 16.0f;
    float targetHeight = 9.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;
};

} // namespace Fenwyr
