#pragma once

#include "core/physics/physic_functions.hpp"

#include <vector>

namespace Fenwyr {

class BaseGameEntity;
class IGameEntity;
class ITargetableEntity;

/// Which entities lie within a sphere, triggers included.
inline namespace PhysicFunctionsExtensions {

/// Each entity once, however many of its colliders are inside.
std::vector<BaseGameEntity*> FindGameEntitiesInDistance(IPhysicFunctions& functions, const Vector3& position,
                                                        float distance, int layerMask);

/// Only those of class `T`.
template <typename T>
std::vector<T*> FindGameEntitiesInDistance(IPhysicFunctions& functions, const Vector3& position, float distance,
                                           int layerMask) {
    std::vector<T*> matches;
    for (BaseGameEntity* entity : FindGameEntitiesInDistance(functions, position, distance, layerMask)) {
        if (T* match = Engine::Cast<T>(entity)) {
            matches.push_back(match);
        }
    }
    return matches;
}

/// Both are false for a missing target.
bool IsGameEntityInDistance(IPhysicFunctions& functions, ITargetableEntity* targetEntity, const Vector3& position,
                            float distance, bool includeUnHittable);
bool IsGameEntityHitBoxInDistance(IPhysicFunctions& functions, IGameEntity* targetEntity, const Vector3& position,
                                  float distance, bool includeUnHittable);

} // namespace PhysicFunctionsExtensions
} // namespace Fenwyr
