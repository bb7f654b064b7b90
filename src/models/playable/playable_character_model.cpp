/*
 * Drives the animation of one character model: calls for moves, actions and equipment become work
 * for the graph in `_behaviour`, and the frame update decides when that graph steps. Animate asks
 * the level-of-detail updater for a step, then either owes it or has it evaluated. The setters
 * call Unsettle before they change a value, since owed steps must still see the old one. Timed
 * actions also raise a busy flag, `_isDoingAction`, which a routine clears when their seconds are
 * over. Where nothing is drawn, PoseMatters finds out whether the skeleton needs posing at all.
 */
#include "models/playable/playable_character_model.hpp"

#include "engine/animation/animator.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"

namespace Fenwyr::Playables {
namespace {

/// How long the pose is held after the equipment has changed.
constexpr float kEquipmentPauseSeconds = 0.1f;

ActionMotion MotionOf(const ActionState& state) {
    return {state.skipMovementValidation, state.shouldUseRootMotion};
}

/// Inside the skeleton below `top`; `top` itself is placed by the game, not by the clips.
bool IsBone(const Engine::Node& node, const Engine::Node& top) {
    return &node != &top && node.IsChildOf(top);
}

bool RefersToBone(void* value, const Engine::FieldType& type, const Engine::Node& top);

bool AnyRefersToBone(const Engine::Fields& fields, const Engine::Node& top) {
    return std::ranges::any_of(
        fields.All(), [&](const Engine::Field& field) { return RefersToBone(field.address, *field.type, top); });
}

/// A value that is assigned whole holds no reference to follow, and a renderer draws, which nobody here sees.
bool RefersToBone(void* value, const Engine::FieldType& type, const Engine::Node& top) {
    using Engine::FieldKind;
    switch (type.kind) {
    case FieldKind::Reference: {
        // A null reference fails both casts and counts as no bone. The target's own fields are not
        // walked, so components that refer to each other cause no endless recursion.
        Engine::Object* object = type.getObject(value);
        if (auto* node = dynamic_cast<Engine::Node*>(object)) {
            return IsBone(*node, top);
        }
        auto* component = dynamic_cast<Engine::Component*>(object);
        return component && !dynamic_cast<Engine::Renderer*>(component) && IsBone(component->GetNode(), top);
    }
    case FieldKind::Record:
        return !type.assign && AnyRefersToBone(Engine::Fields::OfRecord(value, type), top);
    case FieldKind::List:
    case FieldKind::Optional:
        if (type.assign) {
            return false;
        }
        for (std::size_t index = 0; index < type.size(value); ++index) {
            if (RefersToBone(type.at(value, index), *type.element, top)) {
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

/// Whether a component that is not the skeleton's own driver or a renderer sits on a bone or refers to one.
bool AreBonesRead(const Engine::Node& scope, const Engine::Animator& animator) {
    const Engine::Node& top = animator.GetNode();
    // Inactive components count too, as the answer is cached and one of them may be switched on
    // later without a new scan.
    for (Engine::Component* component : scope.FindAllInChildren<Engine::Component>(Engine::Inactive::Include)) {
        if (component == &animator || dynamic_cast<Engine::Renderer*>(component)) {
            continue;
        }
        if (IsBone(component->GetNode(), top) || AnyRefersToBone(Engine::Fields::Of(*component), top)) {
            return true;
        }
    }
    return false;
}

} // namespace

PlayableCharacterModel::PlayableCharacterModel() {
    animationLodUpdater.settings = std::vector<AnimatorLODSetting>{{25.0f, 30.0f}, {50.0f, 15.0f}, {75.0f, 5.0f}};
}

void PlayableCharacterModel::Describe(Engine::Fields& fields) {
    BaseCharacterModel::Describe(fields);
    fields.Add("animator", animator);
    fields.Add("skinnedMeshRenderer", skinnedMeshRenderer);
    fields.Add("animationLodUpdater", animationLodUpdater);
    fields.Add("actionAvatarMask", actionAvatarMask);
    fields.Add("transitionDuration", transitionDuration);
    fields.Add("defaultAnimations", defaultAnimations);
    fields.Add("weaponAnimations", weaponAnimations);
    fields.Add("leftHandWeaponAnimations", leftHandWeaponAnimations);
    fields.Add("leftHandShieldAnimations", leftHandShieldAnimations);
    fields.Add("skillAnimations", skillAnimations);
    fields.Add("customAnimations", customAnimations);
}

void PlayableCharacterModel::SetupComponent() {
    if (!animator) {
        animator = FindInChildren<Engine::Animator>();
    }
    if (!defaultAnimations->idleState.clip) {
        WarnOnce("it has no idle clip");
    }
    // Until this line has run `_behaviour` is null, which the setters, Play and the frame update
    // test for.
    _behaviour = std::make_unique<AnimationPlayableBehaviour>(*this);
}

void PlayableCharacterModel::OnEnable() {
    BaseCharacterModel::OnEnable();
    // A return to the pool ends the routine and the timer, and with them the clean-up that they would have done.
    if (!_actionRoutine.IsRunning()) {
        StopActionRoutine();
    }
    ResumePosing();
}

void PlayableCharacterModel::OnStart() {
    if (IsActiveModel()) {
        _behaviour->Graph().Play();
        _behaviour->Graph().Evaluate(Engine::Time::DeltaTime());
    }
    if (Entity()) {
        Entity()->onIsUpdateEntityComponentsChanged.Add(this, &PlayableCharacterModel::OnUpdatingChanged);
    }
}

void PlayableCharacterModel::OnUpdatingChanged(bool isUpdating) {
    // Both must hold: an entity that starts to update does not wake the graph of a model that is
    // not the active one.
    if (isUpdating && IsActiveModel()) {
        _behaviour->Graph().Play();
    } else {
        _behaviour->Graph().Stop();
    }
}

void PlayableCharacterModel::OnSwitchingToAnotherModel() {
    StopActionRoutine();
    _behaviour->Graph().Stop();
}

void PlayableCharacterModel::OnSwitchingToThisModel() {
    // The state of the previous model is copied over.
    if (_behaviour) {
        // Owed steps are taken with this model's own values, before the copy overwrites them.
        _behaviour->Unsettle();
    }
}

void PlayableCharacterModel::OnSwitchedToThisModel() {
    _behaviour->Graph().Play();
}

void PlayableCharacterModel::OnEquipmentChanged() {
    // New equipment may bring components that sit on bones or refer to them, so the cached scan is
    // dropped.
    _areBonesRead.reset();
    // Whether anything reads the bones is asked again.
    if (_behaviour) {
        _behaviour->Unsettle();
    }
    // A model that has only just appeared may have no pose to hold yet.
    if (HasJustAppeared() || !animator) {
        return;
    }
    _isPosingPaused = true;
    animator->SetEnabled(false);
    // A second change restarts the wait: with changes at 0 and 0.06 seconds, posing resumes at
    // 0.16 and not at 0.1.
    _posingPause.Stop();
    _posingPause = After(kEquipmentPauseSeconds, [this] { ResumePosing(); });
}

void PlayableCharacterModel::ResumePosing() {
    // Without a pause from OnEquipmentChanged this does nothing, so OnEnable does not switch on an
    // animator that was disabled elsewhere.
    if (std::exchange(_isPosingPaused, false) && animator) {
        animator->SetEnabled(true);
    }
}

float PlayableCharacterModel::TransitionDurationOf(const AnimState& state) const {
    return state.transitionDuration > 0.0f ? state.transitionDuration : transitionDuration;
}

void PlayableCharacterModel::UpdateAnimation(float deltaTime) {
    if (_behaviour) {
        Animate(deltaTime, Entity() ? &Entity()->GetNode() : nullptr);
    }
}

void PlayableCharacterModel::UpdateAnimationOf(const Engine::Node& entityNode, float deltaTime) {
    // The entity is alive, and is this model's own: the handle to it need not be read.
    if (_behaviour) {
        Animate(deltaTime, &entityNode);
    }
}

const CharacterFrameAnimation& PlayableCharacterModel::FrameAnimationOf() const {
    static constexpr CharacterFrameAnimation kFrameAnimation = {
        .animate =
            [](BaseCharacterModel& model, const Engine::Node& entityNode, float deltaTime) {
                // The qualified name calls this class's method without virtual dispatch, so an
                // override in a subclass is not reached through this table. The cast relies on the
                // table being used only with models that return it.
                static_cast<PlayableCharacterModel&>(model).PlayableCharacterModel::UpdateAnimationOf(entityNode,
                                                                                                      deltaTime);
            },
        // The line of the graph and the updater, then the start of the graph, where what a frame that owes its step
        // reads lies.
        .prefetch =
            [](const BaseCharacterModel& model, int stage) {
                const auto& shown = static_cast<const PlayableCharacterModel&>(model);
                // The pointer must be read before the behaviour's address is known, so its line is
                // fetched one stage earlier.
                if (stage == 0) {
                    __builtin_prefetch(&shown._behaviour);
                } else if (const AnimationPlayableBehaviour* behaviour = shown._behaviour.get()) {
                    __builtin_prefetch(behaviour);
                }
            },
    };
    return kFrameAnimation;
}

void PlayableCharacterModel::Animate(float deltaTime, const Engine::Node* entityNode) {
    const BasePlayerCharacterEntity* watcher = GameInstance::PlayingCharacterEntity();
    const std::optional<float> step =
        animationLodUpdater.TakeStep(deltaTime, entityNode, watcher ? &watcher->GetNode() : nullptr);
    if (!step) {
        return;
    }
    // From here on the updater's step counts, not the frame's time. Equal steps can be owed up to
    // 32 times; the 33rd, or one of another length, goes to Evaluate, which takes the owed ones
    // first. Whether the pose matters is asked only then, so a frame that owes its step costs
    // little.
    if (_behaviour->MayOwe(*step)) {
        _behaviour->Owe(*step);
    } else {
        _behaviour->Evaluate(*step, PoseMatters());
    }
}

void PlayableCharacterModel::SetIsDead(bool isDead) {
    // Unsettle comes before the base call, so that owed steps run with the old value. Setting the
    // same value again is no change, and leaves an idle model free to go on owing.
    if (_behaviour && isDead != IsDead()) {
        _behaviour->Unsettle();
    }
    BaseCharacterModel::SetIsDead(isDead);
}

void PlayableCharacterModel::SetMoveAnimationSpeedMultiplier(float moveAnimationSpeedMultiplier) {
    // With three steps owed at a multiplier of 1, a change to 2 first takes those three at 1, and
    // then the next step at 2.
    if (_behaviour && moveAnimationSpeedMultiplier != MoveAnimationSpeedMultiplier()) {
        _behaviour->Unsettle();
    }
    BaseCharacterModel::SetMoveAnimationSpeedMultiplier(moveAnimationSpeedMultiplier);
}

void PlayableCharacterModel::SetMovementState(MovementState movementState, ExtraMovementState extraMovementState,
                                              Vector2 direction2D, bool isFreezeAnimation) {
    // The graph does not read the direction.
    if (_behaviour && (movementState != GetMovementState() || extraMovementState != GetExtraMovementState() ||
                       isFreezeAnimation != IsFreezeAnimation())) {
        _behaviour->Unsettle();
    }
    BaseCharacterModel::SetMovementState(movementState, extraMovementState, direction2D, isFreezeAnimation);
}

// Asks the cheaper questions first: is anything drawn, is root motion used, does a component read
// a bone. A wrong no would leave a reader with a stale skeleton, so a model without an animator
// answers yes.
bool PlayableCharacterModel::PoseMatters() {
    using namespace Engine::Application;
    if (!animator || (HasGraphicsDevice() && !IsBatchMode())) {
        return true;
    }
    // Root motion is taken from the pose. The answer is kept while no animator's root motion comes into use; one that
    // was destroyed meanwhile is posed by nobody either way.
    if (_rootMotionAnimator != animator.Address() || _rootMotionUses != Engine::Animator::RootMotionUses()) {
        _rootMotionAnimator = animator.Address();
        _rootMotionUses = Engine::Animator::RootMotionUses();
        _isRootMotionUsed = animator->IsRootMotionUsed();
    }
    if (_isRootMotionUsed) {
        return true;
    }
    // The scan walks every component under the entity, so its answer is kept until
    // OnEquipmentChanged drops it. Starting at the entity rather than at the model also finds
    // readers that sit beside the model.
    if (!_areBonesRead) {
        _areBonesRead = AreBonesRead(Entity() ? Entity()->GetNode() : GetNode(), *animator);
    }
    return *_areBonesRead;
}

float PlayableCharacterModel::Play(const ActionState& state, const ActionRequest& request) {
    return _behaviour ? _behaviour->PlayAction(state, request) : 0.0f;
}

void PlayableCharacterModel::PlayIfAuthored(const ActionState& state) {
    // Playing a state without a clip would still replace what the slot plays, so it is skipped.
    if (state.clip) {
        Play(state);
    }
}

void PlayableCharacterModel::StopActionRoutine() {
    _actionRoutine.Stop();
    // A stopped routine never reaches its own last line, so the flag is cleared here. The clip in
    // the graph plays on; StopActionAnimation is what fades it out.
    _isDoingAction = false;
    ShowPendingOutfit();
}

Engine::Task<> PlayableCharacterModel::StayBusy(float seconds) {
    _isDoingAction = true;
    co_await Engine::RealSeconds(seconds);
    _isDoingAction = false;
}

ActionMotion PlayableCharacterModel::PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                                         float playSpeedMultiplier) {
    const ActionAnimation* animation = GetActionAnimation(animActionType, dataId, index);
    if (!animation) {
        return {};
    }
    if (!animation->state.clip) {
        WarnOnce("it has no clip for " + std::string(Engine::EnumName(animActionType)));
    }
    // Left to run, an older wait with 0.5 seconds to go would clear the busy flag 0.5 seconds into
    // this action.
    StopActionRoutine();
    PlaySound(animation->GetRandomAudioClip());
    const float speed = UsableSpeed(playSpeedMultiplier);
    // The extension shrinks with speed as well: if Play gives 1.2 seconds, an extension of 0.5 at
    // speed 2 adds 0.25, and the model stays busy for 1.45.
    _actionRoutine = StayBusy(Play(animation->state, {.speedRate = speed}) + animation->extendDuration / speed);
    return MotionOf(animation->state);
}

ActionMotion PlayableCharacterModel::PlaySkillCastClip(int dataId, float duration) {
    const ActionState& state = GetSkillCastState(dataId);
    if (!state.clip) {
        WarnOnce("it has no clip for casting a skill");
    }
    StopActionRoutine();
    // A duration above 0 takes the place of the clip's length, and the busy time follows it; at 0
    // or less the clip's own length counts.
    _actionRoutine = StayBusy(Play(state, {.duration = duration}));
    return MotionOf(state);
}

ActionMotion PlayableCharacterModel::PlayWeaponChargeClip(int dataId, bool isLeftHand) {
    const ActionState& state =
        WeaponState(dataId, isLeftHand ? &BodyAnimations::leftHandChargeState : &BodyAnimations::rightHandChargeState);
    if (!state.clip) {
        WarnOnce("it has no clip for charging a weapon");
    }
    // A loop has no end to wait for, so no routine is started here. StopActionAnimation or the
    // next StopActionRoutine clears the flag.
    _isDoingAction = true;
    Play(state, {.loop = true});
    return MotionOf(state);
}

void PlayableCharacterModel::StopActionAnimation() {
    if (_behaviour) {
        _behaviour->StopAction();
    }
    _isDoingAction = false;
}

void PlayableCharacterModel::PlayHitAnimation() {
    // Uses the same slot as an action and so replaces its clip, but leaves the busy flag as it is.
    PlayIfAuthored(WeaponState(EquippedWeaponTypeDataId(), &BodyAnimations::hurtState));
}

void PlayableCharacterModel::PlayJumpAnimation() {
    if (_behaviour) {
        _behaviour->PlayJump();
    }
}

void PlayableCharacterModel::PlayPickupAnimation() {
    // Unlike a hit, a pickup gives way to an action that is under way.
    if (!_isDoingAction) {
        PlayIfAuthored(WeaponState(EquippedWeaponTypeDataId(), &BodyAnimations::pickupState));
    }
}

void PlayableCharacterModel::PlayCustomAnimation(int id, bool loop) {
    if (GetCustomAnimationClip(id) && !_isDoingAction) {
        _latestCustomAnimationActionId = id + OFFSET_FOR_CUSTOM_ANIMATION_ACTION_ID;
        Play((*customAnimations)[id], {.loop = loop, .actionId = *_latestCustomAnimationActionId});
    }
}

void PlayableCharacterModel::StopCustomAnimation() {
    if (_behaviour && _latestCustomAnimationActionId) {
        // If another action has taken over the slot since, its id differs and it plays on.
        _behaviour->StopActionIfActionIdIs(*_latestCustomAnimationActionId);
    }
}

const Engine::AnimationClip* PlayableCharacterModel::GetCustomAnimationClip(int id) const {
    return id >= 0 && id < std::ssize(*customAnimations) ? (*customAnimations)[id].clip.get() : nullptr;
}

float PlayableCharacterModel::GetEnterVehicleAnimationDuration(IVehicleEntity* vehicle) const {
    // Read at a rate of 1, the default that PlayIfAuthored plays with. The default set serves
    // every vehicle, so the duration is the same for each.
    return defaultAnimations->vehicleEnterExitStates.enterState.GetClipLength(1.0f);
}

void PlayableCharacterModel::PlayEnterVehicleAnimation(IVehicleEntity* vehicle) {
    PlayIfAuthored(defaultAnimations->vehicleEnterExitStates.enterState);
}

float PlayableCharacterModel::GetExitVehicleAnimationDuration(IVehicleEntity* vehicle) const {
    return defaultAnimations->vehicleEnterExitStates.exitState.GetClipLength(1.0f);
}

void PlayableCharacterModel::PlayExitVehicleAnimation(IVehicleEntity* vehicle) {
    PlayIfAuthored(defaultAnimations->vehicleEnterExitStates.exitState);
}

float PlayableCharacterModel::GetEnterLadderAnimationDuration(LadderEntranceType entranceType) const {
    // The entrance type picks the pair of enter and exit states, so the duration fits the
    // animation only if both calls are given the same one.
    return LadderStates(entranceType).enterState.GetClipLength(1.0f);
}

void PlayableCharacterModel::PlayEnterLadderAnimation(LadderEntranceType entranceType) {
    PlayIfAuthored(LadderStates(entranceType).enterState);
}

float PlayableCharacterModel::GetExitLadderAnimationDuration(LadderEntranceType entranceType) const {
    return LadderStates(entranceType).exitState.GetClipLength(1.0f);
}

void PlayableCharacterModel::PlayExitLadderAnimation(LadderEntranceType entranceType) {
    PlayIfAuthored(LadderStates(entranceType).exitState);
}

} // namespace Fenwyr::Playables
