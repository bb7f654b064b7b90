#pragma once

#include "engine/physics/shapes/shape.hpp"

#include <functional>
#include <span>

namespace Fenwyr::Engine {
class Collider;
}

namespace Fenwyr::Engine::Collision {

/// Where a body is and how it moves.
struct Motion {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;
};

/// How a body answers a push.
struct Inertia {
    float mass = 1.0f;
    /// For each world axis, 1 when free and 0 when frozen.
    Vector3 linearFreedom = Math::kOne;
    Vector3 angularFreedom = Math::kOne;

    bool operator==(const Inertia&) const = default;
};

/// A physics library's world, which keeps bodies out of each other and out of obstacles. It knows no forces.
class Solver {
public:
    /// An obstacle or body, which is in the world for as long as this lives.
    class Proxy {
    public:
        /// What it stands for; never empty.
        std::vector<Collider*> colliders;

        virtual ~Proxy() = default;
    };

    class BodyProxy : public Proxy {
    public:
        virtual void Write(const Motion& motion) = 0;
        virtual Motion Read() const = 0;
    };

    /// Two proxies that touched in a step; the normal and the impulse point at the first.
    struct Touch {
        const Proxy* first;
        const Proxy* second;
        Vector3 point;
        Vector3 normal;
        Vector3 impulse;
    };

    /// Asked once, when two proxies first come near each other.
    using PairFilter = std::function<bool(const Proxy&, const Proxy&)>;

    virtual ~Solver() = default;

    virtual std::unique_ptr<Proxy> AddObstacle(std::vector<Collider*> colliders, const Shape& shape) = 0;
    /// The pieces are boxes and capsules in the body's space, whose origin is the centre of mass.
    virtual std::unique_ptr<BodyProxy> AddBody(std::vector<Collider*> colliders, std::span<const Convex> pieces,
                                               const Inertia& inertia, const Motion& motion) = 0;
    virtual void Step(float seconds, std::vector<Touch>& touches) = 0;
};

std::unique_ptr<Solver> MakeBulletSolver(Solver::PairFilter filter);
std::unique_ptr<Solver> MakeBox2DSolver(Solver::PairFilter filter);

} // namespace Fenwyr::Engine::Collision
