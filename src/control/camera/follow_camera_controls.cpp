/*
 * Turns player input into the pitch, yaw and distance from which the base class places the camera.
 * Update adds input to per-frame velocities, applies them, then lets them decay or drops them.
 * LateUpdate lets aim assist adjust the angles, has the base place the camera, and adds recoil to
 * the finished rotation. Recoil therefore stays out of the orbit angles and out of the saved view.
 * When saving is on, Update stores the view before it reads new input, so the stored values are
 * those the previous frame left.
 */
#include "control/camera/follow_camera_controls.hpp"

#include "control/input/input_manager.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/preferences.hpp"
#include "ui/framework/view_helpers.hpp"

#include <array>
#include <cmath>

namespace Fenwyr {

namespace {

namespace Preferences = Engine::Preferences;

constexpr float kFullTurn = 360.0f;
constexpr int kMaxAimAssistHits = 64;
constexpr char kPitchKey[] = "_XRotation";
constexpr char kYawKey[] = "_YRotation";
constexpr char kZoomKey[] = "_ZoomDistance";

float LimitAngle(float angle, bool isLimited, float min, float max) {
    if (!isLimited) {
        // Wrapping once and clamping would pin an angle that went round more than once in a frame, as a fast swipe
        // at a low frame rate does, at a whole turn, where every further turn the same way is lost.
        return std::fmod(angle, kFullTurn);
    }
    // Limits of 0 to 80 turn 370 into 10, while exactly 360 is not wrapped and becomes 80.
    return FollowCameraControls::ClampAngleBetweenMinAndMax(angle, min, max);
}

} // namespace

float FollowCameraControls::ClampAngleBetweenMinAndMax(float angle, float min, float max) {
    if (std::abs(angle) > kFullTurn) {
        angle -= Math::Sign(angle) * kFullTurn;
    }
    return Math::Clamp(angle, min, max);
}

void FollowCameraControls::Describe(Engine::Fields& fields) {
    FollowCamera::Describe(fields);
    FENWYR_FIELDS(fields, xRotationAxisName, yRotationAxisName, zoomAxisName, updateRotation, updateRotationX,
                  updateRotationY, updateZoom);
    FENWYR_FIELDS(fields, limitXRotation, minXRotation, maxXRotation, smoothRotateX, rotateXDeacceleration,
                  limitYRotation, minYRotation, maxYRotation, smoothRotateY, rotateYDeacceleration, startXRotation,
                  startYRotation, rotationSpeed, rotationSpeedScale);
    FENWYR_FIELDS(fields, limitZoomDistance, minZoomDistance, maxZoomDistance, smoothZoom, zoomDeacceleration,
                  startZoomDistance, zoomSpeed, zoomSpeedScale);
    FENWYR_FIELDS(fields, enableAimAssist, enableAimAssistX, enableAimAssistY, aimAssistRadius,
                  aimAssistMinDistanceFromFollowingTarget, aimAssistDistance, aimAssistLayerMask,
                  aimAssistObstacleLayerMask, aimAssistXSpeed, aimAssistYSpeed, aimAssistMaxAngleFromFollowingTarget);
    FENWYR_FIELDS(fields, recoilReturnSpeed, recoilSmoothing, isSaveCamera, savePrefsPrefix);
}

void FollowCameraControls::OnStart() {
    const auto startValue = [this](const char* key, float authored) {
        return isSaveCamera ? Preferences::GetFloat(savePrefsPrefix + key, authored) : authored;
    };
    xRotation = startValue(kPitchKey, startXRotation);
    // A heading given through TurnTo before the start wins over both the stored and the authored
    // one.
    yRotation = _turnedTo.value_or(startValue(kYawKey, startYRotation));
    zoomDistance = startValue(kZoomKey, startZoomDistance);
}

void FollowCameraControls::TurnTo(float heading) {
    yRotation = heading;
    // Without this, motion left over from earlier input would carry the view past the heading.
    YRotationVelocity = 0.0f;
    _turnedTo = heading;
}

void FollowCameraControls::OnDestroy() {
    if (isSaveCamera) {
        // Covers a view that was still changing in its last frame, which StoreView had not yet
        // saved.
        Preferences::Save();
    }
}

void FollowCameraControls::Update() {
    if (isSaveCamera) {
        StoreView();
    }
    Turn();
    Zoom();
    SlowDown(Engine::Time::DeltaTime());
}

void FollowCameraControls::StoreView() {
    Preferences::SetFloat(savePrefsPrefix + kPitchKey, xRotation);
    Preferences::SetFloat(savePrefsPrefix + kYawKey, yRotation);
    Preferences::SetFloat(savePrefsPrefix + kZoomKey, zoomDistance);
    // Writing the file in every frame of a turn would make the turn stutter.
    const Vector3 view(xRotation, yRotation, zoomDistance);
    // The exchange records this frame's view and returns the previous one, so saving waits for a
    // frame in which nothing changed. With smoothing, that comes only after the motion has died
    // away.
    if (std::exchange(_lastView, view) == view) {
        Preferences::Save();
    }
}

void FollowCameraControls::Turn() {
    const float speed = rotationSpeed * rotationSpeedScale;
    const auto input = [this](const std::string& axisName) {
        // The held input counts only together with `updateRotation`; the single-angle switches
        // read their axis directly.
        return updateRotation && !rotationHeldInputName.empty()
                   ? InputManager::GetAxisWhileHeld(axisName, rotationHeldInputName)
                   : InputManager::GetAxis(axisName, false);
    };
    // Input adds to whatever velocity smoothing left over. It is a change per frame, so it is not
    // multiplied by the frame time.
    if (updateRotation || updateRotationX) {
        XRotationVelocity += input(xRotationAxisName) * speed;
    }
    if (updateRotation || updateRotationY) {
        YRotationVelocity += input(yRotationAxisName) * speed;
    }
    // Pitch subtracts its velocity while yaw adds it. With a speed of 5, an axis value of 0.5
    // gives 2.5 degrees, taking a pitch of 20 to 17.5 and a yaw of 20 to 22.5.
    xRotation = LimitAngle(xRotation - XRotationVelocity, limitXRotation, minXRotation, maxXRotation);
    yRotation = LimitAngle(yRotation + YRotationVelocity, limitYRotation, minYRotation, maxYRotation);
}

void FollowCameraControls::Zoom() {
    if (updateZoom) {
        ZoomVelocity += InputManager::GetAxis(zoomAxisName, false) * zoomSpeed * zoomSpeedScale;
    }
    zoomDistance += ZoomVelocity;
    if (limitZoomDistance && (zoomDistance < minZoomDistance || zoomDistance > maxZoomDistance)) {
        zoomDistance = std::min(std::max(zoomDistance, minZoomDistance), maxZoomDistance);
        // Leftover speed would otherwise keep pushing against the limit and delay a zoom the other
        // way. With a minimum of 2, a distance of 2.1 and a velocity of -0.3 end at 2 and 0.
        ZoomVelocity = 0.0f;
    }
}

// Runs after Turn and Zoom, so that new input takes effect in full before it fades. A deceleration
// of 10 over 0.02 seconds removes a fifth, so 2.5 becomes 2. Without smoothing the velocity drops
// to zero, and each frame moves by its own input alone.
void FollowCameraControls::SlowDown(float deltaTime) {
    XRotationVelocity =
        smoothRotateX ? Math::LerpAngle(XRotationVelocity, 0.0f, deltaTime * rotateXDeacceleration) : 0.0f;
    YRotationVelocity =
        smoothRotateY ? Math::LerpAngle(YRotationVelocity, 0.0f, deltaTime * rotateYDeacceleration) : 0.0f;
    ZoomVelocity = smoothZoom ? Math::Lerp(ZoomVelocity, 0.0f, deltaTime * zoomDeacceleration) : 0.0f;
}

void FollowCameraControls::LateUpdate() {
    Engine::Node* camera = CacheCameraTransform();
    if (!camera) {
        return;
    }
    // Aim assist has to come before the base call for its angles to count in this frame. Recoil
    // has to come after, because the base sets the camera's rotation outright and would erase it.
    if (enableAimAssist && target) {
        UpdateAimAssist(*camera, Engine::Time::DeltaTime());
    }
    FollowCamera::LateUpdate();
    ApplyRecoil(*camera, Engine::Time::DeltaTime());
}

std::optional<Vector3> FollowCameraControls::FindAimAssistPoint(const Engine::Node& camera) const {
    std::array<Engine::RaycastHit, kMaxAimAssistHits> hits;
    const Ray view(camera.Position(), camera.Forward());
    // Only layers in `aimAssistLayerMask` are met here, so an obstacle layer must be in that mask
    // too if it is to end the search below.
    const int count = Engine::Physics::SphereCast(view, aimAssistRadius, aimAssistDistance, hits, aimAssistLayerMask);
    for (const Engine::RaycastHit& hit : std::span(hits).first(count)) {
        // Shifts the bit of the hit's layer down to the lowest place: for layer 3, a mask of 8
        // gives 1.
        if ((aimAssistObstacleLayerMask >> hit.node->Layer() & 1) != 0) {
            break;
        }
        const Vector3 fromTarget = hit.point - target->Position();
        const bool isAvoided = AimAssistAvoidanceListener && AimAssistAvoidanceListener->AvoidAimAssist(hit);
        // Distance and angle are measured from the followed target, not from the camera. A hit
        // that fails is passed over and the search goes on, unlike an obstacle, which ends it.
        if (!isAvoided && Math::Length(fromTarget) > aimAssistMinDistanceFromFollowingTarget &&
            Math::Angle(fromTarget, view.direction) <= aimAssistMaxAngleFromFollowingTarget) {
            // Aiming at the middle of the collider keeps the pull from depending on where the wide
            // probe touched it.
            return hit.collider->GetBounds().center;
        }
    }
    return std::nullopt;
}

void FollowCameraControls::UpdateAimAssist(const Engine::Node& camera, float deltaTime) {
    const std::optional<Vector3> point = FindAimAssistPoint(camera);
    if (!point) {
        return;
    }
    const Vector3 wanted = Math::ToEuler(Math::LookRotation(*point - camera.Position()));
    // Stepping from the present value keeps an upward pitch negative, and so inside the limits.
    const auto turn = [deltaTime](float& angle, float goal, float speed) {
        // DeltaAngle takes the short way round, and MoveTowards stops at the goal. From a yaw of
        // 350 towards 10 the difference is 20, so a speed of 10 over 0.02 seconds gives 350.2.
        angle += Math::MoveTowards(0.0f, Math::DeltaAngle(angle, goal), speed * deltaTime);
    };
    if (enableAimAssistX) {
        turn(xRotation, wanted.x, aimAssistXSpeed);
    }
    if (enableAimAssistY) {
        turn(yRotation, wanted.y, aimAssistYSpeed);
    }
}

// Recoil passes through two stages: a kick raises the target value, which sinks back to zero,
// while the current value chases it, so the view swings out and returns smoothly. With the default
// speeds and both time steps at 0.02, a kick of 4 leaves a target of 3.84 and moves the view by
// about 0.46 in the first frame.
void FollowCameraControls::ApplyRecoil(Engine::Node& camera, float deltaTime) {
    _targetRecoilRotation = Math::Lerp(_targetRecoilRotation, Math::kZero, deltaTime * recoilReturnSpeed);
    _currentRecoilRotation =
        Math::Lerp(_currentRecoilRotation, _targetRecoilRotation, Engine::Time::FixedDeltaTime() * recoilSmoothing);
    if (!Math::Approximately(_currentRecoilRotation, Math::kZero)) {
        // Adding to the camera's own rotation does not pile up from frame to frame, because the
        // base has just set it afresh.
        camera.SetEulerAngles(camera.EulerAngles() + _currentRecoilRotation);
    }
}

} // namespace Fenwyr
