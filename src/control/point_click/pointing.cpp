#include "control/input/input_manager.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "control/targeting.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphics/graphic.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/client/client_generic_actions.hpp"
#include "world/npcs/npc_entity.hpp"

#include <cmath>
#include <limits>

namespace Fenwyr {

namespace {

using Mode = PlayerCharacterControllerMode;

constexpr float kClickReach = 100.0f;
constexpr float kInfiniteReach = std::numeric_limits<float>::infinity();
/// How far past the first scenery that it meets a click still finds an NPC, a foe or loot: as deep as a stall or a
/// stack of crates.
constexpr float kSeeThroughScenery = 3.0f;
/// How far the drawn ground may lie below its solid, which is shaped more roughly. A click that grazes a low rise in
/// the solid still finds an NPC, a foe or loot drawn just behind it, where the drawn rise lies lower: farther along a
/// ray that grazes the ground than along one that looks down on it.
constexpr float kGroundDrawnBelowItsSolid = 0.75f;

/// How far along the ray, past where it meets the ground's solid, something drawn may still take a click.
float SeeThroughGround(const Ray& ray) {
    constexpr float kFlattest = kGroundDrawnBelowItsSolid / kClickReach;
    return kGroundDrawnBelowItsSolid / std::max(-ray.direction.y, kFlattest);
}

/// A solid that takes no part in play: neither ground nor anything of an entity.
bool IsScenery(const Engine::RaycastHit& hit) {
    return !dynamic_cast<const Engine::TerrainCollider*>(hit.collider) &&
           !hit.node->FindInParents<ITargetableEntity>(Engine::Inactive::Include);
}

/// Whether a hit is on the character itself, on the vehicle that it rides or on another who rides that with it. From a
/// camera behind the character they stand before whatever it goes to, so a click passes them by.
bool IsOwnRide(const BaseGameEntity& character, const BaseGameEntity* entity) {
    const IVehicleEntity* ridden = character.PassengingVehicleEntity();
    return entity && (entity == &character ||
                      (ridden && (entity == ridden->Entity() || entity->PassengingVehicleEntity() == ridden)));
}

const BaseGameEntity* EntityOf(const Engine::RaycastHit& hit) {
    return Targeting::GameEntityOf(hit.node->FindInParents<ITargetableEntity>(Engine::Inactive::Include));
}

/// The box round what is drawn of an entity's body: its figure and its props, not its labels or effects.
std::optional<Bounds> DrawnBounds(const BaseGameEntity& entity) {
    std::optional<Bounds> drawn;
    for (const Engine::Renderer* renderer : entity.GetNode().FindAllInChildren<Engine::Renderer>()) {
        const bool isShape = dynamic_cast<const Engine::MeshRenderer*>(renderer) ||
                             dynamic_cast<const Engine::SkinnedMeshRenderer*>(renderer);
        // A rider or a thing carried is an entity of its own.
        if (!isShape || !renderer->IsEnabled() || renderer->GetNode().FindInParents<BaseGameEntity>() != &entity) {
            continue;
        }
        if (drawn) {
            drawn->Encapsulate(renderer->WorldBounds());
        } else {
            drawn = renderer->WorldBounds();
        }
    }
    return drawn;
}

/// The boxes round what is drawn over an NPC to say who it is and what it has for the player: its name plate and its
/// quest mark. A player takes them for part of the NPC, though they hang in the air over its head.
std::vector<Bounds> DrawnMarks(const BaseGameEntity& entity) {
    std::vector<Bounds> marks;
    const auto* npc = dynamic_cast<const NpcEntity*>(&entity);
    if (!npc) {
        return marks;
    }
    for (const Engine::Node* holder : {npc->characterUiTransform.Get(), npc->questIndicatorContainer.Get()}) {
        if (!holder) {
            continue;
        }
        for (const Engine::Graphic* graphic : holder->FindAllInChildren<Engine::Graphic>()) {
            const auto* rect = graphic->GetNode().FindComponent<Engine::RectTransform>();
            const Engine::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
            if (!graphic->IsActiveAndEnabled() || graphic->GetColor().a <= 0.0f || !canvas || !canvas->IsEnabled() ||
                canvas->Mode() != Engine::CanvasMode::World) {
                continue;
            }
            const std::array<Vector3, 4> corners = rect->WorldCorners();
            Bounds box = Bounds::FromMinMax(corners[0], corners[0]);
            for (const Vector3& corner : corners) {
                box.Encapsulate(corner);
            }
            marks.push_back(box);
        }
    }
    return marks;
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
        _pressPick.reset();
        return;
    }
    ClearTarget(true);
    _didActionOnTarget = false;
    // The player pressed on what the last frame showed, and until this frame's updates are done nothing has moved on
    // from there. A release in the frame of its press is told only in the next, after a frame's walking, so such a
    // click is judged where the press found it.
    if (InputManager::GetMouseButtonDown(0)) {
        _pressPick = PickClicked(*camera);
    } else if (gesture == Gesture::Pressing) {
        _pressPick.reset();
    }
    if (gesture == Gesture::Pressing) {
        return;
    }
    if (gesture == Gesture::Hold) {
        FindClickObjects(*camera);
        TargetHeldEntity();
        return;
    }
    const ClickPick pick = _pressPick ? *std::exchange(_pressPick, std::nullopt) : PickClicked(*camera);
    std::optional<Vector3> ground = pick.ground;
    if (pick.entity) {
        SetTarget(pick.entity.Get(), pick.action);
        _isFollowingTarget = true;
        ground.reset();
        if (pick.action == TargetActionType::Attack) {
            TellIfShieldedBySafeArea(pick.entity.Get());
            // The rider is told at once: the approach may never come within reach, with the foe pressed to the side
            // of what is ridden.
            if (Character().IsSeatForbidding(false)) {
                ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_GET_OFF_FIRST);
            }
        }
    } else if (pick.isOnNothing) {
        ClearTarget();
    } else if (pick.beyond) {
        ClientGenericActions::ClientReceiveGameMessage(
            UIFormatKeys::UI_FORMAT_TOO_FAR_TO_CLICK,
            {pick.beyond->Title(), Engine::Text::N0(std::ceil(pick.beyondEntry)), Engine::Text::N0(kClickReach)});
    }
    if (ground && controllerMode != Mode::Both) {
        SelectedEntity = nullptr;
        HideNpcDialog();
        ClearQueueUsingSkill();
        _isFollowingTarget = false;
        OnPointClickOnGround(*ground);
    }
}

PlayerCharacterController::ClickPick PlayerCharacterController::PickClicked(const Engine::Camera& camera) {
    const Vector3 underPointer = FindClickObjects(camera);
    ClickPick pick = PickAlong(camera.ScreenPointToRay(InputManager::MousePosition()));
    if (GameInstance::Singleton()->Is2D() && _physicFunctions->Hits().empty()) {
        pick.isOnNothing = true;
        pick.ground = Math::FromXY(Math::XY(underPointer));
    }
    return pick;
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

PlayerCharacterController::ClickPick PlayerCharacterController::PickAlong(const Ray& ray) const {
    // Scenery is shaped roughly, so its solid may stand round an NPC under an awning or loot on a counter. The click
    // looks a little way past it before it counts as a step to the scenery.
    std::optional<Engine::RaycastHit> scenery;
    std::optional<Vector3> ground;
    // How far along the ray something drawn may still take the click.
    float reach = kClickReach;
    for (const Engine::RaycastHit& hit : _physicFunctions->Hits()) {
        if (scenery && hit.distance > scenery->distance + kSeeThroughScenery) {
            break;
        }
        if (HasCharacter() && IsOwnRide(Character(), EntityOf(hit))) {
            continue;
        }
        auto* entity = hit.node->FindComponent<ITargetableEntity>();
        if (const std::optional<TargetActionType> action = entity ? ActionOfClickOn(*entity) : std::nullopt) {
            return {.entity = entity, .action = *action};
        }
        if (hit.collider->IsTrigger()) {
            continue;
        }
        if (scenery || !IsScenery(hit)) {
            ground = scenery ? scenery->point : hit.point;
            reach = hit.distance;
            if (dynamic_cast<const Engine::TerrainCollider*>(hit.collider)) {
                reach += SeeThroughGround(ray);
            }
            break;
        }
        scenery = hit;
        reach = hit.distance + kSeeThroughScenery;
    }
    if (!ground && scenery) {
        ground = scenery->point;
    }
    // The solids stand roughly inside what is drawn: a foe's arms or a portal's arch reach out of them. A click that
    // met none that takes it goes to the nearest thing drawn where it points, short of the ground or just behind it.
    if (GameInstance::Singleton()->Is2D()) {
        return {.ground = ground};
    }
    if (const DrawnTarget drawn = NearestDrawnEntity(ray, reach); drawn.entity) {
        return {.entity = drawn.entity, .action = drawn.action};
    }
    // The pick reaches only so far, and the view shows farther: a click on something drawn beyond, with nothing
    // nearer to take it, says why it does nothing.
    if (const DrawnTarget beyond = NearestDrawnEntity(ray, kInfiniteReach, kClickReach); !ground && beyond.entity) {
        return {.beyond = beyond.entity, .beyondEntry = beyond.entry};
    }
    return {.ground = ground};
}

PlayerCharacterController::DrawnTarget PlayerCharacterController::NearestDrawnEntity(const Ray& ray, float reach,
                                                                                     float from) const {
    DrawnTarget nearest;
    for (BaseGameEntity* entity : Engine::Scenes::FindAll<BaseGameEntity>()) {
        if (HasCharacter() && IsOwnRide(Character(), entity)) {
            continue;
        }
        // From inside the box of a large thing, such as a tree over the camera, nothing tells where it is drawn.
        std::optional<float> entry;
        if (const std::optional<Bounds> drawn = DrawnBounds(*entity); drawn && !drawn->Contains(ray.origin)) {
            entry = drawn->Raycast(ray);
        }
        for (const Bounds& mark : DrawnMarks(*entity)) {
            if (const std::optional<float> onMark = mark.Raycast(ray); onMark && (!entry || *onMark < *entry)) {
                entry = onMark;
            }
        }
        if (!entry || *entry >= reach || *entry < from) {
            continue;
        }
        if (const std::optional<TargetActionType> action = ActionOfClickOn(*entity)) {
            reach = *entry;
            nearest = {entity, *action, *entry};
        }
    }
    return nearest;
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
