#include "game/caches/memory_manager.hpp"

#include "engine/scene/scenes.hpp"

namespace Fenwyr {

void MemoryManager::PrepareInstance() {
    if (!s_instance) {
        Engine::Node& node = Engine::Node::Create("_MemoryManager");
        s_instance = node.AddComponent<MemoryManager>();
        Engine::Scenes::KeepAcrossLoads(node);
    }
}

// The caches outlive every static object, since scenes may be torn down (and this component destroyed) from the
// destructor of one that was made before them.
CharacterBuffCacheManager& MemoryManager::CharacterBuffs() {
    static CharacterBuffCacheManager& manager = *new CharacterBuffCacheManager;
    return manager;
}

CharacterItemCacheManager& MemoryManager::CharacterItems() {
    static CharacterItemCacheManager& manager = *new CharacterItemCacheManager;
    return manager;
}

CharacterSummonCacheManager& MemoryManager::CharacterSummons() {
    static CharacterSummonCacheManager& manager = *new CharacterSummonCacheManager;
    return manager;
}

void MemoryManager::Update() {
    const double now = Engine::Time::PreciseUnscaledTime();
    if (now - _lastUpdateTime < updateDelay) {
        return;
    }
    CharacterBuffs().OnUpdate();
    CharacterItems().OnUpdate();
    CharacterSummons().OnUpdate();
    _lastUpdateTime = now;
}

void MemoryManager::OnDestroy() {
    CharacterBuffs().Clear();
    CharacterItems().Clear();
    CharacterSummons().Clear();
}

} // namespace Fenwyr
