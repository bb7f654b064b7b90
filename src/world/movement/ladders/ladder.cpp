/*
 * Works out a ladder's axes and nearest points from the nodes at its ends, and finds the entrances
 * that lead to it. Enabled entrances put themselves in one list shared by all ladders, and the
 * static searches look only there, so a disabled entrance cannot be found.
 */
#include "world/movement/ladders/ladder.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/physics/collider.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

// Holds plain pointers and owns none of them; OnEnable and OnDisable must stay paired, or a search
// would reach a dead entrance.
std::vector<LadderEntrance*> s_entrances;

} // namespace

void Ladder::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("bottomTransform", bottomTransform);
    fields.Add("topTransform", topTransform);
    fields.Add("bottomExitTransform", bottomExitTransform);
    fields.Add("topExitTransform", topExitTransform);
    fields.Add("yAngleOffsets", yAngleOffsets);
}

// An end without a node falls back to the ladder's own position. Up needs the two ends to differ.
Vector3 Ladder::PositionOf(const Engine::Node* end) const {
    return end ? end->Position() : GetNode().Position();
}

Vector3 Ladder::Up() const {
    return Math::Normalized(PositionOf(topTransform) - PositionOf(bottomTransform));
}

// For an upright ladder this is level, and Forward then comes out as the world's forward axis. Up
// must not run along that axis, where the cross product is zero.
Vector3 Ladder::Right() const {
    return Math::Normalized(Math::Cross(Up(), Math::kForward));
}

Vector3 Ladder::Forward() const {
    return Math::Normalized(Math::Cross(Right(), Up()));
}

Vector3 Ladder::ForwardWithYAngleOffsets() const {
    return Math::AngleAxis(yAngleOffsets, Math::kUp) * Forward();
}

Vector3 Ladder::RightWithYAngleOffsets() const {
    return Math::AngleAxis(yAngleOffsets, Math::kUp) * Right();
}

Ladder::SegmentPoint Ladder::ClosestPointOnLadderSegment(const Vector3& fromPoint, float forwardOffsets) const {
    const Vector3 bottom = PositionOf(bottomTransform);
    const float along = Math::Dot(fromPoint - bottom, Up());
    // On a ladder 4 m long, a point 4.1 m along is held at 4 and reports 0.1; one 0.3 m below the
    // bottom is held at 0 and reports -0.3. Between the ends the report is 0.
    const float within = Math::Clamp(along, 0.0f, Math::Distance(bottom, PositionOf(topTransform)));
    return {bottom + Up() * within + ForwardWithYAngleOffsets() * forwardOffsets, along - within};
}

void LadderEntrance::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("type", type);
    fields.Add("ladder", ladder);
}

void LadderEntrance::OnCreate() {
    if (!ladder) {
        ladder = FindInParents<Ladder>();
    }
    _trigger = FindComponent<Engine::Collider>();
}

void LadderEntrance::OnEnable() {
    s_entrances.push_back(this);
}

void LadderEntrance::OnDisable() {
    std::erase(s_entrances, this);
}

Engine::Node* LadderEntrance::TipTransform() const {
    if (!ladder || type == LadderEntranceType::Middle) {
        return nullptr;
    }
    return type == LadderEntranceType::Top ? ladder->topTransform : ladder->bottomTransform;
}

float LadderEntrance::DistanceTo(const Bounds& bounds) const {
    // Takes the trigger's point nearest to the box's centre, then measures from there to the box,
    // so the result is 0 once that point lies inside. Without a collider the node's position
    // stands in.
    const Vector3 point = _trigger ? _trigger->ClosestPoint(bounds.center) : GetNode().Position();
    return Math::Distance(point, bounds.ClosestPoint(point));
}

LadderEntrance* LadderEntrance::FindNearest(const Vector3& origin) {
    // Compares node positions, not triggers. Squared distances give the same order without a root.
    const auto nearest = std::ranges::min_element(s_entrances, {}, [&](const LadderEntrance* entrance) {
        return Math::SqrDistance(entrance->GetNode().Position(), origin);
    });
    return nearest == s_entrances.end() ? nullptr : *nearest;
}

LadderEntrance* LadderEntrance::FindTouching(const Bounds& bounds) {
    // With several entrances in touch, the one enabled first wins, not the nearest.
    const auto touched = std::ranges::find_if(
        s_entrances, [&](const LadderEntrance* entrance) { return entrance->DistanceTo(bounds) <= Math::kTinyLength; });
    return touched == s_entrances.end() ? nullptr : *touched;
}

} // namespace Fenwyr
