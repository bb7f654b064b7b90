#include "control/camera/follow_camera.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <array>

namespace Fenwyr {

namespace {

constexpr float kLeastZoomDistance = 0.0001f;
constexpr float kAspectTolerance = 0.025f;
constexpr float kWallProbeRadius = 0.5f;
constexpr int kMaxWallHits = 16;

} // namespace

void FollowCamera::ZoomByAspectRatioSetting::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, width, height, zoomDistance);
}

void FollowCamera::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, targetCamera, target, targetOffset, smoothFollow, followSmoothing, xRotation, yRotation,
                  useTargetYRotation, zoomDistance, zoomByAspectRatio, zoomByAspectRatioSettings, enableWallHitSpring,
                  wallHitLayerMask, wallHitQueryTriggerInteraction);
}

Engine::Node* FollowCamera::CacheCameraTransform() const {
    return targetCamera ? &targetCamera->GetNode() : nullptr;
}

void FollowCamera::OnCreate() {
    if (!targetCamera) {
        targetCamera = FindComponent<Engine::Camera>();
    }
}

void FollowCamera::LateUpdate() {
    Engine::Node* camera = CacheCameraTransform();
    if (!camera) {
        return;
    }
    FollowTarget();
    const Vector3 lookAt = _followedPosition.value_or(Math::kZero) + camera->Right() * targetOffset.x +
                           _followedRotation * Math::kUp * targetOffset.y + camera->Forward() * targetOffset.z;
    if (zoomByAspectRatio) {
        ChooseZoomByAspectRatio();
    }
    if (zoomDistance == 0.0f) {
        zoomDistance = kLeastZoomDistance;
    }
    if (targetCamera->orthographic) {
        targetCamera->orthographicSize = zoomDistance;
    }
    const float yaw = useTargetYRotation ? Math::ToEuler(_followedRotation).y : yRotation;
    const Quaternion rotation = Math::FromEuler(xRotation, yaw, 0.0f);
    const Ray arm(lookAt, rotation * Math::kBack);
    // A wall behind pulls the camera in, and the camera keeps the pitch that the player chose: a view that tipped over
    // the character whenever a wall came behind him would turn up and down as the heading is turned.
    _armLength = enableWallHitSpring ? ClearDistance(arm) : zoomDistance;
    camera->SetPositionAndRotation(arm.PointAt(_armLength), rotation);
}

void FollowCamera::FollowTarget() {
    if (!target) {
        return;
    }
    const Vector3 position = target->Position();
    _followedPosition = smoothFollow && _followedPosition
                            ? Math::Lerp(*_followedPosition, position, followSmoothing * Engine::Time::DeltaTime())
                            : position;
    _followedRotation = target->Rotation();
}

void FollowCamera::ChooseZoomByAspectRatio() {
    std::ranges::sort(zoomByAspectRatioSettings, {}, &ZoomByAspectRatioSetting::Aspect);
    const float aspect = targetCamera->Aspect();
    for (const ZoomByAspectRatioSetting& setting : zoomByAspectRatioSettings) {
        if (std::abs(setting.Aspect() - aspect) < kAspectTolerance * aspect) {
            zoomDistance = setting.zoomDistance;
            return;
        }
    }
}

float FollowCamera::ClearDistance(const Ray& arm) const {
    std::array<Engine::RaycastHit, kMaxWallHits> hits;
    const int count = Engine::Physics::SphereCast(arm, kWallProbeRadius, zoomDistance, hits, wallHitLayerMask,
                                                  wallHitQueryTriggerInteraction);
    float distance = zoomDistance;
    for (const Engine::RaycastHit& hit : std::span(hits).first(count)) {
        // The probe is wider than a character, so it starts inside any wall that the character stands by.
        const auto wall = hit.distance > 0.0f ? hit : hit.collider->Raycast(arm, zoomDistance);
        if (wall) {
            distance = std::min(distance, std::max(0.0f, wall->distance - kWallProbeRadius));
        }
    }
    return distance;
}

} // namespace Fenwyr
