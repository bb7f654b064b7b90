#include "core/behaviours/camera_behaviours.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/camera.hpp"

namespace Fenwyr {

void CameraFollower::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("targetCamera", targetCamera);
}

const Engine::Node* CameraFollower::CameraNode() {
    if (!targetCamera) {
        targetCamera = Engine::Camera::Main();
    }
    return targetCamera ? &targetCamera->GetNode() : nullptr;
}

void Billboard::LateUpdate() {
    if (const Engine::Node* camera = CameraNode()) {
        GetNode().SetRotation(camera->Rotation());
    }
}

void DistanceToCameraBasedScaling::Describe(Engine::Fields& fields) {
    CameraFollower::Describe(fields);
    fields.Add("oneScaledDistance", oneScaledDistance);
    fields.Add("scale", scale);
}

void DistanceToCameraBasedScaling::LateUpdate() {
    if (const Engine::Node* camera = CameraNode()) {
        const float distance = Math::Distance(camera->Position(), GetNode().Position());
        GetNode().SetLocalScale(Math::kOne * (distance / oneScaledDistance * scale));
    }
}

void CopyCamera::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("copyFromCamera", copyFromCamera);
    fields.Add("copyToCamera", copyToCamera);
}

void CopyCamera::Update() {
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
