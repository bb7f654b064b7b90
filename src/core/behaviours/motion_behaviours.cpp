/*
 * Small components that set their node's rotation, scale or position, most of them without being
 * called. Those that turn steadily or follow a height work in Update, while those that hold a
 * fixed rotation or scale work in LateUpdate and so override what Update did in the same frame.
 * Scaling once happens at creation, and placing a node between two others happens on request.
 */
#include "core/behaviours/motion_behaviours.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"

namespace Fenwyr {

void AutoRotate::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("eulerAngles", eulerAngles);
}

void AutoRotate::Update() {
    // Scaled by the frame time, so the rate does not depend on the frame rate: 90 degrees a second
    // over a frame of 0.5 seconds adds 45.
    GetNode().SetEulerAngles(GetNode().EulerAngles() + eulerAngles * Engine::Time::DeltaTime());
}

void ZRotateLoop::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("speed", speed);
}

void ZRotateLoop::Update() {
    GetNode().SetEulerAngles(GetNode().EulerAngles() + Math::kForward * (speed * Engine::Time::DeltaTime()));
}

void FixRotation::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("eulerAngles", eulerAngles);
}

void FixRotation::LateUpdate() {
    GetNode().SetEulerAngles(eulerAngles);
}

void FixScale::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("scale", scale);
}

void FixScale::OnCreate() {
    // Taken once, before LateUpdate first changes the scale. Reading it later would feed the
    // component's own result back into the division.
    _lossyScale = GetNode().WorldScale();
}

void FixScale::LateUpdate() {
    // Divided axis by axis: a scale of 1 with a world scale of 2 at creation gives a local scale
    // of 0.5. No axis of that world scale may be 0.
    GetNode().SetLocalScale(scale / _lossyScale);
}

void SetScaleOnAwake::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("scale", scale);
}

void SetScaleOnAwake::OnCreate() {
    GetNode().SetLocalScale(scale);
}

void FollowTransformYPosition::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("targetTransform", targetTransform);
    fields.Add("yOffsets", yOffsets);
}

void FollowTransformYPosition::Update() {
    if (targetTransform) {
        // X and Z stay the node's own. A target at height 3 with an offset of 0.5 puts the node at
        // 3.5.
        GetNode().SetPosition(Math::FromXZ(Math::XZ(GetNode().Position()), targetTransform->Position().y + yOffsets));
    }
}

void SetTransformByTwoTransforms::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("transform1", transform1);
    fields.Add("transform2", transform2);
    fields.Add("upVector3", upVector3);
    fields.Add("rotateAngles", rotateAngles);
    fields.Action("Set", this, &SetTransformByTwoTransforms::Set);
}

void SetTransformByTwoTransforms::Set() {
    if (!transform1 || !transform2) {
        return;
    }
    // Both positions are copied before the node moves, so the result holds even if they move along
    // with it. The two have to lie apart, since their difference gives the direction.
    const Vector3 from = transform1->Position();
    const Vector3 to = transform2->Position();
    GetNode().SetPositionAndRotation((from + to) * 0.5f, Math::LookRotation(Math::Normalized(to - from), upVector3));
    // The rotation has just been set afresh, so calling Set again does not pile up these angles.
    GetNode().SetLocalEulerAngles(GetNode().LocalEulerAngles() + rotateAngles);
}

void PivotHighlighter::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("color", color, Engine::Effect::None);
}

} // namespace Fenwyr
