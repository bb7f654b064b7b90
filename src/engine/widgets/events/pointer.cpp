#include "engine/widgets/events/pointer.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/events/selection.hpp"
#include "engine/widgets/events/tracked_pointer.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace Fenwyr::Engine::Pointer {

namespace {

std::map<int, TrackedPointer> s_pointers;

struct HeldOff {
    Rect box;
    Ref<const Node> leaving;
    /// The canvas that drew what left, and its sorting order: presses on what is drawn over it are for what they land
    /// on.
    Ref<const Canvas> canvas;
    int sortingOrder = 0;
    std::int64_t frame = 0;
    float time = 0.0f;
};
std::vector<HeldOff> s_heldOff;
bool s_isSending = false;

bool IsHeldOff(const HeldOff& held) {
    // What is back, or gone with its screen, holds nothing off.
    const bool isBackOrGone = !held.leaving || held.leaving->IsActive();
    return !isBackOrGone &&
           (Time::FrameNumber() <= held.frame + 1 || Time::UnscaledTime() - held.time <= kHeldOffSeconds);
}

/// The node and those above it, the root first.
std::vector<const Node*> LineageOf(const Node& node) {
    std::vector<const Node*> lineage;
    for (const Node* above = &node; above; above = above->Parent()) {
        lineage.push_back(above);
    }
    std::ranges::reverse(lineage);
    return lineage;
}

/// Whether a canvas draws the node after the other one, which is later in its tree: below it, or in a later branch.
bool IsDrawnAfter(const Node& node, const Node& other) {
    const std::vector<const Node*> nodeLine = LineageOf(node);
    const std::vector<const Node*> otherLine = LineageOf(other);
    const auto [nodeFork, otherFork] = std::ranges::mismatch(nodeLine, otherLine);
    if (otherFork == otherLine.end()) {
        return nodeFork != nodeLine.end();
    }
    return nodeFork != nodeLine.end() && (*nodeFork)->SiblingIndex() > (*otherFork)->SiblingIndex();
}

/// Whether what the press lands on is drawn over what left, and so was seen there all along.
bool IsDrawnOver(const WidgetHit& front, const HeldOff& held) {
    if (front.sortingOrder != held.sortingOrder) {
        return front.sortingOrder > held.sortingOrder;
    }
    return front.canvas == held.canvas.Get() && held.leaving && IsDrawnAfter(*front.node, *held.leaving);
}

void ForgetEndedHolds() {
    std::erase_if(s_heldOff, [](const HeldOff& held) { return !IsHeldOff(held); });
}

bool IsHeldOff(Vector2 point) {
    ForgetEndedHolds();
    if (std::ranges::none_of(s_heldOff, [&](const HeldOff& held) { return held.box.Contains(point); })) {
        return false;
    }
    const std::vector<WidgetHit> hits = Canvas::Raycast(point);
    const WidgetHit* front =
        hits.empty() || hits.front().canvas->Mode() != CanvasMode::Screen ? nullptr : &hits.front();
    return std::ranges::any_of(s_heldOff, [&](const HeldOff& held) {
        return held.box.Contains(point) && !(front && IsDrawnOver(*front, held));
    });
}

bool IsMouseAway() {
    return Input::IsPointerLocked() || Input::LastUsedDevice() == InputDevice::Touch;
}

void Apply(const PointerAction& action) {
    TrackedPointer& pointer = s_pointers.try_emplace(action.pointerId, action.pointerId).first->second;
    const bool isMouse = action.pointerId == kMousePointerId;
    pointer.MoveTo(action.position, !isMouse || !Input::IsPointerLocked());
    if (action.phase == PointerPhase::Down) {
        pointer.Press(action.button, IsHeldOff(action.position));
    } else if (action.phase != PointerPhase::Move) {
        pointer.Release(action.button, action.phase == PointerPhase::Cancel);
    }
}

void ForgetLiftedFingers() {
    for (auto entry = s_pointers.begin(); entry != s_pointers.end();) {
        auto& [id, pointer] = *entry;
        if (id == kMousePointerId || pointer.IsPressed()) {
            ++entry;
            continue;
        }
        pointer.MoveTo(pointer.Position(), false);
        // What a tap between two frames went down on still counts in the frame after, when it is seen to let go.
        entry = pointer.PressedWidget() ? std::next(entry) : s_pointers.erase(entry);
    }
}

} // namespace

bool IsOverWidget() {
    return std::ranges::any_of(s_pointers, [](const auto& entry) { return entry.second.IsOverWidget(); });
}

bool IsOverWidget(int pointerId) {
    const auto found = s_pointers.find(pointerId);
    return found != s_pointers.end() && found->second.IsOverWidget();
}

std::optional<Ref<Node>> PressedWidget(int pointerId) {
    const auto found = s_pointers.find(pointerId);
    return found == s_pointers.end() ? std::nullopt : found->second.PressedWidget();
}

void HoldOffPressesIn(const Rect& box, const Node& leaving) {
    const RectTransform* rect = leaving.FindComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    // Where nothing is pressed for a long while, as in play by keys or a gamepad, the holds that ended go here.
    ForgetEndedHolds();
    s_heldOff.push_back({.box = box,
                         .leaving = Ref<const Node>(&leaving),
                         .canvas = Ref<const Canvas>(canvas),
                         .sortingOrder = canvas ? canvas->SortingOrder() : 0,
                         .frame = Time::FrameNumber(),
                         .time = Time::UnscaledTime()});
}

void LetPressesIn(const Rect& box) {
    std::erase_if(s_heldOff, [&](const HeldOff& held) { return held.box.Overlaps(box); });
}

bool IsSendingEvents() {
    return s_isSending;
}

void Dispatch() {
    s_isSending = true;
    ForgetLiftedFingers();
    // Widgets come and go under a pointer that stands still.
    for (auto& [id, pointer] : s_pointers) {
        pointer.MoveTo(pointer.Position(), id == kMousePointerId ? !IsMouseAway() : pointer.IsPressed());
    }
    for (const PointerAction& action : Input::PointerActions()) {
        Apply(action);
    }
    if (const auto mouse = s_pointers.find(kMousePointerId); mouse != s_pointers.end()) {
        mouse->second.TurnWheel(Input::WheelDelta());
    }
    Selection::Dispatch();
    s_isSending = false;
}

} // namespace Fenwyr::Engine::Pointer
