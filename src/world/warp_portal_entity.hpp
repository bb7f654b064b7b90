#pragma once

#include "core/text/ui_text_keys.hpp"
#include "entities/base/base_game_entity.hpp"
#include "gamedata/maps/warp_destination.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

namespace Fenwyr {
namespace Engine {
class Collider;
} // namespace Engine

class BasePlayerCharacterEntity;

/// Sends players to its destination, as they walk in or when they activate it. That map's requirement gates every warp.
class WarpPortalEntity : public BaseGameEntity, public virtual IActivatableEntity, public WarpDestination {
public:
    /// 0 or less means the game's conversation distance.
    float activatableDistance = 0.0f;
    /// Shown while the playing character stands in a portal that waits to be activated.
    std::vector<Engine::Ref<Engine::Node>> warpSignals;
    bool warpImmediatelyWhenEnter = false;
    /// One that fits the player takes the place of the portal's own destination.
    std::vector<WarpPointByCondition> warpPointsByCondition;

    void Describe(Engine::Fields& fields) override;

    /// Every portal of the open scenes that has woken, from its waking until it is destroyed.
    static std::span<WarpPortalEntity* const> All();

    /// Server. Tells a player whom it does not take why.
    virtual void EnterWarp(BasePlayerCharacterEntity& player);

    float GetActivatableDistance() const override;
    bool ShouldClearTargetAfterActivated() const override { return true; }
    bool ShouldBeAttackTarget() const override { return false; }
    bool ShouldNotActivateAfterFollowed() const override { return false; }
    bool CanActivate() const override { return true; }
    void OnActivate() override;

protected:
    void EntityAwake() override;
    void EntityOnDestroy() override;

private:
    void OnTriggerEnter(Engine::Collider& other);
    void OnTriggerStay(Engine::Collider& other);
    void OnTriggerExit(Engine::Collider& other);
    void ShowSignals(bool areShown);
    /// Whether the player comes in now, rather than another part of his body or mount joining one already in.
    bool IsComingIn(const BasePlayerCharacterEntity& player);
    /// Whether `EnterWarp` would send the player on now.
    bool WouldTake(BasePlayerCharacterEntity& player) const;

    /// The requirement's refusal that the player now meets, or `UI_LABEL_SUCCESS`.
    UITextKeys RequirementRefusal(BasePlayerCharacterEntity& player) const;

    /// Players who came in while it would not take them, and whom it takes once it would while they stand in it, by
    /// the requirement's refusal that they were last told.
    std::unordered_map<std::string, UITextKeys> _waiting;
    /// The last step in which some part of each player who came in was in it, by the player's id.
    std::unordered_map<std::string, std::uint64_t> _lastStepIn;
};

} // namespace Fenwyr
