#pragma once

#include "engine/scene/component.hpp"
#include "game/caches/record_caches.hpp"

namespace Fenwyr {

/// Holds the record caches and sweeps them from time to time.
class MemoryManager final : public Engine::Component {
public:
    /// The seconds between two sweeps.
    float updateDelay = 10.0f;

    /// Starts the sweeps, unless they run already. The game instance calls it.
    static void PrepareInstance();

    static CharacterBuffCacheManager& CharacterBuffs();
    static CharacterItemCacheManager& CharacterItems();
    static CharacterSummonCacheManager& CharacterSummons();

private:
    static inline Engine::Ref<MemoryManager> s_instance;

    void Update() override;
    void OnDestroy() override;

    double _lastUpdateTime = 0.0;
};

} // namespace Fenwyr
