#pragma once

#include "engine/physics/physics.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Camera;
}

/// Places a camera on an orbit round a target, at the end of every frame.
class FollowCamera : public Engine::Component {
public:
    /// The distance for one shape of screen.
    struct ZoomByAspectRatioSetting {
        int width = 1;
        int height = 1;
        float zoomDistance = 0.0f;

        float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
        void Describe(Engine::Fields& fields);
    };

    /// Defaults to the camera on its own node.
    Engine::Ref<Engine::Camera> targetCamera;
    /// Without one it orbits the place where the last one was.
    Engine::Ref<Engine::Node> target;
    /// Along the camera's right, the target's up and the camera's forward.
    Vector3 targetOffset;
    bool smoothFollow = false;
    float followSmoothing = 10.0f;
    /// Pitch and yaw, in degrees.
    float xRotation = 0.0f;
    float yRotation = 0.0f;
    bool useTargetYRotation = false;
    /// Also the size of an orthographic camera.
    float zoomDistance = 10.0f;
    bool zoomByAspectRatio = false;
    std::vector<ZoomByAspectRatioSetting> zoomByAspectRatioSettings{
        {16, 9, 0.0001f}, {16, 10, 1.75f}, {3, 2, 3.0f}, {4, 3, 5.5f}, {5, 4, 7.0f}};
    /// Keeps the camera in front of what lies between it and the target.
    bool enableWallHitSpring = false;
    int wallHitLayerMask = Engine::kAllLayers;
    Engine::QueryTriggerInteraction wallHitQueryTriggerInteraction = Engine::QueryTriggerInteraction::Ignore;

    void Describe(Engine::Fields& fields) override;

    /// The camera that it moves; null without one.
    Engine::Camera* CacheCamera() const { return targetCamera; }
    /// Null without a camera.
    Engine::Node* CacheCameraTransform() const;
    /// How far from the point that it looks at the camera was put in the last frame, walls heeded.
    float ArmLength() const { return _armLength; }

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void FollowTarget();
    void ChooseZoomByAspectRatio();
    /// How far the camera can go back along the arm, which starts clear of walls.
    float ClearDistance(const Ray& arm) const;
    /// The pitch nearest above the chosen one, or else below it, at which the camera stands behind the character far
    /// enough to see him; none where walls hold every camera nearer, or no pitch has him ahead of the view.
    std::optional<float> PitchThatSees(const Vector3& start, const Vector3& lookAt, float yaw) const;
    /// How far the camera can go back along the arm and still see the point that it looks at.
    float SeeingDistance(const Ray& arm, const Vector3& lookAt) const;
    /// Where the camera stands on the arm from the start at the pitch and the yaw: as far back as it still sees the
    /// point that it looks at.
    Vector3 EyeOnArm(const Vector3& start, const Vector3& lookAt, float pitch, float yaw) const;
    /// Nearer than this to the point that it looks at, the camera sees too little of the character; never farther
    /// than the zoom puts it.
    float LeastSeeingArm() const;
    /// Whether a wall stands between the point looked at and a place of the camera.
    bool IsHiddenFrom(const Vector3& eye, const Vector3& lookAt) const;
    /// The steepest pitch that walls may raise the view to.
    float HighestPitch() const;
    /// The pitch at which a view from the eye, heading at the yaw, has the point that it looks at in its middle; none
    /// where the point is not ahead of the eye.
    static std::optional<float> AimedPitch(const Vector3& eye, const Vector3& lookAt, float yaw);
    /// Where the arm starts for a view heading at the yaw: the point looked at, or off the walls that stand too near
    /// it.
    Vector3 ArmStart(const Vector3& lookAt, float yaw) const;

    /// Nothing before the first target.
    std::optional<Vector3> _followedPosition;
    Quaternion _followedRotation;
    float _armLength = 0.0f;
    /// How far walls raised the camera's pitch above the chosen one in the last frame, or lowered it below.
    float _rise = 0.0f;
    bool _hasPlaced = false;
};

} // namespace Fenwyr
