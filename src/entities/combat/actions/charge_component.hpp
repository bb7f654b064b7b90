/*
 * Holds the state of a weapon charge and the calls that carry its start and stop between peers.
 * StartCharge and StopCharge are the way in; the commands, the calls to all and the two animation
 * methods do the work behind them. The speed and movement limits are taken when a charge starts
 * and keep their values after it, so they mean something only while IsCharging is true.
 */
#pragma once

#include "entities/combat/actions/action_component.hpp"
#include "entities/combat/actions/action_interfaces.hpp"

namespace Fenwyr {

/// Shows the wind-up of a weapon that fires on release, and knows whether it has lasted long enough.
class DefaultCharacterChargeComponent : public CharacterActionComponent, public ICharacterChargeComponent {
public:
    bool IsCharging() const override { return _isCharging; }
    bool WillDoActionWhenStopCharging() const override;
    bool IsSkipMovementValidationWhileCharging() const override { return _animationFlags.skipMovementValidation; }
    bool IsUseRootMotionWhileCharging() const override { return _animationFlags.shouldUseRootMotion; }
    float MoveSpeedRateWhileCharging() const override { return _moveSpeedRate; }
    MovementRestriction MovementRestrictionWhileCharging() const override { return _movementRestriction; }

    void StartCharge(bool isLeftHand) override;
    void StopCharge() override;
    // Drops the flag on this peer alone: it stops no animation and sends nothing.
    void ClearChargeStates() override {
        _isCharging = false;
        ReportState();
    }

protected:
    void ReportState() override;
    virtual void PlayChargeAnimation(bool isLeftHand);
    virtual void StopChargeAnimation();

private:
    void CmdStartCharge(bool isLeftHand);
    void RpcStartCharge(bool isLeftHand);
    void CmdStopCharge();
    void RpcStopCharge();

    Engine::Command<bool> CallCmdStartCharge{*this, &DefaultCharacterChargeComponent::CmdStartCharge, kRoute};
    Engine::CallToAll<bool> CallRpcStartCharge{*this, &DefaultCharacterChargeComponent::RpcStartCharge, kRoute};
    Engine::Command<> CallCmdStopCharge{*this, &DefaultCharacterChargeComponent::CmdStopCharge, kRoute};
    Engine::CallToAll<> CallRpcStopCharge{*this, &DefaultCharacterChargeComponent::RpcStopCharge, kRoute};

    // Neither a stop nor a clear resets the start time and the duration; the next charge
    // overwrites them.
    double _chargeStartTime = 0;
    float _chargeDuration = 0;
    bool _isCharging = false;
};

} // namespace Fenwyr
