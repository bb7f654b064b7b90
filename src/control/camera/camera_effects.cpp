/*
 * Gives a camera two independent behaviours, a shake and a fixed picture shape. A shake stores the
 * node's rest position, moves the node about it frame by frame and puts it back at the end. That
 * stored position doubles as the busy flag, so new shakes are refused until EndShake clears it.
 * The picture shape is worked out anew in every LateUpdate, so it follows a resized screen.
 */
#include "control/camera/camera_effects.hpp"

#include "control/camera/follow_camera_controls.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

Engine::Ref<CameraShake> s_latestShake;

} // namespace

CameraShake* CameraShake::Instance() {
    return s_latestShake;
}

void CameraShake::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, followCamera);
}

void CameraShake::OnCreate() {
    s_latestShake = this;
}

Engine::Routine CameraShake::Shake(float duration, float magnitude) {
    // A second shake would take a jittered position for the one to come back to.
    if (!IsReady()) {
        co_return;
    }
    _restPosition = GetNode().LocalPosition();
    // The follow camera places its camera itself in LateUpdate and would overwrite the jitter.
    if (followCamera) {
        followCamera->SetEnabled(false);
    }
    // Disabling the component during the wait clears the rest position, so it is tested before
    // each dereference.
    for (float elapsed = 0.0f; _restPosition && elapsed < duration; elapsed += Engine::Time::DeltaTime()) {
        const Vector3 jitter{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f), 0.0f};
        GetNode().SetLocalPosition(*_restPosition + jitter * magnitude);
        co_await Engine::NextFrame();
    }
    EndShake();
}

void CameraShake::EndShake() {
    // Emptying the position first makes a second call harmless, as when the routine ends after
    // OnDisable has already restored the node.
    if (const std::optional<Vector3> rest = std::exchange(_restPosition, std::nullopt)) {
        GetNode().SetLocalPosition(*rest);
        if (followCamera) {
            followCamera->SetEnabled(true);
        }
    }
}

void CameraShake::TriggerShakeDelayed(float delay, float duration, float magnitude) {
    // Shake tests again after the delay, since another shake may have begun by then.
    if (IsReady()) {
        ShakeWithDelay(delay, duration, magnitude);
    }
}

Engine::Routine CameraShake::ShakeWithDelay(float delay, float duration, float magnitude) {
    co_await Engine::Seconds(delay);
    Shake(duration, magnitude);
}

void ResponsiveCamera::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, tempCamera, targetWidth, targetHeight);
}

void ResponsiveCamera::OnCreate() {
    if (!tempCamera) {
        tempCamera = FindComponent<Engine::Camera>();
    }
}

void ResponsiveCamera::LateUpdate() {
    if (!tempCamera || targetWidth <= 0.0f || targetHeight <= 0.0f) {
        return;
    }
    const Vector2 screen = Engine::Screen::Size();
    // Below 1 the screen is narrower than the target. A 4:3 screen with a 16:9 target gives 0.75:
    // full width, 0.75 of the height, and a bar of 0.125 above and below.
    const float widening = (screen.x / screen.y) / (targetWidth / targetHeight);
    const Vector2 size = widening < 1.0f ? Vector2(1.0f, widening) : Vector2(1.0f / widening, 1.0f);
    tempCamera->viewport = {(1.0f - size.x) / 2.0f, (1.0f - size.y) / 2.0f, size.x, size.y};
}

} // namespace Fenwyr
