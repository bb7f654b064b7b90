/*
 * Runs the Solver interface on a Bullet world in three dimensions, without gravity. An obstacle of
 * many pieces becomes a SurfaceShape that makes triangles on demand, while bodies and single
 * pieces become a SolidShape. A BulletProxy owns the shape and the rigid body and keeps them in
 * the world for as long as it lives, so it must go before the solver. Bullet's user pointer leads
 * from a body back to its proxy, and Step turns the contact manifolds into touches once the world
 * has advanced.
 */
#include "engine/physics/shapes/bullet_math.hpp"
#include "engine/physics/simulation/solver.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Fenwyr::Engine::Collision {
namespace {

// Least half size of a box and least radius of a capsule; Report also counts a gap up to this as
// touching.
constexpr float kLeastSize = 0.005f;
constexpr float kFriction = 0.6f;

/// Hands Bullet the triangles of a shape of many pieces, in world space.
class SurfaceShape final : public btConcaveShape {
public:
    explicit SurfaceShape(Shape shape) : _shape(std::move(shape)) {
        // Bullet takes its "custom" concave type for a distance field; this one it only asks for triangles.
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    }

    // The two vectors are scratch space that keeps its memory between calls, so calls on one shape
    // must not nest or run side by side. The index counts within one call: the same triangle can
    // get another number for another box.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
        _pieces.clear();
        _triangles.clear();
        _shape.Collect(Bounds::FromMinMax(FromBullet(min), FromBullet(max)), _pieces);
        for (const Convex& piece : _pieces) {
            Triangulate(piece, _triangles);
        }
        int index = 0;
        for (const Triangle& triangle : _triangles) {
            btVector3 corners[] = {ToBullet(triangle.a), ToBullet(triangle.b), ToBullet(triangle.c)};
            callback->processTriangle(corners, 0, index++);
        }
    }

    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        btTransformAabb(ToBullet(_shape.GetBounds().Min()), ToBullet(_shape.GetBounds().Max()), 0.0f, pose, min, max);
    }

    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return _scaling; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Surface"; }

private:
    Shape _shape;
    btVector3 _scaling{1.0f, 1.0f, 1.0f};
    mutable std::vector<Convex> _pieces;
    mutable std::vector<Triangle> _triangles;
};

/// Boxes and capsules as one Bullet shape.
class SolidShape final : public btCompoundShape {
public:
    explicit SolidShape(std::span<const Convex> pieces) : btCompoundShape(false) {
        for (const Convex& piece : pieces) {
            if (const auto* box = std::get_if<Box>(&piece)) {
                Add(std::make_unique<btBoxShape>(ToBullet(glm::max(box->halfSize, kLeastSize))), box->center,
                    Math::Normalized(glm::quat_cast(box->axes)));
            } else {
                AddCapsule(std::get<Capsule>(piece));
            }
        }
    }

private:
    void AddCapsule(const Capsule& capsule) {
        const Vector3 span = capsule.b - capsule.a;
        // Bullet's capsule stands along y, and its height runs between the centres of its round
        // ends. From (0, 0, 0) to (0, 2, 0) with radius 0.5 gives height 2, centred on (0, 1, 0).
        Add(std::make_unique<btCapsuleShape>(std::max(capsule.radius, kLeastSize), Math::Length(span)),
            capsule.a + span * 0.5f, Math::FromToRotation(Math::kUp, span));
    }

    void Add(std::unique_ptr<btCollisionShape> part, const Vector3& position, const Quaternion& rotation) {
        addChildShape(btTransform(ToBullet(rotation), ToBullet(position)), part.get());
        _parts.push_back(std::move(part));
    }

    // Owns the children, since the compound shape keeps only raw pointers to them.
    std::vector<std::unique_ptr<btCollisionShape>> _parts;
};

/// An obstacle is a body without mass.
class BulletProxy final : public Solver::BodyProxy {
public:
    BulletProxy(btDynamicsWorld& world, std::vector<Collider*> owners, std::unique_ptr<btCollisionShape> shape,
                const Inertia& inertia, const Motion& motion)
        : _world(world), _shape(std::move(shape)), _body(inertia.mass, nullptr, _shape.get()) {
        colliders = std::move(owners);
        if (inertia.mass > 0.0f) {
            btVector3 moments;
            _shape->calculateLocalInertia(inertia.mass, moments);
            _body.setMassProps(inertia.mass, moments);
            _body.setLinearFactor(ToBullet(inertia.linearFreedom));
            _body.setAngularFactor(ToBullet(inertia.angularFreedom));
            // Setting a velocity does not wake a sleeping Bullet body, so Write could not get one
            // moving.
            _body.setActivationState(DISABLE_DEACTIVATION);
        }
        // Bullet multiplies the frictions of a pair.
        _body.setFriction(std::sqrt(kFriction));
        _body.setUserPointer(static_cast<Solver::Proxy*>(this));
        Write(motion);
        // Adding the body can call the pair filter at once, so colliders, user pointer and pose
        // have to be in place by now.
        _world.addRigidBody(&_body);
    }

    ~BulletProxy() override { _world.removeRigidBody(&_body); }

    // Velocities go first because setCenterOfMassTransform copies them into Bullet's interpolation
    // state. It also refreshes the inertia in world space, which the constructor needs after
    // setMassProps.
    void Write(const Motion& motion) override {
        _body.setLinearVelocity(ToBullet(motion.velocity));
        _body.setAngularVelocity(ToBullet(motion.angularVelocity));
        _body.setCenterOfMassTransform(btTransform(ToBullet(motion.rotation), ToBullet(motion.position)));
    }

    Motion Read() const override {
        return {FromBullet(_body.getCenterOfMassPosition()), FromBullet(_body.getOrientation()),
                FromBullet(_body.getLinearVelocity()), FromBullet(_body.getAngularVelocity())};
    }

private:
    btDynamicsWorld& _world;
    // Declared before the body, which points to it, so that it is built earlier and destroyed
    // later.
    std::unique_ptr<btCollisionShape> _shape;
    btRigidBody _body;
};

const Solver::Proxy* ProxyOf(const btCollisionObject* object) {
    return static_cast<const Solver::Proxy*>(object->getUserPointer());
}

class BulletSolver final : public Solver, private btOverlapFilterCallback {
public:
    explicit BulletSolver(PairFilter filter) : _filter(std::move(filter)) {
        _world.setGravity({0.0f, 0.0f, 0.0f});
        _world.getPairCache()->setOverlapFilterCallback(this);
    }

    std::unique_ptr<Proxy> AddObstacle(std::vector<Collider*> colliders, const Shape& shape) override {
        std::unique_ptr<btCollisionShape> geometry;
        if (const Convex* piece = shape.SinglePiece()) {
            geometry = std::make_unique<SolidShape>(std::span(piece, 1));
        } else {
            geometry = std::make_unique<SurfaceShape>(shape);
        }
        return std::make_unique<BulletProxy>(_world, std::move(colliders), std::move(geometry), Inertia{0.0f},
                                             Motion{});
    }

    std::unique_ptr<BodyProxy> AddBody(std::vector<Collider*> colliders, std::span<const Convex> pieces,
                                       const Inertia& inertia, const Motion& motion) override {
        return std::make_unique<BulletProxy>(_world, std::move(colliders), std::make_unique<SolidShape>(pieces),
                                             inertia, motion);
    }

    void Step(float seconds, std::vector<Touch>& touches) override {
        // With 0 substeps allowed, Bullet takes one step of this very length instead of cutting it
        // into fixed ones.
        _world.stepSimulation(seconds, 0);
        for (int index = 0; index < _dispatcher.getNumManifolds(); ++index) {
            Report(*_dispatcher.getManifoldByIndexInternal(index), touches);
        }
    }

private:
    // This replaces Bullet's own test of groups and masks, which by default keeps static bodies
    // apart, so two obstacles are ruled out here before the filter is asked.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto* one = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* other = static_cast<const btCollisionObject*>(second->m_clientObject);
        return !(one->isStaticObject() && other->isStaticObject()) && _filter(*ProxyOf(one), *ProxyOf(other));
    }

    static void Report(const btPersistentManifold& manifold, std::vector<Touch>& touches) {
        // Bullet's normal on B points toward A, so it leads out of the second proxy into the
        // first. Impulses add up over the counted points, while place and normal are those of the
        // last one.
        Touch touch{ProxyOf(manifold.getBody0()), ProxyOf(manifold.getBody1())};
        bool isTouching = false;
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            const btManifoldPoint& point = manifold.getContactPoint(index);
            // A manifold also holds points that are still a little apart: one with a gap of 0.01
            // and no impulse is passed over, one with 0.003 counts.
            if (point.getAppliedImpulse() > 0.0f || point.getDistance() <= kLeastSize) {
                isTouching = true;
                touch.point = FromBullet(point.getPositionWorldOnB());
                touch.normal = FromBullet(point.m_normalWorldOnB);
                touch.impulse += touch.normal * point.getAppliedImpulse();
            }
        }
        if (isTouching) {
            touches.push_back(touch);
        }
    }

    PairFilter _filter;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _constraints;
    // Comes last because it works with pointers to the members above and must be destroyed before
    // them.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_constraints, &_configuration};
};

} // namespace

std::unique_ptr<Solver> MakeBulletSolver(Solver::PairFilter filter) {
    return std::make_unique<BulletSolver>(std::move(filter));
}

} // namespace Fenwyr::Engine::Collision
