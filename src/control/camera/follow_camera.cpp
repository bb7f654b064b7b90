#include "control/camera/follow_camera.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Fenwyr {

namespace {

constexpr float kLeastZoomDistance = 0.0001f;
constexpr float kAspectTolerance = 0.025f;
constexpr float kWallProbeRadius = 0.5f;
/// How far off a wall the arm starts: room for the probe to rise past the character's head between him and the wall.
constexpr float kArmStartClearance = 1.2f;
/// A wall more than this far round from the arm's way, as a cosine, is one that the character faces; the arm starts
/// off it by a little more than the probe reaches.
constexpr float kFacedWallCosine = 0.5f;
constexpr float kFacedWallClearance = kWallProbeRadius + 0.1f;
/// A surface below the point looked at that slopes no steeper than this, in degrees, is ground that a character walks
/// on, not a wall.
constexpr float kSteepestGround = 50.0f;
/// By how much the camera comes in at a time until it sees the point that it looks at.
constexpr float kSightStep = 0.25f;
/// How far above and below the point that it looks at the camera must see.
constexpr float kSightSpan = 0.6f;
constexpr int kMaxWallHits = 16;
/// Nearer than this to the point that it looks at, which is his head, the camera sees little of the character but his
/// head, which fills much of the view.
constexpr float kLeastSeeingArm = 1.8f;
/// Where walls stand close behind, the camera rises over the character by steps of this many degrees, up to the
/// highest, which is no steeper than the player may choose: from nearer straight above, which way the view heads, and
/// so which way a key walks, is hard to tell.
constexpr float kRiseStep = 10.0f;
constexpr float kHighestRisenPitch = 75.0f;
/// Under a roof the camera comes down by the same steps, to level at the lowest: lower, it would look up past him.
constexpr float kLowestDippedPitch = 0.0f;
/// By how many degrees the view may have to tilt past its steepest to have the character in its middle.
constexpr float kAimTolerance = 10.0f;
/// A rise or dip of fewer degrees than this has settled back to none.
constexpr float kSettledRise = 0.01f;
/// How fast the risen view follows, per second.
constexpr float kRiseSmoothing = 8.0f;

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
    if (!enableWallHitSpring) {
        const Quaternion rotation = Math::FromEuler(xRotation, yaw, 0.0f);
        _armLength = zoomDistance;
        _rise = 0.0f;
        camera->SetPositionAndRotation(Ray(lookAt, rotation * Math::kBack).PointAt(_armLength), rotation);
        return;
    }
    // A wall behind pulls the camera in. Where that would bring it into the character's head, it rises over him
    // instead, no higher than it must, or comes down under a roof, and goes back to the pitch that the player chose
    // once the walls allow.
    // Every placement is cleared again at the pitch it is given, so that easing in between never crosses a wall.
    // Only the rise eases: the player's own turns take at once.
    // A view over the shoulder aims where it looks, so it keeps its pitch and its point.
    const bool mayRise = targetOffset.x == 0.0f && targetOffset.z == 0.0f;
    const Vector3 start = mayRise ? ArmStart(lookAt, yaw) : lookAt;
    const std::optional<float> seeing = mayRise ? PitchThatSees(start, lookAt, yaw) : xRotation;
    if (!seeing) {
        // Walls stand so close behind him, as in a corner that he faces out of or in a gateway under its lintel, that
        // every view from behind would look past him at the floor or be filled with his head: the view is his own, the
        // way that the player chose, so that the way out shows.
        _rise = 0.0f;
        _armLength = 0.0f;
        _hasPlaced = false;
        camera->SetPositionAndRotation(lookAt, Math::FromEuler(xRotation, yaw, 0.0f));
        return;
    }
    const float wantedRise = *seeing - xRotation;
    const float ease = std::clamp(kRiseSmoothing * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    _rise = _hasPlaced ? Math::Lerp(_rise, wantedRise, ease) : wantedRise;
    if (std::abs(_rise) < kSettledRise) {
        _rise = 0.0f;
    }
    _hasPlaced = true;
    const auto pitchOf = [&](float rise) { return std::min(xRotation + rise, HighestPitch()); };
    Vector3 eye = EyeOnArm(start, lookAt, pitchOf(_rise), yaw);
    // On the way to the pitch that sees him, the camera would pass over his head: it goes there at once instead.
    if (mayRise && Math::Distance(eye, lookAt) < LeastSeeingArm()) {
        _rise = wantedRise;
        eye = EyeOnArm(start, lookAt, pitchOf(_rise), yaw);
    }
    const float pitch = pitchOf(_rise);
    _armLength = Math::Distance(eye, lookAt);
    // An arm that starts off the point looked at would aim the view past the character, so that a near camera shows
    // the floor beside him; the view keeps the chosen heading, which walking follows, and tilts onto him instead.
    const float aimed = mayRise ? AimedPitch(eye, lookAt, yaw).value_or(pitch) : pitch;
    camera->SetPositionAndRotation(
        eye, Math::FromEuler(std::clamp(aimed, std::min(xRotation, pitch), HighestPitch()), yaw, 0.0f));
}

float FollowCamera::LeastSeeingArm() const {
    return std::min(kLeastSeeingArm, zoomDistance);
}

Vector3 FollowCamera::EyeOnArm(const Vector3& start, const Vector3& lookAt, float pitch, float yaw) const {
    const Ray arm(start, Math::FromEuler(pitch, yaw, 0.0f) * Math::kBack);
    return arm.PointAt(SeeingDistance(arm, lookAt));
}

float FollowCamera::HighestPitch() const {
    return std::max(xRotation, kHighestRisenPitch);
}

std::optional<float> FollowCamera::AimedPitch(const Vector3& eye, const Vector3& lookAt, float yaw) {
    const Vector3 sight = lookAt - eye;
    const float ahead = Math::Dot(sight, Math::FromEuler(0.0f, yaw, 0.0f) * Math::kForward);
    if (ahead <= 0.0f) {
        return std::nullopt;
    }
    return std::atan2(-Math::Dot(sight, Math::kUp), ahead) * Math::kRadiansToDegrees;
}

std::optional<float> FollowCamera::PitchThatSees(const Vector3& start, const Vector3& lookAt, float yaw) const {
    // Far enough from the character, and behind him, so that the view can tilt onto him no steeper than it may.
    const float enough = LeastSeeingArm();
    const auto sees = [&](float pitch) {
        const Vector3 eye = EyeOnArm(start, lookAt, pitch, yaw);
        const std::optional<float> aimed = AimedPitch(eye, lookAt, yaw);
        return aimed && *aimed <= HighestPitch() + kAimTolerance && Math::Distance(eye, lookAt) >= enough;
    };
    // Over the walls behind him first; where a roof holds the camera down, as a gateway's lintel does, lower.
    for (float pitch = xRotation;; pitch = std::min(pitch + kRiseStep, kHighestRisenPitch)) {
        if (sees(pitch)) {
            return pitch;
        }
        if (pitch >= kHighestRisenPitch) {
            break;
        }
    }
    for (float pitch = xRotation; pitch > kLowestDippedPitch;) {
        pitch = std::max(pitch - kRiseStep, kLowestDippedPitch);
        if (sees(pitch)) {
            return pitch;
        }
    }
    return std::nullopt;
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

Vector3 FollowCamera::ArmStart(const Vector3& lookAt, float yaw) const {
    // The probe is wider than a character, so it would start inside any wall that the character stands by, and a
    // probe that starts in a wall does not see it; nor could the camera rise over a character with his back to a wall
    // without touching it. The arm starts off such a wall instead, a little nearer to the middle of the room than the
    // point looked at. The ground under the character is no such wall: off it, the view would look over his head.
    // A wall that he faces needs only room for the probe, since the arm goes the other way. Between two walls that
    // stand closer together than that allows, such as a pillar and the wall behind it, the arm starts where it lacks
    // as much room from the one as from the other: off the one alone, it would start against the other.
    std::array<Engine::Collider*, kMaxWallHits> touched;
    const float leastGroundUpness = std::cos(kSteepestGround * Math::kDegreesToRadians);
    const Vector3 back = Math::FromEuler(0.0f, yaw, 0.0f) * Math::kBack;
    Vector3 start = lookAt;
    struct Off {
        Vector3 away;
        float gap;
        float wanted;
    };
    // Which way the start stands off a wall too near it, how far, and how far it should.
    const auto offWall = [&](const Engine::Collider& wall) -> std::optional<Off> {
        const Vector3 away = start - wall.ClosestPoint(start);
        const float gap = Math::Length(away);
        if (gap <= 0.0f || gap >= kArmStartClearance || Math::Dot(away, Math::kUp) >= leastGroundUpness * gap) {
            return std::nullopt;
        }
        const bool isFaced = Math::Dot(away, back) > kFacedWallCosine * gap;
        return Off{away / gap, gap, isFaced ? kFacedWallClearance : kArmStartClearance};
    };
    for (int pass = 0; pass < 2; ++pass) {
        const int count = Engine::Physics::OverlapSphere(start, kArmStartClearance, touched, wallHitLayerMask,
                                                         wallHitQueryTriggerInteraction);
        const std::span<Engine::Collider*> walls = std::span(touched).first(count);
        for (const Engine::Collider* wall : walls) {
            const std::optional<Off> off = offWall(*wall);
            if (!off || off->gap >= off->wanted) {
                continue;
            }
            float push = off->wanted - off->gap;
            for (const Engine::Collider* other : walls) {
                const std::optional<Off> across = other != wall ? offWall(*other) : std::nullopt;
                const float facing = across ? Math::Dot(off->away, across->away) : 0.0f;
                if (facing < 0.0f) {
                    const float spare = (across->gap - across->wanted) - (off->gap - off->wanted);
                    push = std::min(push, std::max(0.0f, spare / (1.0f - facing)));
                }
            }
            start += off->away * push;
        }
    }
    return start;
}

float FollowCamera::SeeingDistance(const Ray& arm, const Vector3& lookAt) const {
    // The arm may start off the point looked at, so a corner could still come between them.
    float distance = ClearDistance(arm);
    while (distance > 0.0f && IsHiddenFrom(arm.PointAt(distance), lookAt)) {
        distance = std::max(0.0f, distance - kSightStep);
    }
    return distance;
}

bool FollowCamera::IsHiddenFrom(const Vector3& eye, const Vector3& lookAt) const {
    // Over the edge of a wall, the point looked at may show while the body below it is hidden.
    for (const float height : {-kSightSpan, 0.0f, kSightSpan}) {
        const Vector3 seen = lookAt + _followedRotation * Math::kUp * height;
        const Vector3 sight = eye - seen;
        const float length = Math::Length(sight);
        if (length > 0.0f && Engine::Physics::Raycast(Ray(seen, sight / length), length, wallHitLayerMask,
                                                      wallHitQueryTriggerInteraction)) {
            return true;
        }
    }
    return false;
}

float FollowCamera::ClearDistance(const Ray& arm) const {
    std::array<Engine::RaycastHit, kMaxWallHits> hits;
    const int count = Engine::Physics::SphereCast(arm, kWallProbeRadius, zoomDistance, hits, wallHitLayerMask,
                                                  wallHitQueryTriggerInteraction);
    float distance = zoomDistance;
    for (const Engine::RaycastHit& hit : std::span(hits).first(count)) {
        // A probe that starts inside a wall meets it at once; the arm itself may still run clear of it.
        const auto wall = hit.distance > 0.0f ? hit : hit.collider->Raycast(arm, zoomDistance);
        if (wall) {
            distance = std::min(distance, std::max(0.0f, wall->distance - kWallProbeRadius));
        }
    }
    return distance;
}

} // namespace Fenwyr
