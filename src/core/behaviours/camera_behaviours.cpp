/*
 * Turns or scales nodes after a camera, and copies lens settings between two cameras. The
 * followers call `SetupCamera` in each late update and skip the frame when it finds no camera.
 */
#include "core/behaviours/camera_behaviours.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/camera.hpp"

namespace Fenwyr {

void CameraFollower::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("targetCamera", targetCamera);
}

bool CameraFollower::SetupCamera() {
    // A camera once found is kept while the reference holds, so a later change of the main camera
    // goes unnoticed.
    if (!targetCamera) {
        targetCamera = Engine::Camera::Main();
    }
    return targetCamera.Get() != nullptr;
}

void Billboard::LateUpdate() {
    if (SetupCamera()) {
        GetNode().SetRotation(targetCamera->GetNode().Rotation());
    }
}

void DistanceToCameraBasedScaling::Describe(Engine::Fields& fields) {
    CameraFollower::Describe(fields);
    fields.Add("oneScaledDistance", oneScaledDistance);
    fields.Add("scale", scale);
}

void DistanceToCameraBasedScaling::LateUpdate() {
    if (SetupCamera()) {
        // Scale grows in proportion to distance, which cancels the shrinking by perspective. With
        // the defaults, a node 10 units away gets 10 / 5 * 1 = 2.
        const float distance = Math::Distance(targetCamera->GetNode().Position(), GetNode().Position());
        GetNode().SetLocalScale(Math::kOne * (distance / oneScaledDistance * scale));
    }
}

void CopyCamera::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("copyFromCamera", copyFromCamera);
    fields.Add("copyToCamera", copyToCamera);
}

void CopyCamera::Update() {
    // Copied in each update, so later changes follow; position and rotation are left alone.
    if (copyFromCamera && copyToCamera) {
        copyToCamera->orthographic = copyFromCamera->orthographic;
        copyToCamera->orthographicSize = copyFromCamera->orthographicSize;
        copyToCamera->nearClipPlane = copyFromCamera->nearClipPlane;
        copyToCamera->farClipPlane = copyFromCamera->farClipPlane;
        copyToCamera->fieldOfView = copyFromCamera->fieldOfView;
        copyToCamera->viewport = copyFromCamera->viewport;
    }
}

} // namespace Fenwyr
