/*
 * Runs the Solver interface on a Box2D world, flat in the x-y plane and without gravity. Bodies
 * and obstacles alike are a Box2DProxy that owns one b2Body, whose user data points back to the
 * proxy; through it the solver finds the proxies again for the pair filter and for touches. The
 * caller writes motions, calls Step and reads motions back, while touches arrive through PostSolve
 * during the step. Proxies have to be destroyed before the solver whose world holds their bodies.
 */
#include "engine/physics/simulation/solver.hpp"

#include <box2d/box2d.h>

#include <algorithm>

namespace Fenwyr::Engine::Collision {
namespace {

/// Box2D stops the program at a shape without area.
constexpr float kLeastSize = 0.01f;

b2Vec2 ToBox2D(const Vector3& value) {
    return {value.x, value.y};
}

Vector3 FromBox2D(const b2Vec2& value) {
    return {value.x, value.y, 0.0f};
}

float AngleOf(const Vector3& direction) {
    return std::atan2(direction.y, direction.x);
}

/// An obstacle is a body without mass.
class Box2DProxy final : public Solver::BodyProxy {
public:
    Box2DProxy(b2World& world, std::vector<Collider*> owners, std::span<const Convex> pieces, const Inertia& inertia,
               const Motion& motion) {
        colliders = std::move(owners);
        b2BodyDef definition;
        definition.type = inertia.mass > 0.0f ? b2_dynamicBody : b2_staticBody;
        definition.fixedRotation = inertia.angularFreedom.z == 0.0f;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(static_cast<Solver::Proxy*>(this));
        _body = world.CreateBody(&definition);
        Write(motion);

        // Squared distance from the body's origin to the farthest corner of the pieces' bounds.
        // For one centred box with half sizes of 0.5 it is 0.5, and the moment below becomes mass
        // / 6, that of a unit square.
        float sqrReach = kLeastSize;
        for (const Convex& piece : pieces) {
            AddPiece(piece);
            const Bounds bounds = BoundsOf(piece);
            sqrReach = std::max(sqrReach, Math::SqrLength(Math::XY(glm::abs(bounds.center) + bounds.extents)));
        }
        // It turns like the square that holds it.
        const b2MassData mass{inertia.mass, b2Vec2_zero, inertia.mass * sqrReach / 3.0f};
        // Fixtures of zero density leave this mass alone, and Box2D ignores the call for a static
        // body.
        _body->SetMassData(&mass);
    }

    ~Box2DProxy() override { _body->GetWorld()->DestroyBody(_body); }

    void Write(const Motion& motion) override {
        _body->SetTransform(ToBox2D(motion.position), AngleOf(motion.rotation * Math::kRight));
        _body->SetLinearVelocity(ToBox2D(motion.velocity));
        _body->SetAngularVelocity(motion.angularVelocity.z);
    }

    Motion Read() const override {
        return {FromBox2D(_body->GetPosition()), glm::angleAxis(_body->GetAngle(), Math::kForward),
                FromBox2D(_body->GetLinearVelocity()), Math::kForward * _body->GetAngularVelocity()};
    }

private:
    // A capsule becomes a circle at either end and a box between: from (0, 0) to (0, 2) with
    // radius 0.5, the box is centred on (0, 1), has half sizes 1 and 0.5 and is turned by 90
    // degrees. One no longer than kLeastSize stays a single circle. std::get throws for other
    // kinds of piece.
    void AddPiece(const Convex& piece) {
        if (const auto* box = std::get_if<Box>(&piece)) {
            AddBox(box->center, Math::XY(box->halfSize), AngleOf(box->axes[0]));
            return;
        }
        const auto& capsule = std::get<Capsule>(piece);
        const Vector3 span = capsule.b - capsule.a;
        AddCircle(capsule.a, capsule.radius);
        if (Math::Length(span) > kLeastSize) {
            AddCircle(capsule.b, capsule.radius);
            AddBox(capsule.a + span * 0.5f, {0.5f * Math::Length(span), capsule.radius}, AngleOf(span));
        }
    }

    void AddBox(const Vector3& center, const Vector2& halfSize, float radians) {
        // Box2D puts a skin round every polygon.
        const Vector2 core = glm::max(halfSize - b2_polygonRadius, kLeastSize);
        b2PolygonShape shape;
        shape.SetAsBox(core.x, core.y, ToBox2D(center), radians);
        _body->CreateFixture(&shape, 0.0f);
    }

    void AddCircle(const Vector3& center, float radius) {
        b2CircleShape shape;
        shape.m_p = ToBox2D(center);
        shape.m_radius = std::max(radius, kLeastSize);
        _body->CreateFixture(&shape, 0.0f);
    }

    b2Body* _body = nullptr;
};

const Solver::Proxy* ProxyOf(b2Fixture* fixture) {
    return reinterpret_cast<const Solver::Proxy*>(fixture->GetBody()->GetUserData().pointer);
}

class Box2DSolver final : public Solver, private b2ContactFilter, private b2ContactListener {
public:
    explicit Box2DSolver(PairFilter filter) : _filter(std::move(filter)) {
        // A sleeping body is left out of the solve, so its contacts would bring no PostSolve and
        // no touch.
        _world.SetAllowSleeping(false);
        _world.SetContactFilter(this);
        _world.SetContactListener(this);
    }

    std::unique_ptr<Proxy> AddObstacle(std::vector<Collider*> colliders, const Shape& shape) override {
        std::vector<Convex> pieces;
        shape.Collect({shape.GetBounds().center, shape.GetBounds().extents + 1.0f}, pieces);
        return AddBody(std::move(colliders), pieces, Inertia{0.0f}, Motion{});
    }

    std::unique_ptr<BodyProxy> AddBody(std::vector<Collider*> colliders, std::span<const Convex> pieces,
                                       const Inertia& inertia, const Motion& motion) override {
        return std::make_unique<Box2DProxy>(_world, std::move(colliders), pieces, inertia, motion);
    }

    void Step(float seconds, std::vector<Touch>& touches) override {
        constexpr int kVelocityRounds = 8;
        constexpr int kPositionRounds = 3;
        // PostSolve appends here while the world steps, so this must be set first; entries already
        // in the vector stay.
        _touches = &touches;
        _world.Step(seconds, kVelocityRounds, kPositionRounds);
    }

private:
    // Box2D asks when a contact is about to be made, not on every step, and has by then ruled out
    // pairs without a dynamic body.
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        return _filter(*ProxyOf(first), *ProxyOf(second));
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulses) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to B, so B is named first: the normal leads out of
        // the second proxy into the first, and the impulse is what the first received. Two points
        // with impulses 2 and 3 add up to 5 along it; friction is left out.
        Touch touch{ProxyOf(contact->GetFixtureB()), ProxyOf(contact->GetFixtureA()), FromBox2D(manifold.points[0]),
                    FromBox2D(manifold.normal)};
        for (int index = 0; index < impulses->count; ++index) {
            touch.impulse += touch.normal * impulses->normalImpulses[index];
        }
        _touches->push_back(touch);
    }

    PairFilter _filter;
    b2World _world{b2Vec2(0.0f, 0.0f)};
    std::vector<Touch>* _touches = nullptr;
};

} // namespace

std::unique_ptr<Solver> MakeBox2DSolver(Solver::PairFilter filter) {
    return std::make_unique<Box2DSolver>(std::move(filter));
}

} // namespace Fenwyr::Engine::Collision
