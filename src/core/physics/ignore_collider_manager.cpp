#include "core/physics/ignore_collider_manager.hpp"

namespace Fenwyr {

IgnoreColliderManager::IgnoreColliderManager(std::span<Engine::Collider* const> ownColliders)
    : _colliders(ownColliders.begin(), ownColliders.end()) {}

void IgnoreColliderManager::SetIgnoreColliders(std::span<Engine::Collider* const> colliders) {
    for (Engine::Collider* other : colliders) {
        for (Engine::Collider* own : _colliders) {
            if (other && own) {
                _ignoreColliderInfos.push_back({other->IsIgnoring(*own), other, own});
                other->SetIgnored(*own, true);
            }
        }
    }
}

void IgnoreColliderManager::ResetIgnoreColliders() {
    // Last first, so that a pair that was set twice ends as it was before the first time.
    for (; !_ignoreColliderInfos.empty(); _ignoreColliderInfos.pop_back()) {
        const IgnoreColliderInfo& info = _ignoreColliderInfos.back();
        if (info.colliderA && info.colliderB) {
            info.colliderA->SetIgnored(*info.colliderB, info.defaultIgnoreStatus);
        }
    }
}

} // namespace Fenwyr
