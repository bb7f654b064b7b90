/*
 * Binds the player's own character to the cameras, the gameplay screen and the input. OnCreate
 * registers the controller globally and prepares the minimap camera; SetPlayingCharacterEntity
 * then takes down whatever served the previous character and builds it for the new one. Setup and
 * Desetup are counterparts and share the screen pointer, which is null between them, so methods
 * that use the screen check it first. The rest answers questions about the selection, reach and
 * input on behalf of the control code.
 */
#include "control/base_player_character_controller.hpp"

#include "control/camera/camera_controllers.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "control/input/input_manager.hpp"
#include "control/targeting.hpp"
#include "core/assets/addressable_assets_manager.hpp"
#include "core/dev_ext_utils.hpp"
#include "core/gameplay/game_entity_extensions.hpp"
#include "core/scene_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/default_execution_orders.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

bool IsWithinReach(const IBaseActivatableEntity* entity) {
    const BasePlayerCharacterEntity* character = GameInstance::PlayingCharacterEntity();
    // The entity is tested here on behalf of the callers, which pass on the result of a cast that
    // may be null.
    if (!character || IsNull(entity) || !entity->EntityTransform()) {
        return false;
    }
    // The limit belongs to the entity, not the character, and is inclusive: at a limit of 3, a
    // distance of exactly 3 is within reach.
    return Math::Distance(character->Position(), entity->EntityTransform()->Position()) <=
           entity->GetActivatableDistance();
}

} // namespace

BasePlayerCharacterController* BasePlayerCharacterController::Singleton() {
    return Engine::Cast<BasePlayerCharacterController>(IPlayerController::Instance);
}

void BasePlayerCharacterController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, gameplayCameraTemplate, minimapCameraTemplate);
    // These values live in the nested `buildRotation` but are described as fields of the
    // controller itself, hence the names written out.
    fields.Add("buildRotationSnap", buildRotation.buildRotationSnap);
    fields.Add("buildRotateAngle", buildRotation.buildRotateAngle);
    fields.Add("buildRotateSpeed", buildRotation.buildRotateSpeed);
    FENWYR_FIELDS(fields, onSetup, onDesetup);
}

int BasePlayerCharacterController::ExecutionOrder() const {
    return DefaultExecutionOrders::PLAYER_CHARACTER_CONTROLLER;
}

void BasePlayerCharacterController::OnCreate() {
    IPlayerController::Instance = this;
    IPlayerAimControls::Instance = this;
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "Awake");

    // The template is handed over just when the component is newly added; one that is already on
    // the node keeps its own settings.
    CacheMinimapCameraController =
        &GenericUtils::GetOrAddComponent<IMinimapCameraController, DefaultMinimapCameraController>(
            GetNode(), [this](auto& added) { added.minimapCameraTemplate = minimapCameraTemplate; });
    // Comes after the template has been handed over, and runs for a found component as well as for
    // an added one.
    CacheMinimapCameraController->Init();
}

void BasePlayerCharacterController::OnDestroy() {
    // The character may already be gone here, so Desetup has to cope with null.
    Desetup(PlayingCharacterEntity());
    DestroyConstructingBuilding();
    // Another controller may have registered itself in the meantime, and its registration must
    // survive the end of this one.
    if (IPlayerAimControls::Instance == this) {
        IPlayerAimControls::Instance = nullptr;
    }
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "OnDestroy");
}

BasePlayerCharacterEntity* BasePlayerCharacterController::PlayingCharacterEntity() const {
    return GameInstance::PlayingCharacterEntity();
}

bool BasePlayerCharacterController::HasCharacter() const {
    // The order matters: Character() is reached only if there is a character.
    return PlayingCharacterEntity() && Character().IsOwnerClient();
}

void BasePlayerCharacterController::SetPlayingCharacterEntity(BasePlayerCharacterEntity* entity) {
    // A null entity, or one that this client does not own, is ignored and the present character
    // stays in control.
    if (!entity || !entity->IsOwnerClient()) {
        return;
    }
    // Must run before the new character is set, because it takes the old one from GameInstance.
    // For the first character it gets null.
    Desetup(PlayingCharacterEntity());
    GameInstance::SetPlayingCharacter(entity);
    // The list is global and would otherwise carry over what the previous character had opened.
    GameInstance::OpenedStorages.clear();
    Setup(*entity);
}

void BasePlayerCharacterController::Setup(BasePlayerCharacterEntity& characterEntity) {
    // Both camera controllers are used unchecked, so they must exist before a character is set.
    CacheGameplayCameraController->Setup(characterEntity);
    CacheMinimapCameraController->Setup(characterEntity);
    const GameInstance& settings = *GameInstance::Singleton();
    const Engine::Node* source = AddressableAssetsManager::GetOrLoadAssetOrUsePrefab(
        settings.AddressableUISceneGameplayPrefab(), settings.UISceneGameplayPrefab());
    if (source) {
        _screenNode = Engine::Instantiate(*source);
        // The node is kept apart from the screen interface because Desetup destroys the node,
        // while the interface may sit on one of its children.
        UISceneGameplay = _screenNode->FindInChildren<IControllerScreen>();
    }
    if (UISceneGameplay) {
        UISceneGameplay->OnControllerSetup(characterEntity);
    }
    // Raised last, so that listeners find the cameras and the screen ready.
    onSetup.Raise(*this);
}

void BasePlayerCharacterController::Desetup(BasePlayerCharacterEntity* characterEntity) {
    // The pointer is cleared before the call, so anything the screen triggers while closing
    // already finds no screen here.
    if (IControllerScreen* screen = std::exchange(UISceneGameplay, nullptr)) {
        screen->OnControllerDesetup(characterEntity);
    }
    // The screen is told first and destroyed afterwards, as it still needs its node during the
    // call above.
    Engine::Destroy(std::exchange(_screenNode, nullptr).Get());
    onDesetup.Raise(*this);
    // The cameras are looked up as components instead of through the cached pointers, so this also
    // works if those were never set. They let go after the listeners of `onDesetup` have run.
    for (ICameraController* camera : FindComponents<ICameraController>()) {
        camera->Desetup(characterEntity);
    }
}

BaseGameEntity* BasePlayerCharacterController::SelectedGameEntity() const {
    return Targeting::GameEntityOf(SelectedEntity);
}

std::uint32_t BasePlayerCharacterController::SelectedGameEntityObjectId() const {
    return GetObjectId(SelectedGameEntity());
}

BaseGameEntity* BasePlayerCharacterController::TargetGameEntity() const {
    return Targeting::GameEntityOf(TargetEntity);
}

std::uint32_t BasePlayerCharacterController::TargetGameEntityObjectId() const {
    return GetObjectId(TargetGameEntity());
}

void BasePlayerCharacterController::ShowItemsContainerDialog(ItemsContainerEntity& container) const {
    // No screen exists before the first setup, or if the settings name none; the request is then
    // dropped, as in the two methods below.
    if (UISceneGameplay) {
        UISceneGameplay->ShowItemsContainerDialog(container);
    }
}

void BasePlayerCharacterController::HideItemsContainerDialog() const {
    if (UISceneGameplay) {
        UISceneGameplay->HideItemsContainerDialog();
    }
}

void BasePlayerCharacterController::HideNpcDialog() const {
    if (UISceneGameplay) {
        UISceneGameplay->HideNpcDialog();
    }
}

void BasePlayerCharacterController::ShowTargetOnScreen(BaseGameEntity* entity) const {
    if (!UISceneGameplay) {
        return;
    }
    // Going straight from one target to another first clears the screen: A followed by B sends
    // null and then B. Repeating A sends A alone, and null is passed on once by the call below.
    if (entity && _shownTarget.Get() && _shownTarget.Get() != entity) {
        UISceneGameplay->SetTargetEntity(nullptr);
    }
    _shownTarget = entity;
    UISceneGameplay->SetTargetEntity(entity);
}

bool BasePlayerCharacterController::IsBlockedByScreen() const {
    // Without a screen nothing blocks the controls.
    return UISceneGameplay && UISceneGameplay->IsBlockController();
}

Engine::Camera* BasePlayerCharacterController::GameplayCamera() const {
    return CacheGameplayCameraController->GetCamera();
}

FollowCameraControls* BasePlayerCharacterController::CameraRig() const {
    return CacheGameplayCameraController->CameraControls();
}

void BasePlayerCharacterController::UpdateMinimapCamera() const {
    // Relies on there being a character and on both camera controllers, so callers check
    // HasCharacter first.
    CacheMinimapCameraController->SetFollowingEntityTransform(&Character().CameraTargetTransform());
    CacheMinimapCameraController->SetFollowingGameplayCameraTransform(CacheGameplayCameraController->CameraTransform());
}

bool BasePlayerCharacterController::CanActivate(const IActivatableEntity* entity) const {
    // The reach test must stay in front, since it turns away a null entity before the call on it.
    // The two methods below depend on the same order.
    return IsWithinReach(entity) && entity->CanActivate();
}

bool BasePlayerCharacterController::CanHoldActivate(const IHoldActivatableEntity* entity) const {
    return IsWithinReach(entity) && entity->CanHoldActivate();
}

bool BasePlayerCharacterController::CanPickupActivate(const IPickupActivatableEntity* entity) const {
    return IsWithinReach(entity) && entity->CanPickupActivate();
}

bool BasePlayerCharacterController::ShouldShowActivateButtons() const {
    // The cast gives null both when nothing is selected and when the selected entity has no such
    // interface, and either way the answer is false.
    return CanActivate(dynamic_cast<IActivatableEntity*>(SelectedGameEntity()));
}

bool BasePlayerCharacterController::ShouldShowHoldActivateButtons() const {
    return CanHoldActivate(dynamic_cast<IHoldActivatableEntity*>(SelectedGameEntity()));
}

bool BasePlayerCharacterController::ShouldShowPickUpButtons() const {
    return CanPickupActivate(dynamic_cast<IPickupActivatableEntity*>(SelectedGameEntity()));
}

Vector2 BasePlayerCharacterController::ReadMoveAxes() {
    // Raw values are read for keyboard play alone; with touch or console input the axes are read
    // in the other mode.
    const bool isRaw = !GameInstance::UseMobileInput() && !GameInstance::UseConsoleInput();
    return {InputManager::GetAxis("Horizontal", isRaw), InputManager::GetAxis("Vertical", isRaw)};
}

MovementState BasePlayerCharacterController::ReadVerticalMove() const {
    using enum MovementState;
    // The movement state is a set of flags, and either of these two is enough. Elsewhere the
    // buttons are not even read.
    if ((Character().GetMovementState() & (IsUnderWater | IsClimbing)) == None) {
        return None;
    }
    // Up is asked first and wins if both buttons are held.
    if (InputManager::GetButton("SwimUp")) {
        return Up;
    }
    return InputManager::GetButton("SwimDown") ? Down : None;
}

// The one list behind both update methods. A new input state has to be added here, with the array
// size raised to match, or it will never advance. The pointers lead to members, so they are good
// for as long as the controller lives.
std::array<InputStateManager*, 5> BasePlayerCharacterController::InputStates() {
    return {&_activateInput, &_pickupItemInput, &_reloadInput, &_exitVehicleInput, &_switchEquipWeaponSetInput};
}

void BasePlayerCharacterController::UpdateInputStates() {
    for (InputStateManager* state : InputStates()) {
        // Every state gets the frame's duration, whether or not its button is in use, so that
        // states measuring time do not fall behind.
        state->OnUpdate(Engine::Time::DeltaTime());
    }
}

void BasePlayerCharacterController::LateUpdateInputStates() {
    for (InputStateManager* state : InputStates()) {
        state->OnLateUpdate();
    }
}

} // namespace Fenwyr
