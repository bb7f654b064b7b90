/*
 * Carries each enlisted body through a step: its node's pose and accelerated velocity go into a
 * solver, and the resulting change is put back on the node and the body. Step works in a fixed
 * order: every mover is prepared and marks the obstacles near it, unmarked obstacles leave,
 * missing proxies are made, the solver runs in substeps, and the results are written back.
 * Contacts are only noted during a step; RaiseContacts hands them to listeners afterwards. Proxies
 * are kept from step to step as long as what they were made from still matches.
 */
#include "engine/physics/simulation/dynamics.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/physics/simulation/space.hpp"

#include <algorithm>

namespace Fenwyr::Engine::Collision {
namespace {

constexpr float kTopSpeed = 500.0f;
constexpr float kTopSpin = 50.0f;

// A NaN or infinite length gives zero, so a broken velocity stops the body instead of reaching the
// solver and spreading to what it touches.
Vector3 Limited(const Vector3& value, float most) {
    return Math::IsFinite(Math::Length(value)) ? Math::ClampLength(value, most) : Math::kZero;
}

/// A collider's one piece, or the box round its many, in a body's space.
Convex SolidPiece(const Shape& shape, const Matrix4& toBody) {
    std::vector<Convex> pieces;
    if (const Convex* single = shape.SinglePiece()) {
        Convex piece = *single;
        Transform(piece, toBody);
        return piece;
    }
    // The region is a unit wider on every side than the shape's bounds, so pieces on the very edge
    // are collected too.
    shape.Collect({shape.GetBounds().center, shape.GetBounds().extents + 1.0f}, pieces);
    std::optional<Bounds> whole;
    for (Convex& piece : pieces) {
        Transform(piece, toBody);
        whole = whole.value_or(BoundsOf(piece));
        whole->Encapsulate(BoundsOf(piece));
    }
    // The box is square to the body's axes, not the world's, and fills any hollow between the
    // pieces.
    return Box{whole.value().center, glm::mat3(1.0f), whole.value().extents};
}

float ThinnestHalf(const Convex& piece) {
    const Vector3 extents = BoundsOf(piece).extents;
    return std::min({extents.x, extents.y, extents.z});
}

} // namespace

// Pieces are worked out anew each step from world poses, so rounding shifts them a little. Corners
// that moved by 0.001 still match and the proxy stays; at 0.002 or more it is made again.
// Identities are compared in order and exactly, so a changed layer or a replaced collider never
// matches.
bool Dynamics::Build::Matches(const Build& other) const {
    const auto isAlike = [](const Convex& piece, const Convex& otherPiece) {
        constexpr float kTolerance = 2e-3f;
        const Bounds bounds = BoundsOf(piece);
        const Bounds otherBounds = BoundsOf(otherPiece);
        return Math::Distance(bounds.Min(), otherBounds.Min()) < kTolerance &&
               Math::Distance(bounds.Max(), otherBounds.Max()) < kTolerance;
    };
    return identities == other.identities && inertia == other.inertia &&
           std::ranges::equal(pieces, other.pieces, isAlike);
}

Dynamics::Dynamics(Space& space) : _space(space) {}

void Dynamics::Enlist(PhysicsBody& body) {
    // Erasing first keeps a body from being listed twice. A body taken on again starts with no
    // proxy and no remembered touches, so its next contacts count as new.
    std::erase_if(_movers, [&body](const Mover& mover) { return mover.body == &body; });
    if (body.IsActiveAndEnabled() && !body.IsKinematic()) {
        _movers.push_back({&body});
    }
}

void Dynamics::Step(float seconds) {
    const bool haveRulesChanged = std::exchange(_rulesRevision, _space.RulesRevision()) != _space.RulesRevision();
    for (auto& [revision, obstacle] : _obstacles) {
        obstacle.isNeeded = false;
    }
    for (Mover& mover : _movers) {
        if (haveRulesChanged) {
            // The solver asks its pair filter just once for two proxies, so changed rules are
            // heard only by new ones. Renewing the movers is enough, since a pair that matters has
            // a mover in it.
            mover.proxy.reset();
        }
        Prepare(mover, seconds);
    }
    // Proxies of colliders that are gone must leave before any newcomer is matched against them.
    std::erase_if(_obstacles, [](const auto& entry) { return !entry.second.isNeeded; });
    if (_movers.empty()) {
        return;
    }
    AddMissingProxies();

    _touches.clear();
    const int substeps = SubstepsNeeded(seconds);
    for (int substep = 0; substep < substeps; ++substep) {
        _solver->Step(seconds / static_cast<float>(substeps), _touches);
    }
    for (Mover& mover : _movers) {
        Finish(mover, seconds);
    }
    NoteContacts();
}

void Dynamics::RaiseContacts() {
    for (const Notice& notice : _notices) {
        // Checked right before each call, because an earlier listener may have destroyed or
        // disabled either side.
        if (notice.body && notice.body->IsActiveAndEnabled() && notice.other && notice.other->IsActiveAndEnabled()) {
            (notice.isNew ? notice.body->onContactEnter : notice.body->onContactStay).Raise(notice.contact);
        }
    }
    _notices.clear();
}

// One pair of colliders that can meet is enough for the whole proxies to collide.
bool Dynamics::MayCollide(const Solver::Proxy& first, const Solver::Proxy& second) const {
    return std::ranges::any_of(first.colliders, [&](const Collider* collider) {
        const auto canMeet = [&](const Collider* other) { return _space.CanMeet(*collider, *other); };
        return std::ranges::any_of(second.colliders, canMeet);
    });
}

// A body that fails this still stands in the way of others: RequireObstacles takes its colliders
// as obstacles, like those with no body at all.
bool Dynamics::IsSimulated(const PhysicsBody* body) const {
    const auto isController = [](const Collider* collider) { return typeid(*collider) == typeid(CharacterController); };
    if (!body || body->IsKinematic() || std::ranges::any_of(body->Colliders(), isController)) {
        return false;
    }
    const Inertia inertia = InertiaOf(*body);
    return (inertia.linearFreedom != Math::kZero || inertia.angularFreedom != Math::kZero) &&
           IsInWorld(body->GetNode().Position());
}

Inertia Dynamics::InertiaOf(const PhysicsBody& body) const {
    const auto freedom = [&body](RigidbodyConstraints frozen) {
        return HasFlag(body.constraints, frozen) ? 0.0f : 1.0f;
    };
    using enum RigidbodyConstraints;
    const Vector3 linear(freedom(FreezePositionX), freedom(FreezePositionY), freedom(FreezePositionZ));
    const Vector3 angular(freedom(FreezeRotationX), freedom(FreezeRotationY), freedom(FreezeRotationZ));
    return {body.UsableMass(), _space.Confine(linear), _space.IsFlat() ? angular * Math::kForward : angular};
}

Motion Dynamics::Accelerate(PhysicsBody& body, const Inertia& inertia, float seconds) const {
    const Vector3 acceleration = _space.settings.gravity * body.GravityShare() + body._force / inertia.mass;
    // Dividing by the drag term can't turn a velocity round, however large the drag. Speed 10 with
    // drag 100 over 0.02 s becomes 10 / 3, where multiplying by 1 - 2 would give -10.
    const Vector3 velocity = (body.velocity + acceleration * seconds) / (1.0f + std::max(body.drag, 0.0f) * seconds);
    const Vector3 spin = body.angularVelocity / (1.0f + std::max(body.angularDrag, 0.0f) * seconds);
    const Node& node = body.GetNode();
    const Vector3 right = node.Right();
    // Only the turn within the plane is kept, read from where the node's right axis points. Finish
    // applies just the change of this angle, so the rest of the node's rotation survives.
    const Quaternion rotation = _space.IsFlat() ? glm::angleAxis(std::atan2(right.y, right.x), Math::kForward)
                                                : Math::Normalized(node.Rotation());
    return {_space.Confine(node.Position()), rotation, Limited(velocity, kTopSpeed) * inertia.linearFreedom,
            Limited(spin, kTopSpin) * inertia.angularFreedom};
}

void Dynamics::Describe(const PhysicsBody& body, const Motion& motion, Build& build) {
    const Quaternion unturn = Math::Inverse(motion.rotation);
    // This is the inverse of the body's pose without its scale. For an unturned body at (5, 0, 0),
    // a piece at (6, 0, 0) lands at (1, 0, 0).
    const Matrix4 toBody = Math::Compose(unturn * -motion.position, unturn, Math::kOne);
    for (Collider* collider : body.Colliders()) {
        const Space::Entry* entry = collider->IsTrigger() ? nullptr : _space.EntryOf(*collider);
        if (entry && !entry->shape.IsEmpty()) {
            build.colliders.push_back(collider);
            build.identities.emplace_back(entry->serial, collider->GetNode().Layer());
            build.pieces.push_back(SolidPiece(entry->shape, toBody));
        }
    }
}

void Dynamics::Prepare(Mover& mover, float seconds) {
    PhysicsBody& body = *mover.body;
    _presentBuild.colliders.clear();
    _presentBuild.identities.clear();
    _presentBuild.pieces.clear();
    _presentBuild.inertia = InertiaOf(body);
    if (IsSimulated(&body)) {
        mover.start = Accelerate(body, _presentBuild.inertia, seconds);
        Describe(body, mover.start, _presentBuild);
    } else {
        // With an empty motion and no pieces, Finish leaves the position alone and writes back
        // zero velocity.
        mover.start = {};
    }
    // Forces last for one step, and are dropped even when the body isn't simulated, so they can't
    // pile up.
    body._force = Math::kZero;
    // A body that has stopped being simulated has an empty build here, which is how it loses its
    // proxy.
    if (!mover.build.Matches(_presentBuild)) {
        mover.proxy.reset();
        mover.build = _presentBuild;
    }
    RequireObstacles(mover, seconds);
}

void Dynamics::RequireObstacles(const Mover& mover, float seconds) {
    // The room allows for turning, and for being knocked further than its own speed would carry it.
    constexpr float kRoom = 0.5f;
    // At speed 10 and 0.02 s the bounds grow by 0.2 + 0.5 = 0.7 on each side.
    const float travel = Math::Length(mover.start.velocity) * seconds + kRoom;
    for (const Collider* collider : mover.build.colliders) {
        const Bounds bounds = _space.EntryOf(*collider)->shape.GetBounds();
        const Space::Filter solids{_space.LayersMeeting(collider->GetNode().Layer()), 0};
        for (const Space::Entry* entry : _space.FindIn({bounds.center, bounds.extents + travel}, solids)) {
            // Simulated bodies have body proxies of their own; adding them as obstacles too would
            // put them in the world twice.
            if (!IsSimulated(entry->collider->AttachedBody())) {
                // An obstacle already known under this revision keeps its proxy and is merely
                // marked again.
                Obstacle& obstacle = _obstacles[entry->revision];
                obstacle.collider = entry->collider;
                obstacle.isNeeded = true;
            }
        }
    }
}

void Dynamics::AddMissingProxies() {
    if (!_solver) {
        Solver::PairFilter filter = std::bind_front(&Dynamics::MayCollide, this);
        _solver = _space.IsFlat() ? MakeBox2DSolver(std::move(filter)) : MakeBulletSolver(std::move(filter));
    }
    for (auto& [revision, obstacle] : _obstacles) {
        if (!obstacle.proxy) {
            obstacle.proxy = _solver->AddObstacle({obstacle.collider}, _space.EntryOf(*obstacle.collider)->shape);
        }
    }
    for (Mover& mover : _movers) {
        if (mover.proxy) {
            // The node's pose and the body's velocity overrule what the solver held, so changes
            // made between steps take effect.
            mover.proxy->Write(mover.start);
        } else if (!mover.build.pieces.empty()) {
            mover.proxy = _solver->AddBody(mover.build.colliders, mover.build.pieces, mover.build.inertia, mover.start);
        }
    }
}

int Dynamics::SubstepsNeeded(float seconds) const {
    // Box2D sweeps fast bodies by itself. In Bullet one that moves further than its own half passes through walls.
    constexpr float kMostSubsteps = 16.0f;
    if (_space.IsFlat()) {
        return 1;
    }
    float needed = 1.0f;
    for (const Mover& mover : _movers) {
        for (const Convex& piece : mover.build.pieces) {
            const float travel = Math::Length(mover.start.velocity) * seconds;
            // A body at speed 50 travels 1 in 0.02 s; if its thinnest half is 0.25, it needs 4
            // substeps. The floor on the half keeps a flat piece from dividing by zero.
            needed = std::max(needed, travel / std::max(ThinnestHalf(piece), Math::kTinyLength));
        }
    }
    // Capped before the conversion, so that a huge quotient can't overflow the int.
    return Math::CeilToInt(std::min(needed, kMostSubsteps));
}

void Dynamics::Finish(Mover& mover, float seconds) {
    const Motion& start = mover.start;
    Motion end = start;
    if (mover.proxy) {
        end = mover.proxy->Read();
    } else {
        // Without a proxy nothing can be hit, so the body simply coasts along its starting
        // velocity and spin.
        const float degrees = Math::Length(start.angularVelocity) * seconds * Math::kRadiansToDegrees;
        end.position += start.velocity * seconds;
        end.rotation = Math::AngleAxis(degrees, start.angularVelocity) * start.rotation;
    }
    const Inertia& inertia = mover.build.inertia;
    PhysicsBody& body = *mover.body;
    // Frozen axes are masked again, so nothing the solver reports along them reaches the body.
    body.velocity = end.velocity * inertia.linearFreedom;
    body.angularVelocity = end.angularVelocity * inertia.angularFreedom;

    // Applying the change, not the result, leaves a 2D node its depth and its flip.
    Node& node = body.GetNode();
    node.SetPosition(node.Position() + (end.position - start.position) * inertia.linearFreedom);
    if (inertia.angularFreedom != Math::kZero && end.rotation != start.rotation) {
        node.SetRotation(Math::Normalized(end.rotation * Math::Inverse(start.rotation) * node.Rotation()));
    }
}

void Dynamics::NoteContacts() {
    for (Mover& mover : _movers) {
        PhysicsBody& body = *mover.body;
        if (!body.onContactEnter.HasListeners() && !body.onContactStay.HasListeners()) {
            continue;
        }
        // Notices of earlier movers, or of steps not yet raised, lie before this index and must
        // not be merged with this body's.
        const std::size_t firstNotice = _notices.size();
        for (const Solver::Touch& touch : _touches) {
            const bool isFirst = touch.first == mover.proxy.get();
            if (!isFirst && touch.second != mover.proxy.get()) {
                continue;
            }
            Collider* other = (isFirst ? touch.second : touch.first)->colliders.front();
            // The solver's normal and impulse point at the first proxy; flipping them for the
            // second makes them point at the body that is told.
            const float sense = isFirst ? 1.0f : -1.0f;
            const auto isAboutOther = [other](const Notice& notice) { return notice.contact.collider == other; };
            auto notice = std::find_if(_notices.begin() + firstNotice, _notices.end(), isAboutOther);
            if (notice == _notices.end()) {
                // Serials are compared rather than pointers, since a new collider could take the
                // address of one that is gone.
                const bool isNew = std::ranges::count(mover.touched, _space.SerialOf(*other)) == 0;
                notice = _notices.insert(notice, {&body, other, {other, touch.point, touch.normal * sense}, isNew});
            }
            // Touches with the same collider become one contact: point and normal come from the
            // first, and impulses add up over points and substeps, so 3 and 2 along one normal
            // give 5.
            notice->contact.impulse += touch.impulse * sense;
        }
        // Replaced, not added to, so a collider that parts and comes back is new again.
        mover.touched.clear();
        for (const Notice& notice : std::span(_notices).subspan(firstNotice)) {
            mover.touched.push_back(_space.SerialOf(*notice.other));
        }
    }
}

} // namespace Fenwyr::Engine::Collision
