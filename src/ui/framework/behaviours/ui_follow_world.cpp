/*
 * Projects a world point to the screen and moves a UI node towards it. Update computes the wanted
 * position and LateUpdate glides or jumps there, while SetTargetPosition does both at once.
 * UIFollowWorldObject writes another node's position into the follower's targetPosition on each
 * Update.
 */
#include "ui/framework/behaviours/ui_follow_world.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/render/camera.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

namespace Fenwyr {

void UIFollowWorldPosition::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, targetCamera, targetPosition, damping, snapDistance);
}

Engine::Camera* UIFollowWorldPosition::TargetCamera() {
    if (!targetCamera) {
        targetCamera = Engine::Camera::Main();
    }
    return targetCamera;
}

void UIFollowWorldPosition::SetTargetPosition(const Vector3& position) {
    targetPosition = position;
    if (Project()) {
        GetNode().SetPosition(*_wantedPosition);
    }
}

// Without a camera the last wanted position stays, and LateUpdate goes on moving towards it.
bool UIFollowWorldPosition::Project() {
    const Engine::Camera* camera = TargetCamera();
    if (camera) {
        _wantedPosition = Math::FromXY(Math::XY(camera->WorldToScreenPoint(targetPosition)));
    }
    return camera != nullptr;
}

void UIFollowWorldPosition::LateUpdate() {
    if (!_wantedPosition) {
        return;
    }
    const Vector3 position = GetNode().Position();
    const Vector3 way = *_wantedPosition - position;
    if (damping <= 0.0f || Math::Length(way) >= snapDistance) {
        GetNode().SetPosition(*_wantedPosition);
    } else {
        // With a damping of 5 and a frame of 0.02 seconds the node covers 0.1 of the way, 5 of 50
        // pixels. The cap at 1 keeps a long frame from overshooting.
        GetNode().SetPosition(position + way * std::min(damping * Engine::Time::DeltaTime(), 1.0f));
    }
}

void UIFollowWorldObject::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("targetObject", _targetObject);
    fields.Action("UpdatePosition", this, &UIFollowWorldObject::UpdatePosition);
}

// A null target ends the feeding, but the follower keeps its last targetPosition.
void UIFollowWorldObject::SetTargetObject(Engine::Node* target) {
    _targetObject = target;
    if (target) {
        CachePositionFollower().SetTargetPosition(target->Position());
    }
}

void UIFollowWorldObject::UpdatePosition() {
    if (_targetObject) {
        // Writes the field instead of calling SetTargetPosition, so the node glides after a moving
        // target rather than jumping each frame.
        CachePositionFollower().targetPosition = _targetObject->Position();
    }
}

UIFollowWorldPosition& UIFollowWorldObject::CachePositionFollower() {
    if (!_follower) {
        _follower = GetNode().GetOrAddComponent<UIFollowWorldPosition>();
    }
    return *_follower;
}

} // namespace Fenwyr
