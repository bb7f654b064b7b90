#pragma once

#include "control/camera/follow_camera.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

/// Decides what a camera's aim assist leaves alone.
class IAimAssistAvoidanceListener {
public:
    virtual ~IAimAssistAvoidanceListener() = default;

    virtual bool AvoidAimAssist(const Engine::RaycastHit& hit) const = 0;
};

/// A follow camera that the player turns and zooms, with aim assist and recoil.
class FollowCameraControls : public FollowCamera {
public:
    std::string xRotationAxisName = "Mouse Y";
    std::string yRotationAxisName = "Mouse X";
    std::string zoomAxisName = "Mouse ScrollWheel";
    /// Both angles follow the input; the next two let only one of them.
    bool updateRotation = true;
    bool updateRotationX = false;
    bool updateRotationY = false;
    bool updateZoom = true;
    /// The named input that the player holds to turn the view with `updateRotation`, when there is one: the pointer
    /// then turns it by what it moved while that input was held, and not by its coming or going in the same frame.
    std::string rotationHeldInputName;

    bool limitXRotation = false;
    float minXRotation = 0.0f;
    float maxXRotation = 0.0f;
    /// The motion dies away instead of stopping with the input.
    bool smoothRotateX = false;
    float rotateXDeacceleration = 10.0f;
    bool limitYRotation = false;
    float minYRotation = 0.0f;
    float maxYRotation = 0.0f;
    bool smoothRotateY = false;
    float rotateYDeacceleration = 10.0f;
    float startXRotation = 0.0f;
    float startYRotation = 0.0f;
    float rotationSpeed = 5.0f;
    float rotationSpeedScale = 1.0f;

    bool limitZoomDistance = false;
    float minZoomDistance = 0.0f;
    float maxZoomDistance = 0.0f;
    bool smoothZoom = false;
    float zoomDeacceleration = 10.0f;
    float startZoomDistance = 0.0f;
    float zoomSpeed = 0.05f;
    float zoomSpeedScale = 1.0f;

    bool enableAimAssist = false;
    bool enableAimAssistX = true;
    bool enableAimAssistY = true;
    float aimAssistRadius = 0.5f;
    float aimAssistMinDistanceFromFollowingTarget = 3.0f;
    float aimAssistDistance = 10.0f;
    int aimAssistLayerMask = 0;
    /// A hit on one of these ends the search. The default takes in the targets too, so a template must narrow it.
    int aimAssistObstacleLayerMask = Engine::kDefaultRaycastLayers;
    /// Degrees a second.
    float aimAssistXSpeed = 10.0f;
    float aimAssistYSpeed = 10.0f;
    float aimAssistMaxAngleFromFollowingTarget = 360.0f;

    float recoilReturnSpeed = 2.0f;
    float recoilSmoothing = 6.0f;

    /// Keeps pitch, yaw and distance in the preferences.
    bool isSaveCamera = false;
    std::string savePrefsPrefix = "GAMEPLAY";

    Engine::Ref<IAimAssistAvoidanceListener> AimAssistAvoidanceListener;
    /// Each is the change in one frame.
    float XRotationVelocity = 0.0f;
    float YRotationVelocity = 0.0f;
    float ZoomVelocity = 0.0f;

    /// Wraps once beyond a full turn, then clamps.
    static float ClampAngleBetweenMinAndMax(float angle, float min, float max);

    void Describe(Engine::Fields& fields) override;

    /// Kicks the view by these degrees. It comes back by itself, and the orbit stays as it is.
    void Recoil(float x, float y, float z) { _targetRecoilRotation += Vector3(x, y, z); }
    /// Looks along a heading from now on, also before the first frame, where the stored heading would replace it.
    void TurnTo(float heading);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Turn();
    void Zoom();
    void SlowDown(float deltaTime);
    void StoreView();
    std::optional<Vector3> FindAimAssistPoint(const Engine::Node& camera) const;
    void UpdateAimAssist(const Engine::Node& camera, float deltaTime);
    void ApplyRecoil(Engine::Node& camera, float deltaTime);

    Vector3 _targetRecoilRotation;
    Vector3 _currentRecoilRotation;
    /// Pitch, yaw and distance as of the last frame.
    Vector3 _lastView;
    /// The heading that it was turned to, which the start keeps.
    std::optional<float> _turnedTo;
};

} // namespace Fenwyr
