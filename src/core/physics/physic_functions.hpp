#pragma once

#include "core/movement_state.hpp"
#include "engine/physics/physics.hpp"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Camera;
}

using PhysicRaycastResult = Engine::RaycastHit;

/// The physics questions of gameplay, the same in a 3D and a 2D game, over buffers that are allocated once.
///
/// A query gives how many results it found, at most `allocSize`; they last until the next query of the same kind. Hits
/// come nearest first. In 2D only X and Y count, and the 2D world's own setting decides on triggers.
class IPhysicFunctions {
public:
    using Triggers = Engine::QueryTriggerInteraction;

    virtual ~IPhysicFunctions() = default;

    /// The implementation for a game of this dimension.
    static std::unique_ptr<IPhysicFunctions> Create(DimensionType dimension, int allocSize);

    virtual std::optional<PhysicRaycastResult> SingleRaycast(const Ray& ray, float distance, int layerMask,
                                                             Triggers triggers = Triggers::UseGlobal) const = 0;
    std::optional<PhysicRaycastResult> SingleRaycast(const Vector3& start, const Vector3& end, int layerMask,
                                                     Triggers triggers = Triggers::UseGlobal) const;

    int Raycast(const Ray& ray, float distance, int layerMask, Triggers triggers = Triggers::UseGlobal);
    int Raycast(const Vector3& start, const Vector3& end, int layerMask, Triggers triggers = Triggers::UseGlobal);
    /// What lies under a screen position. `raycastPosition` becomes the world point that the search started from.
    virtual int RaycastPickObjects(const Engine::Camera& camera, const Vector2& cursorPosition, int layerMask,
                                   float distance, Vector3& raycastPosition,
                                   Triggers triggers = Triggers::UseGlobal) = 0;
    /// What lies on the vertical segment of this length around the position, nearest to it first; in 2D, under it.
    virtual int RaycastDown(const Vector3& position, int layerMask, float distance = 100.0f,
                            Triggers triggers = Triggers::UseGlobal) = 0;

    std::span<const Engine::RaycastHit> Hits() const { return std::span(_raycasts).first(_raycastCount); }
    bool GetRaycastIsTrigger(int index) const { return Hit(index).collider->IsTrigger(); }
    Vector3 GetRaycastPoint(int index) const { return Hit(index).point; }
    Vector3 GetRaycastNormal(int index) const { return Hit(index).normal; }
    Bounds GetRaycastColliderBounds(int index) const { return Hit(index).collider->GetBounds(); }
    float GetRaycastDistance(int index) const { return Hit(index).distance; }
    Engine::Node& GetRaycastObject(int index) const { return *Hit(index).node; }
    Vector3 GetRaycastColliderClosestPoint(int index, const Vector3& position) const;

    /// With `sort`, the colliders whose nodes are nearest come first.
    int OverlapObjects(const Vector3& position, float radius, int layerMask, bool sort = false,
                       Triggers triggers = Triggers::UseGlobal);

    std::span<Engine::Collider* const> Overlaps() const { return std::span(_overlapColliders).first(_overlapCount); }
    Engine::Node& GetOverlapObject(int index) const { return Overlap(index).GetNode(); }
    Vector3 GetOverlapColliderClosestPoint(int index, const Vector3& position) const;
    /// In 3D a ray against that collider alone, in 2D a ray out of it. A miss has no node and lies at
    /// `origin + direction * maxDistance`.
    PhysicRaycastResult GetOverlapColliderRaycast(int index, const Vector3& origin, const Vector3& direction,
                                                  float maxDistance) const;

protected:
    explicit IPhysicFunctions(int allocSize);

    virtual int CastAll(const Ray& ray, float distance, std::span<Engine::RaycastHit> hits, int layerMask,
                        Triggers triggers) const = 0;
    virtual int FindOverlaps(const Vector3& position, float radius, std::span<Engine::Collider*> colliders,
                             int layerMask, Triggers triggers) const = 0;
    virtual std::optional<Engine::RaycastHit> CastWith(Engine::Collider& collider, const Ray& ray,
                                                       float distance) const = 0;

    std::span<Engine::RaycastHit> HitBuffer();
    /// Notes how many hits a query has written into the buffer.
    int KeepHits(int count) { return _raycastCount = count; }

private:
    const Engine::RaycastHit& Hit(int index) const { return _raycasts.at(index); }
    Engine::Collider& Overlap(int index) const { return *_overlapColliders.at(index); }

    std::vector<Engine::RaycastHit> _raycasts;
    std::vector<Engine::Collider*> _overlapColliders;
    int _raycastCount = 0;
    int _overlapCount = 0;
};

/// Answers from the 3D world.
class PhysicFunctions final : public IPhysicFunctions {
public:
    explicit PhysicFunctions(int allocSize) : IPhysicFunctions(allocSize) {}

    using IPhysicFunctions::SingleRaycast;
    std::optional<PhysicRaycastResult> SingleRaycast(const Ray& ray, float distance, int layerMask,
                                                     Triggers triggers = Triggers::UseGlobal) const override;
    int RaycastPickObjects(const Engine::Camera& camera, const Vector2& cursorPosition, int layerMask, float distance,
                           Vector3& raycastPosition, Triggers triggers = Triggers::UseGlobal) override;
    int RaycastDown(const Vector3& position, int layerMask, float distance = 100.0f,
                    Triggers triggers = Triggers::UseGlobal) override;

private:
    int CastAll(const Ray& ray, float distance, std::span<Engine::RaycastHit> hits, int layerMask,
                Triggers triggers) const override;
    int FindOverlaps(const Vector3& position, float radius, std::span<Engine::Collider*> colliders, int layerMask,
                     Triggers triggers) const override;
    std::optional<Engine::RaycastHit> CastWith(Engine::Collider& collider, const Ray& ray,
                                               float distance) const override;
};

/// Answers from the 2D world.
class PhysicFunctions2D final : public IPhysicFunctions {
public:
    explicit PhysicFunctions2D(int allocSize) : IPhysicFunctions(allocSize) {}

    using IPhysicFunctions::SingleRaycast;
    std::optional<PhysicRaycastResult> SingleRaycast(const Ray& ray, float distance, int layerMask,
                                                     Triggers triggers = Triggers::UseGlobal) const override;
    int RaycastPickObjects(const Engine::Camera& camera, const Vector2& cursorPosition, int layerMask, float distance,
                           Vector3& raycastPosition, Triggers triggers = Triggers::UseGlobal) override;
    int RaycastDown(const Vector3& position, int layerMask, float distance = 100.0f,
                    Triggers triggers = Triggers::UseGlobal) override;

private:
    int CastAll(const Ray& ray, float distance, std::span<Engine::RaycastHit> hits, int layerMask,
                Triggers triggers) const override;
    int FindOverlaps(const Vector3& position, float radius, std::span<Engine::Collider*> colliders, int layerMask,
                     Triggers triggers) const override;
    std::optional<Engine::RaycastHit> CastWith(Engine::Collider& collider, const Ray& ray,
                                               float distance) const override;
};

} // namespace Fenwyr
