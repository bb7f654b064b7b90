/*
 * Checks that a camera's conversions between world, screen and viewport agree with each other and
 * with its matrices, and how the main camera is chosen. The first test uses numbers simple enough
 * to work out by hand; the second uses a crooked pose and a partial viewport, where a forgotten
 * offset or rotation would show.
 */
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

TEST(Camera, ScreenPixelsStartBottomLeft) {
    Screen::SetResolution(200, 100, FullScreenMode::Windowed);
    auto& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 90.0f;

    // At depth 10 a view of 90 degrees reaches 10 up and, at 200 by 100, 20 sideways. So x is 100
    // + 5 / 20 * 100 = 125, y is 50 + 5 / 10 * 50 = 75, and z is the depth.
    EXPECT_LT(Math::Distance(camera.WorldToScreenPoint({5, 5, 10}), Vector3(125, 75, 10)), 1e-3f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -4}).z, 0.0f);
    // This point lies in the camera's own plane, where the perspective divide would be by zero.
    EXPECT_TRUE(Math::IsFinite(camera.WorldToScreenPoint({1, 1, 0})));
}

TEST(Camera, RaysPointsAndMatricesAgree) {
    auto& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.GetNode().SetPositionAndRotation({3, 8, -6}, Math::FromEuler(40, -20, 5));
    camera.viewport = {0.25f, 0.0f, 0.5f, 0.75f};
    const Vector3 point(1, 0, 2);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(Math::XY(onScreen));
        const Vector4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vector4(point, 1.0f);

        EXPECT_LT(Math::Distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);
        // The distance can serve as the ray's parameter only if its direction has length one.
        EXPECT_LT(Math::Distance(ray.PointAt(Math::Distance(ray.origin, point)), point), 1e-3f);
        // After the divide, clip space runs from -1 to 1 and the viewport from 0 to 1.
        EXPECT_LT(Math::Distance(Vector2(clip) / clip.w * 0.5f + 0.5f, Math::XY(camera.WorldToViewportPoint(point))),
                  1e-4f);
    }
}

TEST(Camera, TheMainOneIsTaggedAndEnabled) {
    Node::Create("Map").AddComponent<Camera>();
    auto& camera = Node::Create("Player").AddComponent<Camera>();
    camera.GetNode().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    // The remaining camera is enabled but has no tag, so it does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace Fenwyr::Engine
