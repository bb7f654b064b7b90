#pragma once

#include "core/combat_types.hpp"
#include "entities/base/base_game_entity.hpp"
#include "world/drops/loot_lock.hpp"

namespace Fenwyr {

/// Lies on the ground until one character picks it up. One that was placed, not dropped, comes back afterwards.
class BaseDropEntity : public BaseGameEntity, public virtual IPickupActivatableEntity {
public:
    /// Seconds from the pick-up to removal, and from there to a placed drop's return.
    float destroyDelay = 0.0f;
    float destroyRespawnDelay = 5.0f;
    /// Raised on every peer.
    Engine::Event<> onPickedUp;

    void Describe(Engine::Fields& fields) override;

    RewardGivenType GivenType() const { return _givenType; }
    const std::vector<std::string>& Looters() const { return _lootLock.Looters(); }
    const LootLock& GetLootLock() const { return _lootLock; }
    /// Server, before the spawn: makes it ready to be picked up, and starts the loot lock.
    virtual void Init(const std::vector<std::string>& looters = {});
    bool IsAbleToLoot(const BaseCharacterEntity& character) const;
    /// Server: ends its life, at once when there is no `destroyDelay`.
    void PickedUp();

    bool SetAsTargetInOneClick() const override { return true; }
    float GetActivatableDistance() const override;
    bool ShouldClearTargetAfterActivated() const override { return true; }
    bool CanPickupActivate() const override { return true; }
    void OnPickupActivate() override;
    bool ProceedPickingUpAtServer(BaseCharacterEntity& character, UITextKeys& message) override;

protected:
    void EntityAwake() override;
    void OnSetup() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

    /// Hands the contents to a character who may loot them. A refusal changes nothing.
    virtual bool ProceedPickingUpAtServer_Implementation(BaseCharacterEntity& character, UITextKeys& message) = 0;
    /// False when no spawn area placed it.
    virtual bool AskAreaForReplacement(float delay) = 0;
    virtual void RpcOnPickedUp() { onPickedUp.Raise(); }

    RewardGivenType _givenType = RewardGivenType::None;
    LootLock _lootLock;

private:
    Engine::CallToAll<> CallRpcOnPickedUp{*this, &BaseDropEntity::RpcOnPickedUp};

    bool _isPickedUp = false;
};

} // namespace Fenwyr
