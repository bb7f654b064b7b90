/*
 * Keeps the state of one reload and declares its path from the request to the loaded rounds.
 * Reload only sends the request; the state changes when ReloadRoutine starts on a peer, and is
 * cleared when that routine ends. The kind, the amount and the flag are set together in
 * SetReloadActionStates, while the timing and movement values live in the base classes.
 */
#pragma once

#include "entities/combat/actions/action_component.hpp"
#include "entities/combat/actions/action_interfaces.hpp"

namespace Fenwyr {

/// Reloads a weapon. Nothing is predicted: the server fixes the amount, every peer then plays the routine, and the
/// server moves the rounds at its first trigger.
class DefaultCharacterReloadComponent : public TimedActionComponent, public ICharacterReloadComponent {
public:
    int ReloadingAmmoDataId() const { return _reloadingAmmoDataId; }
    int ReloadingAmmoAmount() const override { return _reloadingAmmoAmount; }
    bool IsReloading() const override { return _isReloading; }
    // CmdReload refuses a new reload before this time.
    float LastReloadEndTime() const override { return _lastEndTime; }
    bool IsSkipMovementValidationWhileReloading() const override { return _animationFlags.skipMovementValidation; }
    bool IsUseRootMotionWhileReloading() const override { return _animationFlags.shouldUseRootMotion; }
    float MoveSpeedRateWhileReloading() const override { return _moveSpeedRate; }
    MovementRestriction MovementRestrictionWhileReloading() const override { return _movementRestriction; }
    float ReloadTotalDuration() const override { return _totalDuration; }
    void SetReloadTotalDuration(float value) override { _totalDuration = value; }
    const std::vector<float>& ReloadTriggerDurations() const override { return _triggerDurations; }
    void SetReloadTriggerDurations(std::vector<float> value) override { _triggerDurations = std::move(value); }

    void Reload(bool isLeftHand) override;
    // Cancels the token that the waits of PerformReload take, on this peer only; no message is
    // sent.
    void CancelReload() override { _cancellation.Cancel(); }
    void ClearReloadStates() override;

protected:
    void ReportState() override;
    virtual void SetReloadActionStates(AnimActionType animActionType, int ammoDataId, int amount);
    // Wraps PerformReload, so that the states are cleared after it.
    virtual Engine::Task<> ReloadRoutine(bool isLeftHand, int ammoDataId, int amount);
    /// Server: moves the rounds, if the hand still holds that weapon.
    virtual void ActionTrigger(int ammoDataId, int amount, bool isLeftHand, const CharacterItem& weapon);

private:
    void CmdReload(bool isLeftHand);
    void RpcReload(bool isLeftHand, int ammoDataId, int amount);
    Engine::Task<> PerformReload(bool isLeftHand, int ammoDataId, int amount, Engine::CancelToken token);

    // The request may be lost on its way. The owner has started nothing by then, so there is
    // nothing to undo and the reload can be asked for again.
    Engine::Command<bool> CallCmdReload{*this,
                                        &DefaultCharacterReloadComponent::CmdReload,
                                        {BaseGameEntity::STATE_DATA_CHANNEL, Engine::Delivery::Unreliable}};
    Engine::CallToAll<bool, int, int> CallRpcReload{*this, &DefaultCharacterReloadComponent::RpcReload, kRoute};

    // Keeps the kind of the last reload, since ClearReloadStates resets only the amount and the
    // flag. Read it together with IsReloading.
    int _reloadingAmmoDataId = 0;
    int _reloadingAmmoAmount = 0;
    bool _isReloading = false;
};

} // namespace Fenwyr
