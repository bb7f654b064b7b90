/*
 * Carries an upright capsule through the 3D world and remembers what it came to stand on. `Move`
 * gathers the solid pieces within reach, lets the mover work out the slide, shifts the node and
 * then tells the listeners what was touched. A capsule that is merely pressed down again where it
 * already rests skips that search. `SimpleMove` adds falling on top of `Move`, while `Teleport`
 * and disabling wipe the state that both rely on.
 */
#include "engine/physics/character_controller.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/simulation/capsule_mover.hpp"
#include "engine/physics/simulation/space.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

using Collision::Capsule;
using Collision::CapsuleMover;
using Collision::Space;

/// The pieces that one move can meet, and the entry that each came from.
struct Surroundings {
    // Runs in step with `owners`: the piece at an index came from the entry at the same index,
    // which is how a touch finds its collider.
    std::vector<Collision::Convex> pieces;
    std::vector<const Space::Entry*> owners;

    void Gather(const CharacterController& controller, const Bounds& region) {
        Space& space = controller.GetSpace();
        const Node& node = controller.GetNode();
        pieces.clear();
        owners.clear();
        // The zero is the mask for triggers, which keeps them from stopping the capsule.
        for (const Space::Entry* entry : space.FindIn(region, {space.LayersMeeting(node.Layer()), 0})) {
            if (!entry->collider->GetNode().IsChildOf(node) && !controller.IsIgnoring(*entry->collider)) {
                entry->shape.Collect(region, pieces);
                // An entry may add several pieces or none. With 2 pieces held and 3 more from this
                // entry, `owners` grows from 2 to 5 and the new places name it.
                owners.resize(pieces.size(), entry);
            }
        }
    }
};

} // namespace

void CharacterController::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields.Add("center", _center);
    fields.Add("radius", _radius);
    fields.Add("height", _height);
    fields.Add("slopeLimit", slopeLimit);
    fields.Add("stepOffset", stepOffset);
}

Collision::Shape CharacterController::MakeShape() const {
    return Collision::Shape(WorldCapsule());
}

float CharacterController::ScaledRadius() const {
    const Vector3 scale = glm::abs(GetNode().WorldScale());
    return std::abs(_radius) * std::max(scale.x, scale.z);
}

void CharacterController::Move(const Vector3& motion) {
    static Surroundings s_surroundings;
    static CapsuleMover s_mover;

    if (!IsActiveAndEnabled()) {
        return;
    }
    const Capsule capsule = WorldCapsule();
    // With no sideways or upward motion and nothing changed underfoot, the remembered contact is
    // raised again and `_isGrounded` keeps its value.
    if (motion.x == 0.0f && motion.z == 0.0f && motion.y <= 0.0f && IsStillResting(capsule)) {
        onHit.Raise({_rest.point, _rest.normal, _rest.ground, &_rest.ground->GetNode()});
        return;
    }
    constexpr float kSteepestLimit = 89.0f;
    // Short of 90 degrees the cosine stays above zero, so a sheer wall does not pass for ground.
    const float slope = Math::Clamp(slopeLimit, 0.0f, kSteepestLimit) * Math::kDegreesToRadians;
    const CapsuleMover::Limits limits{std::cos(slope) - Math::kTinyLength, std::max(stepOffset, 0.0f)};
    const Bounds reach = CapsuleMover::Reach(capsule, motion, limits);
    if (!Collision::IsInWorld(reach)) {
        return;
    }
    s_surroundings.Gather(*this, reach);
    const CapsuleMover::Progress progress = s_mover.Move(capsule, motion, limits, s_surroundings.pieces);
    GetNode().SetPosition(GetNode().Position() + progress.offset);
    _isGrounded = progress.isGrounded;

    const std::span<const CapsuleMover::Touch> touches = s_mover.Touches();
    if (progress.hasLanded) {
        const Space::Entry& ground = *s_surroundings.owners[touches.back().piece];
        // The capsule is built anew because the node has just moved; the one from the start of the
        // move could fail the comparison in `IsStillResting`.
        _rest = {WorldCapsule(), ground.collider, ground.revision, touches.back().point, touches.back().normal};
    } else {
        _rest.ground = nullptr;
    }
    if (!onHit.HasListeners()) {
        return;
    }
    // A listener may move another controller, which reuses the buffers.
    std::array<ControllerHit, 8> hits;
    // Of 10 touches the last 8 are kept, so that the ground, which comes last, is not dropped.
    const std::size_t count = std::min(touches.size(), hits.size());
    std::ranges::transform(touches.last(count), hits.begin(), [](const CapsuleMover::Touch& touch) {
        Collider* collider = s_surroundings.owners[touch.piece]->collider;
        return ControllerHit{touch.point, touch.normal, collider, &collider->GetNode()};
    });
    for (const ControllerHit& hit : std::span(hits).first(count)) {
        onHit.Raise(hit);
    }
}

void CharacterController::SimpleMove(const Vector3& speed) {
    const float deltaTime = Time::DeltaTime();
    // Positive means downward. With a gravity of -10 and frames of 0.02, it is 0.2 on the ground
    // and 0.4 after one frame in the air.
    _fallSpeed = (_isGrounded ? 0.0f : _fallSpeed) - Physics::Settings().gravity.y * deltaTime;
    // Pressing down as fast as it walks keeps it on the ground down any slope that it could walk up.
    const float press = _isGrounded ? Math::Length(Math::Flattened(speed)) : 0.0f;
    Move(Vector3(speed.x, -_fallSpeed - press, speed.z) * deltaTime);
}

void CharacterController::Teleport(const Vector3& position) {
    GetNode().SetPosition(position);
    _fallSpeed = 0.0f;
    _isGrounded = false;
    _rest.ground = nullptr;
}

void CharacterController::OnDisable() {
    Collider3D::OnDisable();
    // The position stays as it is; this is for clearing the fall speed and the ground.
    Teleport(GetNode().Position());
}

Capsule CharacterController::WorldCapsule() const {
    const float height = _height * std::abs(GetNode().WorldScale().y);
    return Capsule::Around(GetNode().TransformPoint(_center), Math::kUp, ScaledRadius(), height);
}

bool CharacterController::IsStillResting(const Capsule& capsule) const {
    // The capsules must match exactly, so a moved, rescaled or reshaped controller searches again.
    if (!_rest.ground || capsule != _rest.capsule || !GetSpace().CanMeet(*this, *_rest.ground)) {
        return false;
    }
    const Space::Entry* ground = GetSpace().EntryOf(*_rest.ground);
    return ground && ground->revision == _rest.groundRevision;
}

} // namespace Fenwyr::Engine
