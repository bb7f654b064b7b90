#include "control/camera/follow_camera_controls.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/canvas.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>
#include <utility>

// Drags that turn the view and pinches and wheels that zoom it, on a slow machine: how far the view goes follows how
// far the hand went, not how many frames the gesture took or how long they were.

namespace Fenwyr {
namespace {

using namespace Testing;
namespace Input = Engine::Input;
namespace InputEvents = Engine::InputEvents;
using Engine::PointerPhase;

constexpr std::array kSlowFramesPerSecond{5.0f, 15.0f};
constexpr int kSteps = 4;
/// Of the turn or zoom that the same gesture gives at an even frame rate.
constexpr float kTolerance = 0.02f;

/// Posts a gesture's movement from one point to another in a few steps, without stepping a frame.
void PostSteps(Vector2 from, Vector2 to, void (*post)(Vector2 point, Vector2 step)) {
    for (int step = 1; step <= kSteps; ++step) {
        post(Math::Lerp(from, to, static_cast<float>(step) / kSteps), (to - from) / static_cast<float>(kSteps));
    }
}

void PostMouseMove(Vector2 point, Vector2 step) {
    Input::Post(InputEvents::MouseMove{point, step});
}

/// Where the pointer comes from to a drag, and goes back to after it.
Vector2 Elsewhere(Vector2 from) {
    // Below and to the right, clear of the key hints at the left, which take the pointer.
    return from + Vector2(200, -100);
}

/// Between two frames, as a quick hand does while the game draws few of them: the pointer comes over the first point
/// from elsewhere, the right button goes down, the pointer moves to the second, the button comes up and the pointer
/// moves on as far again.
void QuickRightDrag(Vector2 from, Vector2 to) {
    MoveMouse(Elsewhere(from));
    PostSteps(Elsewhere(from), from, PostMouseMove);
    Input::Post(InputEvents::Key{Engine::KeyCode::MouseRight, true});
    PostSteps(from, to, PostMouseMove);
    Input::Post(InputEvents::Key{Engine::KeyCode::MouseRight, false});
    PostSteps(to, to + (to - from), PostMouseMove);
    StepFrames(1);
}

/// The right button goes down in the frame in which the pointer comes over the first point from elsewhere, and up in
/// the one in which it goes back from the second; the movement between takes a few frames.
void RightDragWithinMovesOfThePointer(Vector2 from, Vector2 to) {
    const Vector2 at = Elsewhere(from);
    MoveMouse(at);
    PostSteps(at, from, PostMouseMove);
    Input::Post(InputEvents::Key{Engine::KeyCode::MouseRight, true});
    StepFrames(1);
    for (int step = 1; step <= kSteps; ++step) {
        const Vector2 point = Math::Lerp(from, to, static_cast<float>(step) / kSteps);
        Input::Post(InputEvents::MouseMove{point, (to - from) / static_cast<float>(kSteps)});
        StepFrames(1);
    }
    Input::Post(InputEvents::Key{Engine::KeyCode::MouseRight, false});
    PostSteps(to, at, PostMouseMove);
    StepFrames(1);
}

/// Fingers down, moving and lifting, all between two frames.
void QuickFingers(std::span<const std::pair<Vector2, Vector2>> paths) {
    for (int finger = 0; finger < static_cast<int>(paths.size()); ++finger) {
        Input::Post(InputEvents::Finger{finger, PointerPhase::Down, paths[finger].first});
    }
    for (int step = 1; step <= kSteps; ++step) {
        for (int finger = 0; finger < static_cast<int>(paths.size()); ++finger) {
            const auto& [from, to] = paths[finger];
            const Vector2 point = Math::Lerp(from, to, static_cast<float>(step) / kSteps);
            Input::Post(InputEvents::Finger{finger, PointerPhase::Move, point});
        }
    }
    for (int finger = static_cast<int>(paths.size()) - 1; finger >= 0; --finger) {
        Input::Post(InputEvents::Finger{finger, PointerPhase::Up, paths[finger].second});
    }
    StepFrames(1);
}

float TurnOf(const std::function<void()>& gesture) {
    const FollowCameraControls& rig = CameraRig();
    const float heading = rig.yRotation;
    gesture();
    PassTime(0.5f);
    return Math::DeltaAngle(heading, rig.yRotation);
}

/// From a distance of 6, in the middle of the range, so that no limit stops it.
float ZoomOf(const std::function<void()>& gesture) {
    FollowCameraControls& rig = CameraRig();
    rig.zoomDistance = 6.0f;
    PassTime(0.2f);
    gesture();
    PassTime(0.5f);
    return rig.zoomDistance - 6.0f;
}

// A right-drag turns the view by how far the pointer went while the button was held, at 5 and at 15 frames a second as
// at 60: slowly over many frames, or quickly within one frame that also holds the pointer's arrival and its moving on;
// the pointer moving with no button held turns nothing. The wheel zooms by its notches at any rate.
TEST(CameraDrags, ARightDragTurnsTheViewByHowFarThePointerWentAtAnyFrameRate) {
    EnterTown("Warrior");
    PassTime(1);
    const Vector2 from = Engine::Screen::Size() * Vector2(0.3f, 0.8f);
    const Vector2 to = from + Vector2(120, 0);
    ASSERT_TRUE(Engine::Canvas::Raycast(from).empty());
    ASSERT_TRUE(Engine::Canvas::Raycast(to + (to - from)).empty());
    ASSERT_TRUE(Engine::Canvas::Raycast(Elsewhere(from)).empty());
    const float turn = TurnOf([&] { Drag(from, to, 1); });
    ASSERT_GT(turn, 10.0f);
    const float zoom = ZoomOf([&] { TurnWheel(from, -2); });
    ASSERT_GT(std::abs(zoom), 0.5f);

    for (const float framesPerSecond : kSlowFramesPerSecond) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        SlowFrames slow(framesPerSecond);
        EXPECT_NEAR(TurnOf([&] { Drag(from, to, 1); }), turn, turn * kTolerance) << "a slow drag";
        EXPECT_NEAR(TurnOf([&] { QuickRightDrag(from, to); }), turn, turn * kTolerance) << "a drag within one frame";
        EXPECT_NEAR(TurnOf([&] { RightDragWithinMovesOfThePointer(from, to); }), turn, turn * kTolerance)
            << "a drag that begins and ends with moves of the pointer";
        EXPECT_EQ(TurnOf([&] {
                      MoveMouse(to + Vector2(300, -200));
                      MoveMouse(from);
                  }),
                  0.0f)
            << "the pointer moving with no button held";
        EXPECT_NEAR(ZoomOf([&] { TurnWheel(from, -2); }), zoom, std::abs(zoom) * kTolerance) << "the wheel";
    }
}

// On a phone, a finger across the world turns the view by how far it went, and two fingers closing zoom out by how
// far they closed, at 5 and at 15 frames a second as at 60: slowly over many frames, or within one frame from landing
// to lifting.
TEST(CameraDrags, FingersTurnAndZoomTheViewByHowFarTheyWentAtAnyFrameRate) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    const Vector2 from(600, 520);
    const Vector2 to(900, 520);
    const auto swipe = [&] {
        PutFinger(from);
        SlideFinger(to);
        LiftFinger();
    };
    const auto pinch = [](float closing) {
        return [closing] {
            SlideTwoFingers(Vector2(600, 500), Vector2(600 + closing / 2, 500), Vector2(1000, 500),
                            Vector2(1000 - closing / 2, 500));
        };
    };
    const auto quickPinch = [](float closing) {
        return [closing] {
            const std::array paths{std::pair(Vector2(600, 500), Vector2(600 + closing / 2, 500)),
                                   std::pair(Vector2(1000, 500), Vector2(1000 - closing / 2, 500))};
            QuickFingers(paths);
        };
    };
    const float turn = TurnOf(swipe);
    ASSERT_GT(turn, 10.0f);
    ASSERT_LT(turn, 180.0f);
    const float zoom = ZoomOf(pinch(100));
    ASSERT_GT(zoom, 0.5f);
    EXPECT_NEAR(ZoomOf(pinch(200)), 2 * zoom, zoom * kTolerance) << "closing twice as far zooms twice as far";

    for (const float framesPerSecond : kSlowFramesPerSecond) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        SlowFrames slow(framesPerSecond);
        EXPECT_NEAR(TurnOf(swipe), turn, turn * kTolerance) << "a slow swipe";
        EXPECT_NEAR(TurnOf([&] {
                        const std::array paths{std::pair(from, to)};
                        QuickFingers(paths);
                    }),
                    turn, turn * kTolerance)
            << "a swipe within one frame";
        EXPECT_NEAR(ZoomOf(pinch(100)), zoom, zoom * kTolerance) << "a slow pinch";
        EXPECT_NEAR(ZoomOf(quickPinch(100)), zoom, zoom * kTolerance) << "a pinch within one frame";
    }
}

} // namespace
} // namespace Fenwyr
