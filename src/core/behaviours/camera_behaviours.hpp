#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {
namespace Engine {
class Camera;
} // namespace Engine

/// A component that follows the main camera, unless it is given another.
class CameraFollower : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> targetCamera;

    void Describe(Engine::Fields& fields) override;

protected:
    /// Takes the main camera when none is given, and tells whether there is one.
    bool SetupCamera();
};

/// Keeps its node facing the same way as the camera.
class Billboard final : public CameraFollower {
private:
    void LateUpdate() override;
};

/// Keeps its node the same size on the screen.
class DistanceToCameraBasedScaling final : public CameraFollower {
public:
    /// The distance at which the node has `scale`.
    float oneScaledDistance = 5.0f;
    float scale = 1.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;
};

/// Gives one camera the lens of another.
class CopyCamera final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> copyFromCamera;
    Engine::Ref<Engine::Camera> copyToCamera;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

} // namespace Fenwyr
