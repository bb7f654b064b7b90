#pragma once

#include "entities/base/entity_component.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/actions/action_manager.hpp"
#include "gamedata/combat/restrictions.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Fenwyr {

struct ActionMotion;
struct AudioClipWithVolumeSettings;
struct HitValidateData;

/// What the four default action components share: the acceptance gate, the models that play the action, and what it
/// does to movement.
class CharacterActionComponent : public BaseNetworkedGameEntityComponent<BaseCharacterEntity> {
public:
    void EntityAwake() override;

protected:
    /// The channel of the hit reports, so that none overtakes its action.
    static constexpr Engine::Route kRoute{BaseGameEntity::STATE_DATA_CHANNEL, Engine::Delivery::ReliableOrdered};

    /// What a playing animation asks of the movement.
    struct AnimationFlags {
        bool skipMovementValidation = false;
        bool shouldUseRootMotion = false;
    };

    /// An owner that is not the server plays its action at once, and leaves the verdict to the server.
    bool IsPredictingOwner() const { return IsOwnerClient() && !IsServer(); }
    /// Any other client replays what the server tells it.
    bool IsOnlooker() const { return !IsOwnerClient() && !IsServer(); }
    bool IsGateOpen() const { return _manager && _manager->IsAcceptNewAction(); }
    /// An aim that a command brings must be a real point: a missile would start from it.
    static bool IsFiniteAim(const AimPosition& aim) { return Math::IsFinite(aim.position); }

    /// Visits the character's model, the one of its vehicle and, on clients, the first-person one: those that are
    /// there.
    void ForAnimatedModels(const std::function<void(BaseCharacterModel&)>& action) const;
    /// The same, keeping what the first two ask of the movement.
    void PlayOnModels(const std::function<ActionMotion(BaseCharacterModel&)>& play);
    /// On clients only: visits the active third-person and first-person models.
    void ForShownModels(const std::function<void(BaseCharacterModel&)>& action) const;
    /// On clients only.
    void PlaySound(const AudioClipWithVolumeSettings* clip) const;
    /// Tells the character what the action now does and when it last ended; due after every change of either.
    virtual void ReportState() {}

    Engine::Ref<CharacterActionComponentManager> _manager;
    AnimationFlags _animationFlags;
    float _moveSpeedRate = 0;
    MovementRestriction _movementRestriction;

private:
    /// Null unless it is active; the first-person one also on a peer without a client.
    BaseCharacterModel* ThirdPersonModel() const;
    BaseCharacterModel* FirstPersonModel() const;
};

/// An action that runs as a routine of triggers and a tail. Routines may overlap; the latest one's timing holds.
class TimedActionComponent : public CharacterActionComponent, public ICharacterActionComponentPreparation {
public:
    /// What all peers draw an action's random choices from.
    static int GetSimulateSeed(std::int64_t timestamp) { return static_cast<int>(timestamp % 16384); }

    AnimActionType GetAnimActionType() const { return _animActionType; }
    int AnimActionDataId() const { return _animActionDataId; }

    void OnPrepareActionDurations(std::vector<float> triggerDurations, float totalDuration,
                                  float remainsDurationWithoutSpeedRate, float endTime) override;
    void EntityOnDestroy() override;

protected:
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

    /// Ends when the steps do, however they do: a cancellation moves the end time to now, and an error is logged.
    Engine::Task<> RunToEnd(Engine::Task<> steps);
    /// Real time, cut to whole milliseconds and ended in a fixed step.
    static Engine::Wait Delay(float seconds, Engine::CancelToken token);
    /// Takes the model's timing as the one to prepare.
    void SetTiming(const ActionTiming& timing);
    Engine::Task<> PrepareDurations(float animSpeedRate, Engine::CancelToken token);
    /// As many as a byte can number.
    int TriggerCount() const;
    Engine::Wait WaitForTrigger(int triggerIndex, float animSpeedRate, Engine::CancelToken token);
    void PlayActionAnimation(int animationIndex, float playSpeed);

    /// The server's clock as this peer knows it.
    std::int64_t Timestamp() const;
    /// Server: lets a living character's action of that time through the gate, or answers false.
    bool Accept(std::int64_t peerTimestamp);
    /// Hands the action's record to the hit registration.
    std::shared_ptr<HitValidateData> RegisterAction(int simulateSeed, HitValidateData action);
    /// The record of the trigger's action, if it has such a trigger.
    std::shared_ptr<HitValidateData> FindAction(const SimulateActionTriggerData& trigger) const;
    /// Server: the trigger that the owner's client sent for the action, aimed as it may honestly have been.
    SimulateActionTriggerData HonestTrigger(const HitValidateData& action, SimulateActionTriggerData trigger) const;
    /// Whether it is a player on foot with a melee weapon, whom attacks and skills may push forward.
    bool CanLunge() const;

    Engine::CancelSource _cancellation;
    AnimActionType _animActionType = AnimActionType::None;
    int _animActionDataId = 0;
    std::vector<float> _triggerDurations;
    float _totalDuration = 0;
    /// What is left of the total after the triggers so far.
    float _remainsDurationWithoutSpeedRate = 0;
    float _lastEndTime = 0;

private:
    void EndActions();
};

} // namespace Fenwyr
