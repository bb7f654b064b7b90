#pragma once

#include "engine/replication/objects/network_behaviour.hpp"
#include "entities/character/character_views.hpp"

namespace Fenwyr {

/// A blob that flies from a killed monster to a player who gets experience from it, then goes back to its pool.
class ExpBubble final : public Engine::NetworkBehaviour, public IExpBubble {
public:
    /// Units a second.
    float speed = 10.0f;
    /// Seconds before it gives up on a target that it has not reached.
    float lifetime = 10.0f;

    void Describe(Engine::Fields& fields) override;

    void Setup(BasePlayerCharacterEntity& target) override;
    /// Only the first call counts.
    void DestroySelf();

    bool IsDestroying() const { return _isDestroying; }

private:
    void Update() override;

    Engine::Ref<BasePlayerCharacterEntity> _targetPlayer;
    bool _isDestroying = false;
    Engine::Timer _destroyTimer;
};

} // namespace Fenwyr
