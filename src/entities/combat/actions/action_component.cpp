/*
 * Gives a character's actions their common ground: playing on the models that a peer has, and the
 * course of an action timed by triggers. A derived action sets its timing, lets the manager
 * resolve it into trigger durations, a remainder and an end time, and then waits for one trigger
 * after another, with the whole course run under RunToEnd. On the server, Accept decides
 * beforehand whether the action may start. RegisterAction files the action's record under its seed
 * and FindAction looks it up when a trigger message arrives, so registration has to come first.
 */
#include "entities/combat/actions/action_component.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/character/action_timing.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/combat/damage_info.hpp"
#include "gamedata/presentation/audio_clip_with_volume_settings.hpp"
#include "models/base_character_model.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/extensions/weapon_extensions.hpp"

namespace Fenwyr {
namespace {

constexpr int kMaxTriggers = 256;

BaseCharacterModel* IfActive(BaseCharacterModel* model) {
    return model && model->GetNode().IsActiveSelf() ? model : nullptr;
}

IHitRegistrationManager* HitRegistration() {
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    return manager ? &manager->HitRegistrationManager() : nullptr;
}

} // namespace

void CharacterActionComponent::EntityAwake() {
    // An existing manager on the node is reused, so that its action components share one
    // acceptance gate.
    _manager = GetNode().GetOrAddComponent<CharacterActionComponentManager>();
    ReportState();
}

BaseCharacterModel* CharacterActionComponent::ThirdPersonModel() const {
    return IfActive(Entity().CharacterModel());
}

BaseCharacterModel* CharacterActionComponent::FirstPersonModel() const {
    return IsClient() ? IfActive(Entity().FpsModel()) : nullptr;
}

// The vehicle's model need not be active, unlike the other two. The cast yields null when there is
// no vehicle model or it is of another kind, and the loop skips it.
void CharacterActionComponent::ForAnimatedModels(const std::function<void(BaseCharacterModel&)>& action) const {
    auto* vehicleModel = dynamic_cast<BaseCharacterModel*>(Entity().PassengingVehicleModel());
    for (BaseCharacterModel* model : {ThirdPersonModel(), vehicleModel, FirstPersonModel()}) {
        if (model) {
            action(*model);
        }
    }
}

void CharacterActionComponent::PlayOnModels(const std::function<ActionMotion(BaseCharacterModel&)>& play) {
    ForAnimatedModels([&](BaseCharacterModel& model) {
        const ActionMotion motion = play(model);
        // The first-person model does not decide how the character moves. If both others are
        // there, the vehicle's answer, which comes second, replaces the character's.
        if (&model != FirstPersonModel()) {
            _animationFlags = {motion.skipMovementValidation, motion.shouldUseRootMotion};
        }
    });
}

void CharacterActionComponent::ForShownModels(const std::function<void(BaseCharacterModel&)>& action) const {
    for (BaseCharacterModel* model : {ThirdPersonModel(), FirstPersonModel()}) {
        if (model && IsClient()) {
            action(*model);
        }
    }
}

void CharacterActionComponent::PlaySound(const AudioClipWithVolumeSettings* clip) const {
    if (const BaseCharacterModel* model = Entity().CharacterModel(); model && clip && IsClient()) {
        clip->Play(model->GenericAudioSource());
    }
}

// The manager calls this at once or some frames after PrepareDurations began. Until then the
// remainder is not that of the current action, so WaitForTrigger must come later.
void TimedActionComponent::OnPrepareActionDurations(std::vector<float> triggerDurations, float totalDuration,
                                                    float remainsDurationWithoutSpeedRate, float endTime) {
    _triggerDurations = std::move(triggerDurations);
    _totalDuration = totalDuration;
    _remainsDurationWithoutSpeedRate = remainsDurationWithoutSpeedRate;
    _lastEndTime = endTime;
    ReportState();
}

void TimedActionComponent::EntityOnDestroy() {
    EndActions();
}

void TimedActionComponent::OnNetworkDestroy(Engine::DestroyReason reason) {
    EndActions();
}

// Reached from both destruction callbacks, so it has to bear being run twice. The end time is
// reset before the report, which passes it on.
void TimedActionComponent::EndActions() {
    _cancellation.Cancel();
    _lastEndTime = 0;
    ReportState();
    if (IHitRegistrationManager* hits = HitRegistration()) {
        hits->ForgetActions(Entity());
    }
}

// Cancellations and standard exceptions stop here, so what a caller does after awaiting this still
// runs. An error other than a cancellation leaves the end time as it was.
Engine::Task<> TimedActionComponent::RunToEnd(Engine::Task<> steps) {
    try {
        co_await steps;
    } catch (const Engine::TaskCancelled&) {
        _lastEndTime = Engine::Time::UnscaledTime();
        ReportState();
    } catch (const std::exception& error) {
        Engine::Log::Exception(Engine::Types::NameOf(typeid(*this)), error);
    }
}

Engine::Wait TimedActionComponent::Delay(float seconds, Engine::CancelToken token) {
    // For instance, 0.12345 seconds becomes 123 milliseconds and so a wait of 0.123 seconds.
    const auto milliseconds = static_cast<float>(Math::ToInt(seconds * 1000));
    return Engine::RealSeconds(milliseconds / 1000, std::move(token)).InFixedStep();
}

void TimedActionComponent::SetTiming(const ActionTiming& timing) {
    _triggerDurations = timing.triggerDurations;
    _totalDuration = timing.totalDuration;
}

Engine::Task<> TimedActionComponent::PrepareDurations(float animSpeedRate, Engine::CancelToken token) {
    if (!_manager) {
        // RunToEnd takes this for an ordinary cancellation, so an action without a manager ends
        // without an error in the log.
        throw Engine::TaskCancelled();
    }
    return _manager->PrepareActionDurations(this, _triggerDurations, _totalDuration, 0, animSpeedRate,
                                            std::move(token));
}

int TimedActionComponent::TriggerCount() const {
    // The limit of 256 keeps the indices within 0 to 255, which fit the std::uint8_t of a trigger
    // message. Further triggers are left out.
    return std::min(static_cast<int>(_triggerDurations.size()), kMaxTriggers);
}

Engine::Wait TimedActionComponent::WaitForTrigger(int triggerIndex, float animSpeedRate, Engine::CancelToken token) {
    const float duration = _triggerDurations.at(triggerIndex);
    _remainsDurationWithoutSpeedRate -= duration;
    return Delay(duration / animSpeedRate, std::move(token));
}

void TimedActionComponent::PlayActionAnimation(int animationIndex, float playSpeed) {
    PlayOnModels([&](BaseCharacterModel& model) {
        return model.PlayActionAnimation(_animActionType, _animActionDataId, animationIndex, playSpeed);
    });
}

std::int64_t TimedActionComponent::Timestamp() const {
    return Manager() ? Manager()->ServerTimestamp() : 0;
}

bool TimedActionComponent::Accept(std::int64_t peerTimestamp) {
    // Timestamps are in milliseconds: 10250 here against 10000 from the peer makes 0.25 seconds.
    // Converting before subtracting avoids integer overflow, whatever value the peer sends.
    const double secondsLate = (static_cast<double>(Timestamp()) - static_cast<double>(peerTimestamp)) / 1000;
    if (!_manager || !_manager->IsAcceptNewAction(secondsLate) || Entity().IsDead()) {
        return false;
    }
    // Noted after the checks have passed, so a refused action neither restarts the interval nor
    // uses up allowance.
    _manager->ActionAccepted(secondsLate);
    return true;
}

// Copies the current trigger durations into the record, so it belongs after PrepareDurations.
// Without a hit registration the caller still gets a record to work with, but FindAction cannot
// find it.
std::shared_ptr<HitValidateData> TimedActionComponent::RegisterAction(int simulateSeed, HitValidateData action) {
    action.TriggerDurations = _triggerDurations;
    IHitRegistrationManager* hits = HitRegistration();
    return hits ? hits->PrepareHitRegValidation(Entity(), simulateSeed, std::move(action))
                : std::make_shared<HitValidateData>(std::move(action));
}

std::shared_ptr<HitValidateData> TimedActionComponent::FindAction(const SimulateActionTriggerData& trigger) const {
    const IHitRegistrationManager* hits = HitRegistration();
    const auto action = hits ? hits->GetHitValidateData(Entity(), trigger.simulateSeed) : nullptr;
    // The bound also turns away a record without damages, and lets callers index by the trigger
    // without checking again.
    return action && trigger.triggerIndex < action->DamageAmounts.size() ? action : nullptr;
}

SimulateActionTriggerData TimedActionComponent::HonestTrigger(const HitValidateData& action,
                                                              SimulateActionTriggerData trigger) const {
    if (IHitRegistrationManager* hits = HitRegistration()) {
        trigger.aimPosition = hits->HonestAim(Entity(), action, trigger.aimPosition);
    }
    return trigger;
}

bool TimedActionComponent::CanLunge() const {
    const auto* player = dynamic_cast<const BasePlayerCharacterEntity*>(&Entity());
    bool isLeftHand = false;
    return player && player->MountDataId() == 0 &&
           GetWeaponDamageInfo(*player, isLeftHand).damageType == DamageType::Melee;
}

} // namespace Fenwyr
