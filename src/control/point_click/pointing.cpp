#include "control/input/input_manager.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "control/targeting.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"

namespace Fenwyr {

namespace {

using Mode = PlayerCharacterControllerMode;

constexpr float kClickReach = 100.0f;
/// How far past the first scenery that it meets a click still finds an NPC, a foe or loot: as deep as a stall or a
/// stack of crates.
constexpr float kSeeThroughScenery = 3.0f;

/// A solid that takes no part in play: neither ground nor anything of an entity.
bool IsScenery(const Engine::RaycastHit& hit) {
    return !dynamic_cast<const Engine::TerrainCollider*>(hit.collider) &&
           !hit.node->FindInParents<ITargetableEntity>(Engine::Inactive::Include);
}

/// Whether a hit is on the character itself, on the vehicle that it rides or on another who rides that with it. From a
/// camera behind the character they stand before whatever it goes to, so a click passes them by.
bool IsOwnRide(const BaseGameEntity& character, const Engine::RaycastHit& hit) {
    const BaseGameEntity* entity =
        Targeting::GameEntityOf(hit.node->FindInParents<ITargetableEntity>(Engine::Inactive::Include));
    const IVehicleEntity* ridden = character.PassengingVehicleEntity();
    return entity && (entity == &character ||
                      (ridden && (entity == ridden->Entity() || entity->PassengingVehicleEntity() == ridden)));
}

} // namespace

void PlayerCharacterController::UpdatePointClickInput() {
    const bool isAimingHotkey = UISceneGameplay && UISceneGameplay->IsUsingHotkey();
    const Engine::Camera* camera = GameplayCamera();
    if (controllerMode == Mode::WASD || ConstructingBuildingEntity() || isAimingHotkey || !camera) {
        return;
    }
    const Gesture gesture = ReadGesture();
    if (gesture == Gesture::Nothing) {
        return;
    }
    ClearTarget(true);
    _didActionOnTarget = false;
    if (gesture == Gesture::Pressing) {
        return;
    }

    const Vector3 underPointer = FindClickObjects(*camera);
    if (gesture == Gesture::Hold) {
        TargetHeldEntity();
        return;
    }
    std::optional<Vector3> ground = TargetClickedEntity();
    if (GameInstance::Singleton()->Is2D() && _physicFunctions->Hits().empty()) {
        ClearTarget();
        ground = Math::FromXY(Math::XY(underPointer));
    }
    if (ground && controllerMode != Mode::Both) {
        SelectedEntity = nullptr;
        HideNpcDialog();
        ClearQueueUsingSkill();
        _isFollowingTarget = false;
        OnPointClickOnGround(*ground);
    }
}

PlayerCharacterController::Gesture PlayerCharacterController::ReadGesture() {
    const Vector2 pointer = InputManager::MousePosition();
    const double now = Engine::Time::PreciseUnscaledTime();
    if (InputManager::GetMouseButtonDown(0)) {
        _isMouseDragOrHoldOrOverUI = false;
        _mouseDownTime = now;
        _mouseDownPosition = pointer;
    }
    const bool isOverScreen = IsPointerOverScreen();
    const bool isDrag = Math::SqrDistance(pointer, _mouseDownPosition) > DETECT_MOUSE_DRAG_DISTANCE_SQUARED;
    const bool isHold = now - _mouseDownTime > DETECT_MOUSE_HOLD_DURATION;
    _isMouseDragOrHoldOrOverUI |= isDrag || isHold || isOverScreen;

    const bool wentUp = InputManager::GetMouseButtonUp(0);
    if (isOverScreen || (!wentUp && !InputManager::GetMouseButton(0))) {
        return Gesture::Nothing;
    }
    if (isHold && !isDrag) {
        return Gesture::Hold;
    }
    return wentUp && !_isMouseDragOrHoldOrOverUI ? Gesture::Click : Gesture::Pressing;
}

Vector3 PlayerCharacterController::FindClickObjects(const Engine::Camera& camera) {
    Vector3 worldPosition;
    _physicFunctions->RaycastPickObjects(camera, InputManager::MousePosition(),
                                         GameInstance::Singleton()->GetTargetLayerMask(), kClickReach, worldPosition);
    return worldPosition;
}

void PlayerCharacterController::TargetHeldEntity() {
    for (const Engine::RaycastHit& hit : _physicFunctions->Hits()) {
        auto* entity = hit.node->FindComponent<IHoldActivatableEntity>();
        if (entity && entity->CanHoldActivate()) {
            SetTarget(entity, TargetActionType::HoldClickActivate);
            _isFollowingTarget = true;
            return;
        }
    }
}

std::optional<Vector3> PlayerCharacterController::TargetClickedEntity() {
    // Scenery is shaped roughly, so its solid may stand round an NPC under an awning or loot on a counter. The click
    // looks a little way past it before it counts as a step to the scenery.
    std::optional<Engine::RaycastHit> scenery;
    for (const Engine::RaycastHit& hit : _physicFunctions->Hits()) {
        if (scenery && hit.distance > scenery->distance + kSeeThroughScenery) {
            break;
        }
        if (HasCharacter() && IsOwnRide(Character(), hit)) {
            continue;
        }
        auto* entity = hit.node->FindComponent<ITargetableEntity>();
        if (const std::optional<TargetActionType> action = entity ? ActionOfClickOn(*entity) : std::nullopt) {
            SetTarget(entity, *action);
            _isFollowingTarget = true;
            return std::nullopt;
        }
        if (hit.collider->IsTrigger()) {
            continue;
        }
        if (scenery || !IsScenery(hit)) {
            return scenery ? scenery->point : hit.point;
        }
        scenery = hit;
    }
    return scenery ? std::optional(scenery->point) : std::nullopt;
}

std::optional<TargetActionType> PlayerCharacterController::ActionOfClickOn(ITargetableEntity& entity) const {
    if (entity.NotBeingSelectedOnClick()) {
        return std::nullopt;
    }
    if (const auto* activatable = dynamic_cast<IActivatableEntity*>(&entity);
        activatable && activatable->CanActivate()) {
        return activatable->ShouldBeAttackTarget() ? TargetActionType::Attack : TargetActionType::ClickActivate;
    }
    if (const auto* drop = dynamic_cast<IPickupActivatableEntity*>(&entity); drop && drop->CanPickupActivate()) {
        return TargetActionType::ClickActivate;
    }
    if (IsAliveAndSeen(dynamic_cast<IDamageableEntity*>(&entity))) {
        return TargetActionType::Attack;
    }
    return std::nullopt;
}

void PlayerCharacterController::MovePoint(const Vector3& position) {
    if (!HasCharacter()) {
        return;
    }
    BasePlayerCharacterEntity& character = Character();
    if (character.IsPlayingActionAnimation()) {
        _destination.reset();
    } else if (Math::Distance(character.MovementTransform().Position(), position) > MIN_START_MOVE_DISTANCE) {
        _destination = position;
        character.PointClickMovement(position);
    }
}

void PlayerCharacterController::SetTarget(ITargetableEntity* entity, TargetActionType targetActionType,
                                          bool checkControllerMode) {
    const BaseGameEntity* gameEntity = Targeting::GameEntityOf(entity);
    if (!HasCharacter() || gameEntity == &Character() || Targeting::IsUnharmableMonster(entity)) {
        return;
    }
    const bool wasSelected = entity && SelectedEntity && entity->EntityTransform() == SelectedEntity->EntityTransform();
    SelectedEntity = entity;
    if (checkControllerMode && controllerMode == Mode::WASD) {
        SetTargetAction(targetActionType);
    } else if (pointClickSetTargetImmediately || wasSelected || (entity && entity->SetAsTargetInOneClick())) {
        SetTargetAction(targetActionType);
        TargetEntity = entity;
        if (gameEntity) {
            Character().SetTargetEntity(gameEntity);
        }
    }
}

void PlayerCharacterController::SetTargetAction(TargetActionType action) {
    if (action != _targetActionType) {
        _previousTargetActionType = std::exchange(_targetActionType, action);
    }
    _destination.reset();
}

void PlayerCharacterController::ClearTarget(bool exceptSelectedTarget) {
    if (!exceptSelectedTarget) {
        SelectedEntity = nullptr;
    }
    TargetEntity = nullptr;
    _previousTargetActionType = _targetActionType = TargetActionType::ClickActivate;
    // Or an approach that was cut short could not be ordered again.
    _previousPointClickPosition = Vector3(Math::kInfinity);
    if (HasCharacter()) {
        Character().SetTargetEntity(nullptr);
    }
}

} // namespace Fenwyr
