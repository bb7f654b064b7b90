/*
 * Acts as the player in a test: finds shown widgets, turns them into screen points and posts
 * mouse, key, text and finger events, stepping frames so that the game handles them. A target
 * becomes a `Spot`, which waits for its widget to be reachable before the action starts. From
 * there the actions go through `Do`, one event a frame, or post several events first so that they
 * land in the same frame. `s_fingers` is shared by the finger actions, so a finger must be put
 * down before it can slide or lift.
 */
#include "support/player.hpp"

#include "engine/base/files.hpp"
#include "engine/base/text/text.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "support/frames.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace Fenwyr::Testing {

using namespace Engine;

namespace {

constexpr int kMoveSteps = 4;
/// Long enough for a dragged list to lose its speed.
constexpr float kRestSeconds = 0.5f;
// Caps the finger slides of `SlideTo` as well as wheel notches, so that a widget which never comes
// within reach ends in an error and not in an endless loop.
constexpr int kMostNotches = 500;
/// How long a widget may be covered before it counts as out of reach.
constexpr float kCoverSeconds = 2.0f;

// Where each finger that is down was last sent. An entry lives from `PutFinger` until the finger
// lifts; asking for a finger that is not in it throws through `at`.
std::map<int, Vector2> s_fingers;

// One above the highest finger that is down, so it cannot clash with one: with 0 and 2 down it
// gives 3, leaving the gap at 1 alone.
int FreeFinger() {
    return s_fingers.empty() ? 0 : s_fingers.rbegin()->first + 1;
}

// The frame makes this event take effect before the next one is posted. Callers that want events
// to share a frame call `Input::Post` for all but the last.
void Do(InputEvent event) {
    Input::Post(std::move(event));
    StepFrames(1);
}

// Every canvas above the node must be enabled, not just the nearest. A node under no canvas is not
// shown, which needs its own check because `all_of` holds for an empty list.
bool IsShown(const Node& node) {
    const std::vector<Canvas*> canvases = node.FindAllInParents<Canvas>();
    return node.IsActive() && !node.IsDoomed() && !canvases.empty() &&
           std::ranges::all_of(canvases, &Canvas::IsEnabled);
}

// Uses up the names from the back while it climbs. For "Bag/Close" the node itself must be
// "Close"; ancestors with other names are passed over until one is "Bag". The names are a copy
// because they are popped, and an empty path matches nothing.
bool MatchesPath(const Node& node, std::vector<std::string> names) {
    if (names.empty() || node.name != names.back()) {
        return false;
    }
    for (const Node* above = &node; above && !names.empty(); above = above->Parent()) {
        if (above->name == names.back()) {
            names.pop_back();
        }
    }
    return names.empty();
}

// A reachable match wins at once. Otherwise the first match that is merely shown is given, so a
// covered widget is still found and `Spot` can wait for it or say what covers it.
template <typename Part, typename Test>
Node* FindShown(Test matches) {
    Node* first = nullptr;
    for (Part* part : Scenes::FindAll<Part>()) {
        Node& node = part->GetNode();
        if (part->IsEnabled() && matches(*part) && IsShown(node)) {
            if (ReachablePoint(node)) {
                return &node;
            }
            first = first ? first : &node;
        }
    }
    return first;
}

/// The node that takes the pointer for a widget: for a caption, the button that it is on.
const Node* ReceiverFor(const Node& widget) {
    // Any enabled pointer target within the widget makes the widget its own receiver. Only without
    // one does the search go upwards; if that finds nothing either, the null makes
    // `ReachablePoint` fail.
    const auto isTarget = [](const Graphic* graphic) { return graphic->isPointerTarget && graphic->IsEnabled(); };
    if (std::ranges::any_of(widget.FindAllInChildren<Graphic>(), isTarget)) {
        return &widget;
    }
    const std::vector<Graphic*> above = widget.FindAllInParents<Graphic>();
    const auto nearest = std::ranges::find_if(above, isTarget);
    return nearest == above.end() ? nullptr : &(*nearest)->GetNode();
}

// Layout is forced first so that changes made since the last frame count. On a world canvas the
// middle is a point in the scene and must go through the main camera to become screen pixels; on
// other canvases it is used as it is.
Vector2 MiddleOf(Node& widget) {
    Canvas::ForceLayout();
    const RectTransform& rect = RectTransform::Of(widget);
    const Vector3 middle = widget.TransformPoint(Math::FromXY(rect.LocalRect().Center()));
    const Canvas* canvas = rect.RootCanvas();
    const bool isInWorld = canvas && canvas->Mode() == CanvasMode::World && Camera::Main();
    return Math::XY(isInWorld ? Camera::Main()->WorldToScreenPoint(middle) : middle);
}

// Counts on the letters, and the digits 1 to 9, being consecutive in `KeyCode`: 'c' is `A` + 2.
// Capitals have no key here and give `None`.
KeyCode KeyOf(char character) {
    if (character >= 'a' && character <= 'z') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (character - 'a'));
    }
    if (character >= '1' && character <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + (character - '1'));
    }
    switch (character) {
    case '0':
        return KeyCode::Digit0;
    case ' ':
        return KeyCode::Space;
    case '/':
        return KeyCode::Slash;
    case '\n':
        return KeyCode::Return;
    default:
        return KeyCode::None;
    }
}

/// Goes to a point in a few frames.
void Glide(Vector2 from, Vector2 to, const std::function<void(Vector2)>& moveTo) {
    // Starts at 1 because the pointer is already at `from`: the moves go to 0.25, 0.5, 0.75 and
    // exactly 1 of the way.
    for (int step = 1; step <= kMoveSteps; ++step) {
        moveTo(Math::Lerp(from, to, static_cast<float>(step) / kMoveSteps));
    }
}

} // namespace

// Rounds to whole frames, so a time below half a frame steps none.
void PassTime(float seconds) {
    StepFrames(Math::RoundToInt(seconds / FrameSeconds()));
}

// The condition is tried before any frame, so one that holds already costs no time. The limit is
// overstepped by up to a frame: with frames of 0.25 s and a limit of 1 s, five frames pass before
// it gives up.
bool HoldsWithin(const std::function<bool()>& condition, float limitSeconds) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame * FrameSeconds() > limitSeconds) {
            return false;
        }
        StepFrames(1);
    }
    return true;
}

void WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    if (!HoldsWithin(condition, limitSeconds)) {
        throw std::runtime_error(fmt::format("What the test waited for did not happen in {} s", limitSeconds));
    }
}

Node* FindWidget(std::string_view path) {
    const std::vector<std::string> names = Text::SplitSkippingEmpty(path, '/');
    return FindShown<RectTransform>([&](const RectTransform& rect) { return MatchesPath(rect.GetNode(), names); });
}

Node* FindText(std::string_view text) {
    return FindShown<Label>([&](const Label& label) { return label.PlainText() == text; });
}

// Covered labels count too, since `FindShown` falls back to them.
bool ShowsText(std::string_view part) {
    return FindShown<Label>([&](const Label& label) { return Text::Contains(label.PlainText(), part); }) != nullptr;
}

// The path goes first, so a node named "Join" is preferred to a label that reads "Join".
Node& WidgetNamed(std::string_view pathOrText) {
    Node* widget = FindWidget(pathOrText);
    widget = widget ? widget : FindText(pathOrText);
    if (!widget) {
        throw std::runtime_error(fmt::format("No widget that is shown has the path or text \"{}\"", pathOrText));
    }
    return *widget;
}

// Only the middle is tried, so a widget with a free edge but a covered middle is out of reach. The
// frontmost hit has to belong to the receiver; a hit further back means that something lies over
// it.
std::optional<Vector2> ReachablePoint(Node& widget) {
    const Vector2 middle = MiddleOf(widget);
    const Node* receiver = ReceiverFor(widget);
    const std::vector<WidgetHit> hits = Canvas::Raycast(middle);
    const bool isReached = IsShown(widget) && receiver && !hits.empty() && hits.front().node->IsChildOf(*receiver);
    return isReached ? std::optional(middle) : std::nullopt;
}

Spot::Spot(Node& widget) : point(MiddleOf(widget)) {
    // Like a person, the driver waits a moment for a passing cover such as a loading screen to go.
    const Ref<Node> shown = &widget;
    // The frames stepped here may destroy the widget, so `shown` is checked before each use
    // instead of relying on the reference.
    for (int frame = 0; shown && !ReachablePoint(*shown) && frame * FrameSeconds() < kCoverSeconds; ++frame) {
        StepFrames(1);
    }
    if (!shown) {
        throw std::runtime_error(
            fmt::format("The widget at ({}, {}) went away before it could be reached", point.x, point.y));
    }
    // The widget may have moved during the wait, so the point from the start is stale.
    point = MiddleOf(*shown);
    if (!ReachablePoint(*shown)) {
        const std::vector<WidgetHit> hits = Canvas::Raycast(point);
        throw std::runtime_error(fmt::format("{} cannot be reached: at ({}, {}) the pointer meets {}", shown->Path(),
                                             point.x, point.y, hits.empty() ? "nothing" : hits.front().node->Path()));
    }
}

void MoveMouse(Spot to) {
    // The event carries the way as well as the goal: from (100, 50) to (140, 50) the movement is
    // (40, 0).
    Do(InputEvents::MouseMove{to.point, to.point - Input::PointerPosition()});
}

void Click(Spot spot, int button) {
    MoveMouse(spot);
    PressKey(MouseButtonKey(button));
}

void QuickClick(Spot spot) {
    MoveMouse(spot);
    QuickPress(KeyCode::MouseLeft);
}

void ClickOnArrival(Spot spot) {
    Input::Post(InputEvents::MouseMove{spot.point, spot.point - Input::PointerPosition()});
    Input::Post(InputEvents::Key{KeyCode::MouseLeft, true});
    Do(InputEvents::Key{KeyCode::MouseLeft, false});
}

void ClickQuickly(Spot spot, int clicks, int clicksPerFrame) {
    MoveMouse(spot);
    // `clicksPerFrame` must be at least 1. Five clicks at two a frame step after the second and
    // fourth, and the last frame takes the fifth.
    for (int click = 1; click <= clicks; ++click) {
        Input::Post(InputEvents::Key{KeyCode::MouseLeft, true});
        Input::Post(InputEvents::Key{KeyCode::MouseLeft, false});
        if (click % clicksPerFrame == 0) {
            StepFrames(1);
        }
    }
    StepFrames(1);
}

void Drag(Spot from, Spot to, int button) {
    MoveMouse(from);
    HoldKey(MouseButtonKey(button));
    // Both spots were resolved before the drag began, and the points between convert to `Spot`
    // without any search, so covered places on the way do not matter.
    Glide(from.point, to.point, MoveMouse);
    PassTime(kRestSeconds);
    ReleaseKey(MouseButtonKey(button));
}

void TurnWheel(Spot over, float notches) {
    MoveMouse(over);
    Do(InputEvents::Wheel{{0.0f, notches}});
}

namespace {

/// Moves the scroll view that holds a widget a step at a time, given the way from the view's middle to the widget's,
/// until the widget can be reached.
void BringWithinReach(Node& widget, const std::function<void(const ScrollView&, Vector2)>& step) {
    const ScrollView* view = widget.FindInParents<ScrollView>();
    for (int steps = 0; !ReachablePoint(widget); ++steps) {
        if (!view || steps == kMostNotches) {
            throw std::runtime_error(fmt::format("No scrolling brings {} within reach", widget.Path()));
        }
        step(*view, MiddleOf(widget) - MiddleOf(view->GetNode()));
    }
}

} // namespace

void ScrollTo(Node& widget) {
    BringWithinReach(widget, [](const ScrollView& view, Vector2 way) {
        // Going through `Spot`, the view itself must be reachable at its middle. A widget to the
        // right needs a negative notch, hence the turned sign for `x`.
        TurnWheel(view.GetNode(), Math::Sign(view.vertical ? way.y : -way.x));
    });
}

void SlideTo(Node& widget) {
    BringWithinReach(widget, [](const ScrollView& view, Vector2 way) {
        const Rect box = RectTransform::Of(view.GetNode()).WorldRect();
        // The content follows the finger, so the finger goes away from where the widget lies.
        const Vector2 slide = view.vertical ? Vector2(0.0f, -Math::Sign(way.y) * box.height / 3.0f)
                                            : Vector2(-Math::Sign(way.x) * box.width / 3.0f, 0.0f);
        const int finger = FreeFinger();
        PutFinger(box.Center() - 0.5f * slide, finger);
        SlideFinger(box.Center() + 0.5f * slide, finger);
        LiftFinger(finger);
        PassTime(0.3f);
    });
}

void HoldKey(KeyCode key) {
    Do(InputEvents::Key{key, true});
}

void ReleaseKey(KeyCode key) {
    Do(InputEvents::Key{key, false});
}

// The modifier goes down first and comes up last, so that it is held in both frames of the key.
void PressKey(KeyCode key, KeyCode modifier) {
    const bool hasModifier = modifier != KeyCode::None;
    if (hasModifier) {
        HoldKey(modifier);
    }
    HoldKey(key);
    ReleaseKey(key);
    if (hasModifier) {
        ReleaseKey(modifier);
    }
}

void QuickPress(KeyCode key) {
    Input::Post(InputEvents::Key{key, true});
    Do(InputEvents::Key{key, false});
}

void QuickPresses(std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys) {
        Input::Post(InputEvents::Key{key, true});
        Input::Post(InputEvents::Key{key, false});
    }
    StepFrames(1);
}

void Type(std::string_view text) {
    for (const char32_t character : Text::ToCodePoints(text)) {
        Do(InputEvents::Text{Text::FromCodePoints({&character, 1})});
    }
}

void TypeOnKeys(std::string_view text, int lettersPerFrame) {
    KeyCode held = KeyCode::None;
    // Clears `held` as it lets go, so a second call posts nothing.
    const auto letGo = [&held] {
        if (held != KeyCode::None) {
            Input::Post(InputEvents::Key{std::exchange(held, KeyCode::None), false});
        }
    };
    int letters = 0;
    for (const char character : text) {
        const KeyCode key = KeyOf(character);
        // A repeated letter cannot overlap itself: its key must come up before it can go down
        // again. "ab" gives a down, b down, a up, b up, but "aa" gives a down, a up, a down, a up.
        if (key == held) {
            letGo();
        }
        if (key != KeyCode::None) {
            Input::Post(InputEvents::Key{key, true});
        }
        if (character != '\n') {
            Input::Post(InputEvents::Text{std::string(1, character)});
        }
        letGo();
        held = key;
        if (++letters % lettersPerFrame == 0) {
            StepFrames(1);
        }
    }
    letGo();
    StepFrames(1);
}

void TypeInto(Spot field, std::string_view text) {
    Click(field);
    // Selects the old text so that one Backspace removes it; the click before has to give the
    // field the focus.
    PressKey(KeyCode::A, KeyCode::LeftControl);
    PressKey(KeyCode::Backspace);
    Type(text);
}

void PutFinger(Spot spot, int finger) {
    s_fingers[finger] = spot.point;
    Do(InputEvents::Finger{finger, PointerPhase::Down, spot.point});
}

void SlideFinger(Spot to, int finger) {
    // Stores the end and takes the old place as the start in one go, so the next slide or lift
    // continues from where this one ends.
    Glide(std::exchange(s_fingers.at(finger), to.point), to.point,
          [finger](Vector2 point) { Do(InputEvents::Finger{finger, PointerPhase::Move, point}); });
}

void LiftFinger(int finger) {
    Do(InputEvents::Finger{finger, PointerPhase::Up, s_fingers.at(finger)});
    s_fingers.erase(finger);
}

void SlideTwoFingers(Spot first, Spot firstTo, Spot second, Spot secondTo, float restSeconds) {
    PutFinger(first, 0);
    PutFinger(second, 1);
    SlideFinger(firstTo, 0);
    SlideFinger(secondTo, 1);
    PassTime(restSeconds);
    LiftFinger(1);
    LiftFinger(0);
}

void Tap(Spot spot) {
    const int finger = FreeFinger();
    PutFinger(spot, finger);
    LiftFinger(finger);
}

void QuickTap(Spot spot) {
    const int finger = FreeFinger();
    // The finger is gone again within the frame, so it is never entered in `s_fingers`.
    Input::Post(InputEvents::Finger{finger, PointerPhase::Down, spot.point});
    Do(InputEvents::Finger{finger, PointerPhase::Up, spot.point});
}

void LiftFingerAndQuickTap(Spot spot, int finger) {
    // Posted without a frame, so that the lift and both halves of the tap are handled together in
    // the frame that `QuickTap` steps.
    Input::Post(InputEvents::Finger{finger, PointerPhase::Up, s_fingers.at(finger)});
    s_fingers.erase(finger);
    QuickTap(spot);
}

Rect ScreenRectOf(std::string_view pathOrText) {
    return RectTransform::Of(WidgetNamed(pathOrText)).WorldRect();
}

Vector2 MiddleOf(std::string_view pathOrText) {
    return ScreenRectOf(pathOrText).Center();
}

void SavePicture(std::string_view name) {
    const std::string folder = Files::Join(Application::ProgramFolder(), "pictures");
    // Holds the first failure: without the folder no drawing is tried, and the reason thrown is
    // that of the step that failed.
    Result<> saved = Files::CreateFolder(folder);
    if (saved) {
        saved = Drawing::SavePng(Files::Join(folder, fmt::format("{}.png", name)));
    }
    if (!saved) {
        throw std::runtime_error(saved.Reason());
    }
}

} // namespace Fenwyr::Testing
