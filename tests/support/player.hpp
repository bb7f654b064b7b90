#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/base/math/math.hpp"
#include "engine/input/key_code.hpp"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Fenwyr::Engine {
class Node;
}

/// A player's eyes and hands. Every action goes through the real input path and steps the frames that it takes.
/// What a player could not do, such as clicking a covered widget, throws and so fails the test.
namespace Fenwyr::Testing {

/// Steps frames for this much simulated time.
void PassTime(float seconds);
/// Steps frames until the condition holds; throws after this much simulated time.
void WaitUntil(const std::function<bool()>& condition, float limitSeconds = 30.0f);
/// Steps frames until the condition holds, for at most this much simulated time; gives whether it came to hold.
bool HoldsWithin(const std::function<bool()>& condition, float limitSeconds);

/// A shown widget by the names on the way to it, of which any may be left out: "Bag/Close". Among several, the first
/// that the pointer can reach. Null when there is none.
Engine::Node* FindWidget(std::string_view path);
/// The same for the node of a label that reads exactly so, markup aside.
Engine::Node* FindText(std::string_view text);
/// Whether any shown label contains the text.
bool ShowsText(std::string_view part);
/// A widget by path or else by text; throws when there is none.
Engine::Node& WidgetNamed(std::string_view pathOrText);
/// The middle of a widget in screen pixels, unless it is covered, masked or off the screen there.
std::optional<Vector2> ReachablePoint(Engine::Node& widget);
/// A widget's box on the screen, by path or text, whatever lies over it; throws when there is none.
Engine::Rect ScreenRectOf(std::string_view pathOrText);
/// The middle of that box, where a finger lands on a control that another lies over, as a slot's aim stick does.
Vector2 MiddleOf(std::string_view pathOrText);

/// What the pointer goes to: a widget, its path or text, or a point of the screen.
struct Spot {
    Vector2 point;

    Spot(Vector2 screenPoint) : point(screenPoint) {}
    Spot(Engine::Node& widget);
    Spot(const std::string& pathOrText) : Spot(WidgetNamed(pathOrText)) {}
    Spot(const char* pathOrText) : Spot(WidgetNamed(pathOrText)) {}
};

void MoveMouse(Spot to);
void Click(Spot spot, int button = 0);
/// Presses and lets go within one frame, as a quick hand on a real mouse can.
void QuickClick(Spot spot);
/// Comes over the spot, presses and lets go, all between two frames, as a quick hand does while the game draws few
/// frames a second.
void ClickOnArrival(Spot spot);
/// Clicks so many times as fast as a hand can: each click goes down and up between two frames, and so many come in
/// one frame. A frame passes after the last.
void ClickQuickly(Spot spot, int clicks, int clicksPerFrame);
/// Presses, moves in a few steps, rests and lets go.
void Drag(Spot from, Spot to, int button = 0);
/// Positive is away from the player.
void TurnWheel(Spot over, float notches);
/// Turns the wheel over the scroll view that holds a widget, until the widget can be reached.
void ScrollTo(Engine::Node& widget);
/// Slides a finger across the scroll view that holds a widget, a third of its length at a time, until the widget can be
/// reached.
void SlideTo(Engine::Node& widget);

/// Keys, mouse buttons and gamepad buttons alike.
void HoldKey(Engine::KeyCode key);
void ReleaseKey(Engine::KeyCode key);
void PressKey(Engine::KeyCode key, Engine::KeyCode modifier = Engine::KeyCode::None);
/// Presses and lets go within one frame, as a quick hand does while the game draws few frames a second.
void QuickPress(Engine::KeyCode key);
/// Presses and lets go of each key in turn, all between two frames, as a quick hand does on a slow machine.
void QuickPresses(std::initializer_list<Engine::KeyCode> keys);
/// Types into whatever has the focus.
void Type(std::string_view text);
/// Types on the keys, as a quick typist does while the game draws few frames a second: so many letters come between
/// two frames, and each key comes up only after the next one went down. A line break is Return. Letters, digits,
/// blanks and "/" have keys; any other character is typed without one.
void TypeOnKeys(std::string_view text, int lettersPerFrame);
/// Clicks an input field and replaces its text.
void TypeInto(Spot field, std::string_view text);

void PutFinger(Spot spot, int finger = 0);
/// Takes a few frames.
void SlideFinger(Spot to, int finger = 0);
void LiftFinger(int finger = 0);
/// Fingers 0 and 1 come down, slide one after the other to their ends, rest so long and lift, the second first: a pinch
/// where both are on the world.
void SlideTwoFingers(Spot first, Spot firstTo, Spot second, Spot secondTo, float restSeconds = 0);
void Tap(Spot spot);
/// Puts a finger down and lifts it within one frame, as a quick hand does while the game draws few frames a second.
void QuickTap(Spot spot);
/// Lifts the finger and quickly taps the spot with another, all between two frames, as two hands do at once.
void LiftFingerAndQuickTap(Spot spot, int finger = 0);

/// Draws the present frame to "pictures/NAME.png" beside the test program.
void SavePicture(std::string_view name);

} // namespace Fenwyr::Testing
