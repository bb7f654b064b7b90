/*
 * Converts points between the world, a camera's viewport and screen pixels, and keeps the enabled
 * cameras in a shared list. `PixelRect` fixes the pixels a camera covers, `Aspect` follows from
 * it, and `HalfSizeAt` builds on both. The projection matrix and the point conversions all rest on
 * `HalfSizeAt`, so drawing and picking stay in step when it changes. Nothing is cached: results
 * follow the public fields and the node at the time of the call.
 */
#include "engine/render/camera.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/enabled_list.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/texture.hpp"

#include <limits>

namespace Fenwyr::Engine {

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->GetNode().tag == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

// This is the live list, so enabling or disabling a camera while looping over it can invalidate
// the loop.
const std::vector<Camera*>& Camera::All() {
    return EnabledList<Camera>::All();
}

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("orthographic", orthographic);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("nearClipPlane", nearClipPlane);
    fields.Add("farClipPlane", farClipPlane);
    fields.Add("viewport", viewport);
    fields.Add("cullingMask", cullingMask);
    fields.Add("depth", depth);
    fields.Add("background", background);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("renderShadows", renderShadows);
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(*this);
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
    const Rect shown = viewport.Intersection({0.0f, 0.0f, 1.0f, 1.0f});
    // Rounding the edges, not the size, lets neighbouring views meet without a gap: split at 0.4
    // of 1001 pixels, one ends at 400 and the other starts there.
    return Rect::FromMinMax(glm::round(shown.Min() * size), glm::round(shown.Max() * size));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.IsEmpty() ? 1.0f : pixels.width / pixels.height;
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // The clamp keeps the tangent finite and above zero, since half of 180 degrees has none. At 60
    // degrees and a distance of 10, the half height is 10 * tan(30°), about 5.77.
    const float halfAngle = 0.5f * Math::Clamp(fieldOfView, 0.01f, 179.0f) * Math::kDegreesToRadians;
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(halfAngle);
    return {halfHeight * Aspect(), halfHeight};
}

Matrix4 Camera::ViewMatrix() const {
    const Quaternion turnBack = Math::Inverse(GetNode().Rotation());
    // Undoes the node's pose: `turnBack * (p - position)` multiplied out. The scale is fixed at
    // one, so scaling the node does not zoom the view.
    return Math::Compose(turnBack * -GetNode().Position(), turnBack, Math::kOne);
}

Matrix4 Camera::ProjectionMatrix() const {
    // The frustum takes its extents on the near plane, so they are measured at that distance.
    const Vector2 half = HalfSizeAt(nearClipPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector2 Camera::ScreenToViewport(const Vector2& point) const {
    const Rect pixels = PixelRect();
    // The lower bound of one pixel avoids a division by zero when the rectangle is empty.
    return (point - pixels.Min()) / glm::max(pixels.Size(), 1.0f);
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    return ViewportPointToRay(ScreenToViewport(point));
}

Ray Camera::ViewportPointToRay(const Vector2& point) const {
    // Orthographic rays all run parallel. In perspective, the offsets on the plane at distance 1
    // are the ray's slopes, so Z is 1.
    const Vector3 direction = orthographic ? Math::kForward : Vector3((2.0f * point - 1.0f) * HalfSizeAt(1.0f), 1.0f);
    return {ViewportToWorldPoint({point, nearClipPlane}), GetNode().TransformDirection(direction)};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint({ScreenToViewport(Math::XY(point)), point.z});
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    const Vector3 local((2.0f * Math::XY(point) - 1.0f) * HalfSizeAt(point.z), point.z);
    return GetNode().Position() + GetNode().TransformDirection(local);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    const Vector3 inViewport = WorldToViewportPoint(point);
    return {pixels.Min() + Math::XY(inViewport) * pixels.Size(), inViewport.z};
}

Rect Camera::ScreenBoxOf(std::span<const Vector3> points) const {
    // The corners start at opposite extremes so that the first point replaces both; without
    // points, `low` stays above `high`.
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    for (const Vector3& point : points) {
        const Vector2 shown = Math::XY(WorldToScreenPoint(point));
        low = glm::min(low, shown);
        high = glm::max(high, shown);
    }
    return Rect::FromMinMax(low, high);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = GetNode().InverseTransformDirection(point - GetNode().Position());
    const Vector2 half = HalfSizeAt(local.z);
    // In perspective this is a point level with the camera itself, which has no projection; the
    // centre stands in for a division by zero.
    if (half.y == 0.0f) {
        return {0.5f, 0.5f, local.z};
    }
    // Reverses `ViewportToWorldPoint`: half way from the centre to the right edge gives 0.5 + 0.5
    // * 0.5 = 0.75. Behind a perspective camera `half` is negative, so the point comes out
    // mirrored through the centre, and its negative Z tells it apart.
    return {0.5f + 0.5f * Math::XY(local) / half, local.z};
}

} // namespace Fenwyr::Engine
