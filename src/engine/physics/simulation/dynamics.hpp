#pragma once

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/simulation/solver.hpp"

#include <map>

namespace Fenwyr::Engine::Collision {

/// Moves the dynamic bodies of one space.
///
/// The solver gets only those bodies and, step by step, the colliders that they could reach; a world in which
/// everything is kinematic never wakes it.
class Dynamics {
public:
    explicit Dynamics(Space& space);

    /// Takes a body on or lets it go, by whether it is enabled and not kinematic.
    void Enlist(PhysicsBody& body);
    void Step(float seconds);
    void RaiseContacts();

private:
    /// What a body's proxy was made from.
    struct Build {
        std::vector<Collider*> colliders;
        /// The colliders' serials and layers.
        std::vector<std::pair<std::uint64_t, int>> identities;
        std::vector<Convex> pieces;
        Inertia inertia;

        bool Matches(const Build& other) const;
    };

    struct Mover {
        PhysicsBody* body = nullptr;
        Build build;
        /// Null while it has nothing solid.
        std::unique_ptr<Solver::BodyProxy> proxy;
        Motion start;
        /// The serials of the colliders that it touched in the last step.
        std::vector<std::uint64_t> touched;
    };

    struct Obstacle {
        Collider* collider = nullptr;
        std::unique_ptr<Solver::Proxy> proxy;
        bool isNeeded = false;
    };

    struct Notice {
        Ref<PhysicsBody> body;
        Ref<Collider> other;
        Contact contact;
        bool isNew = false;
    };

    bool MayCollide(const Solver::Proxy& first, const Solver::Proxy& second) const;
    bool IsSimulated(const PhysicsBody* body) const;
    Inertia InertiaOf(const PhysicsBody& body) const;
    Motion Accelerate(PhysicsBody& body, const Inertia& inertia, float seconds) const;
    void Describe(const PhysicsBody& body, const Motion& motion, Build& build);
    /// Drops the body's proxy if it is out of date, and notes which obstacles it needs.
    void Prepare(Mover& mover, float seconds);
    void RequireObstacles(const Mover& mover, float seconds);
    void AddMissingProxies();
    int SubstepsNeeded(float seconds) const;
    void Finish(Mover& mover, float seconds);
    void NoteContacts();

    Space& _space;
    std::unique_ptr<Solver> _solver;
    std::vector<Mover> _movers;
    /// By the revision of the collider's entry, so one that moves is replaced.
    std::map<std::uint64_t, Obstacle> _obstacles;
    std::uint64_t _rulesRevision = 0;
    Build _presentBuild;
    std::vector<Solver::Touch> _touches;
    std::vector<Notice> _notices;
};

} // namespace Fenwyr::Engine::Collision
