#pragma once

#include "engine/physics/collider.hpp"

#include <span>
#include <vector>

namespace Fenwyr {

struct EntityInfo;

/// Lets a missile pass through whoever launched it, and undoes that when it is used again. It serves 3D and 2D alike.
class IgnoreColliderManager {
public:
    IgnoreColliderManager() = default;
    explicit IgnoreColliderManager(std::span<Engine::Collider* const> ownColliders);

    /// Restores the earlier pairs, then ignores all colliders of the instigator if it still exists.
    void ResetAndSetIgnoreColliders(const EntityInfo& instigator);
    void SetIgnoreColliders(std::span<Engine::Collider* const> colliders);
    /// Puts each pair that still exists back as it was.
    void ResetIgnoreColliders();

private:
    struct IgnoreColliderInfo {
        bool defaultIgnoreStatus;
        Engine::Ref<Engine::Collider> colliderA;
        Engine::Ref<Engine::Collider> colliderB;
    };

    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    std::vector<IgnoreColliderInfo> _ignoreColliderInfos;
};

} // namespace Fenwyr
