#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr {

namespace Engine {
class Collider;
} // namespace Engine

FENWYR_ENUM(LadderEntranceType, std::uint8_t, Bottom, Top, Middle);

/// A stretch that characters climb, with a place to step off at each end. All its geometry is in world space.
class Ladder final : public Engine::Component {
public:
    /// A point of the stretch.
    struct SegmentPoint {
        Vector3 point;
        /// How far the point asked about lies above the top or, negative, below the bottom.
        float onSegmentState = 0.0f;
    };

    /// Where the feet are at each end. A climber steps off after passing an end by 5 cm, so both need that much room.
    Engine::Ref<Engine::Node> bottomTransform;
    Engine::Ref<Engine::Node> topTransform;
    Engine::Ref<Engine::Node> bottomExitTransform;
    Engine::Ref<Engine::Node> topExitTransform;
    /// The side that is climbed, in degrees from the world's forward axis. The node's own rotation does not count.
    float yAngleOffsets = 0.0f;

    void Describe(Engine::Fields& fields) override;

    Vector3 Up() const;
    Vector3 Right() const;
    Vector3 Forward() const;
    /// Points from the rungs to the climber.
    Vector3 ForwardWithYAngleOffsets() const;
    Vector3 RightWithYAngleOffsets() const;
    /// The offset moves the answer away from the rungs.
    SegmentPoint ClosestPointOnLadderSegment(const Vector3& fromPoint, float forwardOffsets) const;

private:
    Vector3 PositionOf(const Engine::Node* end) const;
};

/// Where characters get on a ladder: the trigger collider on this node.
class LadderEntrance final : public Engine::Component {
public:
    /// Left empty, the one on this node or above it.
    Engine::Ref<Ladder> ladder;
    LadderEntranceType type = LadderEntranceType::Bottom;

    void Describe(Engine::Fields& fields) override;

    /// The end of the ladder that it leads to; null for the middle.
    Engine::Node* TipTransform() const;
    /// Between a box and the trigger; 0 when they touch.
    float DistanceTo(const Bounds& bounds) const;

    /// Null when there is no entrance at all.
    static LadderEntrance* FindNearest(const Vector3& origin);
    /// An entrance whose trigger the box touches, or null.
    static LadderEntrance* FindTouching(const Bounds& bounds);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Collider> _trigger;
};

} // namespace Fenwyr
