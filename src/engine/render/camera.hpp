#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <span>
#include <vector>

namespace Fenwyr::Engine {

class Texture;

/// What is behind all that a camera sees. With `Nothing`, earlier cameras show through.
FENWYR_ENUM(CameraBackground, std::uint8_t, Sky, SolidColor, Nothing);

/// A view of the world along its node's forward axis.
///
/// Screen points are pixels from the bottom left; viewport points run from (0, 0) to (1, 1) over the camera's
/// rectangle. The Z of either is the distance in front of the camera, negative behind it.
class Camera final : public Component {
public:
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
    /// Half the height of an orthographic view.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// The part of the screen or target that it fills, from 0 to 1.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// One bit for each layer that it sees.
    int cullingMask = -1;
    /// Cameras draw in ascending depth.
    float depth = 0.0f;
    CameraBackground background = CameraBackground::Sky;
    Color backgroundColor{0.1f, 0.13f, 0.18f, 1.0f};
    /// Off for a view that needs no shadows, such as a map.
    bool renderShadows = true;
    /// When set, it draws there instead of on the screen (see `Texture::CreateCameraTarget`).
    std::shared_ptr<Texture> targetTexture;

    /// The first enabled camera whose node is tagged "MainCamera", or null.
    static Camera* Main();
    /// The enabled cameras, in the order in which they were enabled.
    static const std::vector<Camera*>& All();

    void Describe(Fields& fields) override;

    /// The viewport in pixels of the screen or target.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// Half the view's width and height at a distance.
    Vector2 HalfSizeAt(float distance) const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    /// Rays start on the near plane.
    Ray ScreenPointToRay(const Vector2& point) const;
    Ray ViewportPointToRay(const Vector2& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 WorldToViewportPoint(const Vector3& point) const;
    /// The smallest rectangle of the screen that holds where it shows these points, all in front of it.
    Rect ScreenBoxOf(std::span<const Vector3> points) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 ScreenToViewport(const Vector2& point) const;
};

} // namespace Fenwyr::Engine
