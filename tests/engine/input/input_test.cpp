#include "engine/input/input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using namespace InputEvents;

void Frame(std::initializer_list<InputEvent> events = {}, float deltaTime = 0.1f) {
    for (const InputEvent& event : events) {
        Input::Post(event);
    }
    Input::BeginFrame(deltaTime);
}

TEST(Input, EdgesLastOneFrameAndAutoRepeatOnlyTypes) {
    Frame({Key{KeyCode::Return, true}});
    EXPECT_TRUE(Input::WentDown(KeyCode::Return));
    EXPECT_TRUE(Input::WentDown("Submit"));

    Frame({Key{KeyCode::Return, true}});
    EXPECT_TRUE(Input::IsHeld("Submit"));
    EXPECT_FALSE(Input::WentDown(KeyCode::Return));
    EXPECT_EQ(Input::Keystrokes().size(), 1u);

    Frame({Key{KeyCode::Return, false}, Key{KeyCode::Q, true}, Key{KeyCode::Q, false}});
    EXPECT_TRUE(Input::WentUp("Submit"));
    EXPECT_FALSE(Input::IsHeld("Submit"));

    Frame();
    EXPECT_FALSE(Input::WentUp(KeyCode::Return));
}

// At a few frames a second a quick tap goes down and up between two frames. It is held for one frame, as if it had
// lasted that long, so that what asks only whether a key is held sees it too.
TEST(Input, ATapBetweenTwoFramesIsHeldForOneFrame) {
    Frame({Key{KeyCode::Q, true}, Key{KeyCode::Q, false}});
    EXPECT_TRUE(Input::WentDown(KeyCode::Q));
    EXPECT_TRUE(Input::IsHeld(KeyCode::Q));
    EXPECT_FALSE(Input::WentUp(KeyCode::Q));
    // Whoever must act on the release at once can tell that it has come; a key that is still down has not.
    EXPECT_TRUE(Input::HasComeUp(KeyCode::Q));

    Frame({Key{KeyCode::W, true}});
    EXPECT_TRUE(Input::WentUp(KeyCode::Q));
    EXPECT_FALSE(Input::IsHeld(KeyCode::Q) || Input::WentDown(KeyCode::Q) || Input::HasComeUp(KeyCode::Q));
    EXPECT_FALSE(Input::HasComeUp(KeyCode::W));
    Frame({Key{KeyCode::W, false}});

    // Tapped again at once, the key is both up and down again in the same frame; two taps in one frame are one.
    Frame({Key{KeyCode::Q, true}, Key{KeyCode::Q, false}});
    Frame({Key{KeyCode::Q, true}, Key{KeyCode::Q, false}, Key{KeyCode::Q, true}, Key{KeyCode::Q, false}});
    EXPECT_TRUE(Input::WentUp(KeyCode::Q) && Input::WentDown(KeyCode::Q) && Input::IsHeld(KeyCode::Q));
    Frame();
    EXPECT_TRUE(Input::WentUp(KeyCode::Q));
    EXPECT_FALSE(Input::IsHeld(KeyCode::Q));

    // A quick click is held for a frame too, while its pointer goes down and up at once, so a widget is clicked in
    // the frame in which it happened.
    Frame({Key{KeyCode::MouseLeft, true}, Key{KeyCode::MouseLeft, false}});
    EXPECT_TRUE(Input::IsHeld(KeyCode::MouseLeft));
    ASSERT_EQ(Input::PointerActions().size(), 2u);
    EXPECT_EQ(Input::PointerActions()[1].phase, PointerPhase::Up);
    Frame();
    EXPECT_TRUE(Input::WentUp(KeyCode::MouseLeft));
    EXPECT_TRUE(Input::PointerActions().empty());

    // Modifiers are read as they are at the moment a key is typed.
    Frame({Key{KeyCode::LeftControl, true}, Key{KeyCode::LeftControl, false}, Key{KeyCode::C, true}});
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_FALSE(Input::Keystrokes()[1].control);
}

// A drag that ends in the frame of its last movement still holds its button through that frame, so that the whole
// movement counts as dragged; a button let go without movement, or a key, comes up at once.
TEST(Input, AMouseButtonThatComesUpAfterAMoveIsHeldThroughThatFrame) {
    Frame({Key{KeyCode::MouseRight, true}});
    Frame({MouseMove{{50, 5}, {40, 0}}, Key{KeyCode::MouseRight, false}});
    EXPECT_TRUE(Input::IsHeld(KeyCode::MouseRight));
    EXPECT_FALSE(Input::WentUp(KeyCode::MouseRight));
    EXPECT_NEAR(Input::Axis("Mouse X"), 4.0f, 1e-5f);
    Frame();
    EXPECT_TRUE(Input::WentUp(KeyCode::MouseRight));
    EXPECT_FALSE(Input::IsHeld(KeyCode::MouseRight));

    Frame({Key{KeyCode::MouseRight, true}, Key{KeyCode::D, true}});
    Frame({Key{KeyCode::MouseRight, false}, MouseMove{{60, 5}, {10, 0}}});
    EXPECT_TRUE(Input::WentUp(KeyCode::MouseRight));
    Frame({MouseMove{{70, 5}, {10, 0}}, Key{KeyCode::D, false}});
    EXPECT_TRUE(Input::WentUp(KeyCode::D));
}

// A text field takes the keys that it types with. Held or tapped between two frames, such a key is hidden until the
// frame after it came up, so its release works nothing either; the next press is everybody's again.
TEST(Input, ATakenKeyStaysHiddenUntilItHasComeUp) {
    Frame({Key{KeyCode::E, true}, Key{KeyCode::E, false}, Key{KeyCode::F, true}});
    Input::TakeKey(KeyCode::E);
    Input::TakeKey(KeyCode::F);
    EXPECT_FALSE(Input::WentDown(KeyCode::E) || Input::IsHeld(KeyCode::E) || Input::IsHeld(KeyCode::F));
    Frame();
    EXPECT_FALSE(Input::WentUp(KeyCode::E) || Input::IsHeld(KeyCode::F));
    Frame({Key{KeyCode::F, false}});
    EXPECT_FALSE(Input::WentUp(KeyCode::F));

    Frame({Key{KeyCode::E, true}, Key{KeyCode::F, true}});
    EXPECT_TRUE(Input::WentDown(KeyCode::E) && Input::WentDown(KeyCode::F));
    Frame({Key{KeyCode::E, false}, Key{KeyCode::F, false}});
    EXPECT_TRUE(Input::WentUp(KeyCode::E) && Input::WentUp(KeyCode::F));

    // Tapped again while the release of the taken tap is still to be told, the key tells only its new press.
    Frame({Key{KeyCode::E, true}, Key{KeyCode::E, false}});
    Input::TakeKey(KeyCode::E);
    Frame({Key{KeyCode::E, true}, Key{KeyCode::E, false}});
    EXPECT_TRUE(Input::WentDown(KeyCode::E));
    EXPECT_FALSE(Input::WentUp(KeyCode::E));
    Frame();
    EXPECT_TRUE(Input::WentUp(KeyCode::E));
}

TEST(Input, UnknownNamesAndCodesReadAsNothing) {
    Frame({Key{KeyCode::None, true}, Key{static_cast<KeyCode>(99999), true}});
    EXPECT_FALSE(Input::IsHeld(KeyCode::None));
    EXPECT_FALSE(Input::IsHeld(static_cast<KeyCode>(99999)));
    EXPECT_FALSE(Input::IsHeld(static_cast<KeyCode>(-3)));
    EXPECT_FALSE(Input::IsHeld("Juggle"));
    EXPECT_EQ(Input::Axis("Sideways"), 0.0f);
}

TEST(Input, KeyAxesEaseWhileSticksAndMouseDoNot) {
    Frame({Key{KeyCode::D, true}, MouseMove{{5, 5}, {20, 0}}, Wheel{{0, -1}}, PadMove{PadAxis::LeftY, 0.6f}});
    EXPECT_EQ(Input::RawAxis("Horizontal"), 1.0f);
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_NEAR(Input::Axis("Vertical"), 0.5f, 1e-5f);
    EXPECT_NEAR(Input::Axis("Mouse X"), 2.0f, 1e-5f);
    EXPECT_NEAR(Input::Axis("Mouse ScrollWheel"), -0.1f, 1e-5f);

    Frame({Key{KeyCode::D, false}, Key{KeyCode::A, true}, PadMove{PadAxis::LeftY, 0.1f}});
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.3f, 1e-5f);
    EXPECT_EQ(Input::Axis("Vertical"), 0.0f);
    EXPECT_EQ(Input::Axis("Mouse X"), 0.0f);
}

TEST(Input, FingersTakeTheLowestFreeIdAndTheFirstStandsInForTheMouse) {
    Frame({Finger{70, PointerPhase::Down, {10, 10}}, Finger{71, PointerPhase::Down, {50, 50}}});
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
    EXPECT_TRUE(Input::WentDown(KeyCode::MouseLeft));

    Frame({Finger{70, PointerPhase::Up, {10, 10}}, Finger{71, PointerPhase::Move, {55, 50}}});
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_TRUE(Input::Touches()[0].ended);
    EXPECT_EQ(Input::Touches()[1].delta, Vector2(5, 0));
    EXPECT_TRUE(Input::WentUp(KeyCode::MouseLeft));

    Frame({Finger{72, PointerPhase::Down, {90, 90}}, Finger{13, PointerPhase::Up, {}}});
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].id, 0);
    EXPECT_FALSE(Input::IsHeld(KeyCode::MouseLeft));
}

// A finger that an on-screen control keeps to itself leaves the pointer to the next finger that comes down, and its
// own press is never the mouse button's.
TEST(Input, AFingerSetAsideLeavesThePointerToTheNextFinger) {
    Frame({FocusLost{}});
    Frame({Finger{1, PointerPhase::Down, {10, 10}}});
    ASSERT_EQ(Input::PointerTouchId(), 0);
    Input::SetTouchAside(0);
    Input::SetTouchAside(kMousePointerId);
    EXPECT_FALSE(Input::IsHeld(KeyCode::MouseLeft));
    EXPECT_FALSE(Input::WentDown(KeyCode::MouseLeft));
    Frame({Finger{1, PointerPhase::Move, {20, 10}}});
    EXPECT_FALSE(Input::WentUp(KeyCode::MouseLeft));
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));

    Frame({Finger{2, PointerPhase::Down, {50, 50}}, Finger{3, PointerPhase::Down, {90, 90}}});
    EXPECT_EQ(Input::PointerTouchId(), 1);
    EXPECT_EQ(Input::PointerPosition(), Vector2(50, 50));
    EXPECT_TRUE(Input::WentDown(KeyCode::MouseLeft));
    Frame({Finger{2, PointerPhase::Up, {50, 50}}, Finger{3, PointerPhase::Move, {95, 90}}});
    EXPECT_TRUE(Input::WentUp(KeyCode::MouseLeft));
    EXPECT_EQ(Input::PointerTouchId(), 1);
    // The third finger came down beside the second, so the next one points only once it lifts.
    Frame({Finger{4, PointerPhase::Down, {30, 30}}});
    EXPECT_EQ(Input::PointerPosition(), Vector2(50, 50));
    EXPECT_EQ(Input::PointerTouchId(), std::nullopt);
    Frame({Finger{3, PointerPhase::Up, {}}, Finger{4, PointerPhase::Up, {}}, Finger{5, PointerPhase::Down, {70, 70}}});
    EXPECT_EQ(Input::PointerPosition(), Vector2(70, 70));
    EXPECT_TRUE(Input::WentDown(KeyCode::MouseLeft));
    Frame({FocusLost{}});
}

TEST(Input, LosingTheGamepadOrTheFocusLetsGo) {
    Frame({Key{KeyCode::W, true}, Key{KeyCode::MouseRight, true}, Finger{1, PointerPhase::Down, {}},
           PadMove{PadAxis::LeftX, 1.0f}, PadMove{PadAxis::RightTrigger, 1.0f}});
    EXPECT_TRUE(Input::IsHeld(KeyCode::PadRightTrigger));

    Frame({PadLost{}});
    EXPECT_TRUE(Input::WentUp(KeyCode::PadRightTrigger));
    EXPECT_EQ(Input::RawAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::IsHeld(KeyCode::W));

    Frame({FocusLost{}});
    EXPECT_TRUE(Input::WentUp(KeyCode::W) && Input::WentUp(KeyCode::MouseRight));
    ASSERT_EQ(Input::PointerActions().size(), 2u);
    for (const PointerAction& action : Input::PointerActions()) {
        EXPECT_EQ(action.phase, PointerPhase::Cancel);
    }
}

TEST(Input, ALockedPointerStandsStillButReportsMovement) {
    Frame({MouseMove{{30, 40}, {}}});
    Input::SetPointerLocked(true);
    Frame({MouseMove{{0, 0}, {0, 10}}});
    EXPECT_EQ(Input::PointerPosition(), Vector2(30, 40));
    EXPECT_NEAR(Input::Axis("Mouse Y"), 1.0f, 1e-5f);
}

TEST(Input, SystemEventsArriveInEngineTerms) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 200, 100, 0);
    Frame();

    SDL_Event motion{.type = SDL_MOUSEMOTION};
    motion.motion.windowID = SDL_GetWindowID(window);
    motion.motion.yrel = 10;
    SDL_Event button{.type = SDL_MOUSEBUTTONDOWN};
    button.button.windowID = SDL_GetWindowID(window);
    button.button.x = 20;
    button.button.y = 9;
    button.button.button = SDL_BUTTON_RIGHT;
    SDL_Event key{.type = SDL_KEYDOWN};
    key.key.keysym.scancode = SDL_SCANCODE_KP_PERIOD;
    SDL_Event pad{.type = SDL_CONTROLLERBUTTONDOWN};
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    SDL_Event stick{.type = SDL_CONTROLLERAXISMOTION};
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    stick.caxis.value = SDL_JOYSTICK_AXIS_MIN;
    for (SDL_Event* event : {&motion, &button, &key, &pad, &stick}) {
        SDL_PushEvent(event);
    }
    Frame();

    EXPECT_EQ(Input::PointerPosition(), Vector2(20, 90));
    EXPECT_NEAR(Input::Axis("Mouse Y"), -1.0f, 1e-5f);
    EXPECT_TRUE(Input::WentDown(MouseButtonKey(1)));
    EXPECT_TRUE(Input::WentDown(KeyCode::KeypadPeriod));
    EXPECT_TRUE(Input::WentDown(KeyCode::PadLeft));
    EXPECT_EQ(Input::RawAxis("Vertical"), 1.0f);
    // No field has the keyboard, yet the system goes on sending text: the letters that come with the key that gives a
    // field the keyboard are typed into it. Without an on-screen keyboard there is nothing to hide.
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_DestroyWindow(window);
    SDL_Quit();
}

TEST(Input, AFingerOnTheScreenAndAGamepadPluggedInArriveInEngineTerms) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 200, 100, 0);
    Frame();

    // A gamepad is heard only once it has been opened, when it is plugged in. Without a desktop no window has the
    // focus, and a gamepad would be ignored as one that plays for another program.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    Frame();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    // Fingers on a touch screen are measured from the top left of the window, in shares of its size.
    SDL_Event finger{.type = SDL_FINGERDOWN};
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.2f;
    finger.tfinger.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&finger);
    Frame();

    EXPECT_EQ(Input::RawAxis("Horizontal"), 1.0f);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(50, 80));
    EXPECT_TRUE(Input::Touches()[0].began);

    // Unplugged, the gamepad lets go of what it held.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    Frame();
    EXPECT_EQ(Input::RawAxis("Horizontal"), 0.0f);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace
} // namespace Fenwyr::Engine
