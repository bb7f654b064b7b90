#include "control/input/input_manager.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "control/targeting.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/render/renderers/world_text.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphics/graphic.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/client/client_generic_actions.hpp"
#include "world/drops/base_drop_entity.hpp"
#include "world/npcs/npc_entity.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <span>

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

/// How near the solid of a stall or a store its keeper stands: at its counter or its door.
constexpr float kKeeperStandsWithin = 1.0f;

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

/// The box that a drop is aimed at by: its drawn bag, or its solid where nothing of it is drawn.
std::optional<Bounds> ShapeOfDrop(const BaseGameEntity& drop) {
    if (std::optional<Bounds> shape = DrawnBounds(drop)) {
        return shape;
    }
    const Engine::Collider* solid = drop.FindComponent<Engine::Collider>();
    return solid ? std::optional(solid->GetBounds()) : std::nullopt;
}

/// How far along the ray it leaves the box, if it passes through it.
std::optional<float> LeavingDistance(const Bounds& box, const Ray& ray) {
    const std::optional<float> entry = box.Raycast(ray);
    if (!entry) {
        return std::nullopt;
    }
    // Seen from beyond the box, back along the ray, its far face is the one entered.
    const float beyond = *entry + 2.0f * Math::Length(box.extents) + 1.0f;
    const std::optional<float> back = box.Raycast(Ray(ray.PointAt(beyond), -ray.direction));
    return back ? beyond - *back : *entry;
}

/// The names written in the world over a drop, as they are shown now.
std::vector<Engine::WorldText*> ShownLabels(const BaseGameEntity& entity) {
    std::vector<Engine::WorldText*> labels;
    if (!dynamic_cast<const BaseDropEntity*>(&entity)) {
        return labels;
    }
    for (Engine::WorldText* label : entity.GetNode().FindAllInChildren<Engine::WorldText>()) {
        if (label->IsActiveAndEnabled() && !label->forceRenderingOff && !label->text.empty()) {
            labels.push_back(label);
        }
    }
    return labels;
}

Bounds Enclosing(const std::array<Vector3, 4>& corners) {
    Bounds box = Bounds::FromMinMax(corners[0], corners[0]);
    for (const Vector3& corner : corners) {
        box.Encapsulate(corner);
    }
    return box;
}

/// How far along the ray it crosses a label's face within its corners (bottom left, top left, top right, bottom
/// right).
std::optional<float> RaycastLabel(const Ray& ray, const std::array<Vector3, 4>& corners) {
    const Vector3 up = corners[1] - corners[0];
    const Vector3 across = corners[3] - corners[0];
    const Vector3 normal = Math::Cross(up, across);
    if (Math::Dot(up, up) <= 0.0f || Math::Dot(across, across) <= 0.0f || Math::Dot(normal, normal) <= 0.0f) {
        return std::nullopt;
    }
    const std::optional<float> distance = Plane::FromNormalAndPoint(Math::Normalized(normal), corners[0]).Raycast(ray);
    if (!distance) {
        return std::nullopt;
    }
    const Vector3 offset = ray.PointAt(*distance) - corners[0];
    const float along = Math::Dot(offset, across) / Math::Dot(across, across);
    const float height = Math::Dot(offset, up) / Math::Dot(up, up);
    return along >= 0.0f && along <= 1.0f && height >= 0.0f && height <= 1.0f ? distance : std::nullopt;
}

std::array<Vector3, 8> CornersOf(const Bounds& box) {
    std::array<Vector3, 8> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Vector3 side((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        corners[corner] = box.center + box.extents * side;
    }
    return corners;
}

/// How far from the middle of a rectangle a point lies, as a share of the way to its edge along the axis where that
/// share is larger: 0 at the middle, 1 on the edge.
float ShareFromMiddle(const Rect& box, const Vector2& point) {
    const Vector2 offset = glm::abs(point - box.Center());
    const Vector2 half = glm::max(box.Size() * 0.5f, Vector2(1.0f));
    return std::max(offset.x / half.x, offset.y / half.y);
}

/// Where the name plates and marks over an entity hang: an NPC's plate and quest mark, the plate over a foe or another
/// player.
std::array<const Engine::Node*, 2> MarkHolders(const BaseGameEntity& entity) {
    if (const auto* npc = dynamic_cast<const NpcEntity*>(&entity)) {
        return {npc->characterUiTransform.Get(), npc->questIndicatorContainer.Get()};
    }
    if (const auto* character = dynamic_cast<const BaseCharacterEntity*>(&entity)) {
        return {character->characterUiTransform.Get(), nullptr};
    }
    return {};
}

/// The boxes round what is drawn over an entity to say what it is: a character's or an NPC's name plate, an NPC's
/// quest mark, the name over a drop. A player takes them for part of the thing, though they hang in the air over it,
/// and a foe's body moves on under its plate as it hops or runs. With `overAll`, only the marks drawn over whatever
/// stands before them: the plates and quest marks, which a rock or a rise between them and the camera does not hide.
std::vector<Bounds> DrawnMarks(const BaseGameEntity& entity, const Engine::Camera* camera, bool overAll = false) {
    std::vector<Bounds> marks;
    if (camera && !overAll) {
        for (Engine::WorldText* label : ShownLabels(entity)) {
            marks.push_back(Enclosing(label->WorldCorners(camera->GetNode())));
        }
    }
    for (const Engine::Node* holder : MarkHolders(entity)) {
        if (!holder) {
            continue;
        }
        for (const Engine::Graphic* graphic : holder->FindAllInChildren<Engine::Graphic>()) {
            const auto* rect = graphic->GetNode().FindComponent<Engine::RectTransform>();
            const Engine::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
            if (!graphic->IsActiveAndEnabled() || graphic->GetColor().a <= 0.0f || !canvas || !canvas->IsEnabled() ||
                canvas->Mode() != Engine::CanvasMode::World || (overAll && canvas->depthTest)) {
                continue;
            }
            marks.push_back(Enclosing(rect->WorldCorners()));
        }
    }
    return marks;
}

/// The NPCs who keep the scenery whose solid this is, such as a smith at the counter of his stall, nearest first.
std::vector<NpcEntity*> KeepersOf(const Engine::Collider& scenery) {
    std::vector<std::pair<float, NpcEntity*>> keepers;
    for (NpcEntity* npc : Engine::Scenes::FindAll<NpcEntity>()) {
        const Vector3 feet = npc->Position();
        const float away = Math::Distance(Math::XZ(scenery.ClosestPoint(feet)), Math::XZ(feet));
        if (away <= kKeeperStandsWithin) {
            keepers.emplace_back(away, npc);
        }
    }
    std::ranges::sort(keepers, {}, &std::pair<float, NpcEntity*>::first);
    std::vector<NpcEntity*> nearestFirst;
    for (const auto& [away, npc] : keepers) {
        nearestFirst.push_back(npc);
    }
    return nearestFirst;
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
                ClientGenericActions::ClientReceiveGameMessage(Character().SeatRefusal());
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
    const bool is2D = GameInstance::Singleton()->Is2D();
    ITargetableEntity* metDrop = nullptr;
    ITargetableEntity* metFoe = nullptr;
    for (const Engine::RaycastHit& hit : _physicFunctions->Hits()) {
        if (scenery && hit.distance > scenery->distance + kSeeThroughScenery) {
            break;
        }
        if (HasCharacter() && IsOwnRide(Character(), EntityOf(hit))) {
            continue;
        }
        auto* entity = hit.node->FindComponent<ITargetableEntity>();
        if (const std::optional<TargetActionType> action = entity ? ActionOfClickOn(*entity) : std::nullopt) {
            // Drops lie close together, so the solid met first need not be the one aimed at; which it is, is judged
            // once the ray's reach is known.
            if (dynamic_cast<BaseDropEntity*>(entity) && !is2D) {
                metDrop = metDrop ? metDrop : entity;
                continue;
            }
            if (!metDrop) {
                // A drop's name drawn over this body is what the player sees there.
                if (const DrawnTarget over = NameDrawnOver(ray, hit); over.entity) {
                    return {.entity = over.entity, .action = over.action};
                }
                return {.entity = entity, .action = *action};
            }
            // A living foe met past a drop is the one aimed at, unless the pointer is on the drop's name: in a fight
            // a foe is what the hand means.
            metFoe = IsLivingFoe(*entity) ? entity : nullptr;
            reach = hit.distance;
            break;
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
    if (metDrop) {
        bool isByName = false;
        ITargetableEntity* aimed = DropAimedAt(ray, reach, &isByName);
        if (!isByName) {
            if (ITargetableEntity* foe = FoeDrawnAlong(ray, reach, aimed ? aimed : metDrop); foe || metFoe) {
                return {.entity = foe ? foe : metFoe, .action = TargetActionType::Attack};
            }
        }
        aimed = aimed ? aimed : metDrop;
        return {.entity = aimed, .action = ActionOfClickOn(*aimed).value_or(TargetActionType::ClickActivate)};
    }
    // The solids stand roughly inside what is drawn: a foe's arms or a portal's arch reach out of them. A click that
    // met none that takes it goes to the nearest thing drawn where it points, short of the ground or just behind it.
    if (is2D) {
        return {.ground = ground};
    }
    if (const DrawnTarget drawn = NearestDrawnEntity(ray, reach); drawn.entity) {
        // A foe's box, drawn round its legs and claws, may be met nearer than a bag seen above it: the bag is aimed at
        // unless the foe's body still fills the box where the ray meets the bag.
        bool isByName = false;
        const bool mayBeADrop = dynamic_cast<BaseDropEntity*>(drawn.entity) || IsLivingFoe(*drawn.entity);
        if (BaseDropEntity* aimed = mayBeADrop ? DropAimedAt(ray, reach, &isByName) : nullptr) {
            if (BaseCharacterEntity* foe = isByName ? nullptr : FoeDrawnAlong(ray, reach, aimed)) {
                return {.entity = foe, .action = TargetActionType::Attack};
            }
            return {.entity = aimed, .action = ActionOfClickOn(*aimed).value_or(TargetActionType::ClickActivate)};
        }
        return {.entity = drawn.entity, .action = drawn.action};
    }
    // A plate is drawn over the rock or the rise that hides its owner, and the player taps what he sees there.
    if (const DrawnTarget plate = NearestDrawnEntity(ray, kClickReach, 0.0f, true); plate.entity) {
        return {.entity = plate.entity, .action = plate.action};
    }
    // A stall or a store is its keeper's, and a click on it, with nothing drawn nearer along the ray, is meant for him:
    // as a step onto its solid, it would go nowhere.
    if (scenery) {
        for (NpcEntity* keeper : KeepersOf(*scenery->collider)) {
            if (const std::optional<TargetActionType> action = ActionOfClickOn(*keeper)) {
                return {.entity = keeper, .action = *action};
            }
        }
    }
    // The pick reaches only so far, and the view shows farther: a click on something drawn beyond, with nothing
    // nearer to take it, says why it does nothing.
    if (const DrawnTarget beyond = NearestDrawnEntity(ray, kInfiniteReach, kClickReach); !ground && beyond.entity) {
        return {.beyond = beyond.entity, .beyondEntry = beyond.entry};
    }
    return {.ground = ground};
}

PlayerCharacterController::DrawnTarget
PlayerCharacterController::NearestDrawnEntity(const Ray& ray, float reach, float from, bool isOnMarksOverAll) const {
    DrawnTarget nearest;
    for (BaseGameEntity* entity : Engine::Scenes::FindAll<BaseGameEntity>()) {
        if (HasCharacter() && IsOwnRide(Character(), entity)) {
            continue;
        }
        // From inside the box of a large thing, such as a tree over the camera, nothing tells where it is drawn.
        std::optional<float> entry;
        if (const std::optional<Bounds> drawn = isOnMarksOverAll ? std::nullopt : DrawnBounds(*entity);
            drawn && !drawn->Contains(ray.origin)) {
            entry = drawn->Raycast(ray);
        }
        for (const Bounds& mark : DrawnMarks(*entity, GameplayCamera(), isOnMarksOverAll)) {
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

PlayerCharacterController::DrawnTarget PlayerCharacterController::NameDrawnOver(const Ray& ray,
                                                                                const Engine::RaycastHit& body) const {
    const Engine::Camera* camera = GameplayCamera();
    if (!camera) {
        return {};
    }
    // A name is drawn where it lies nearer than what is behind it: it covers the body unless the ray has passed
    // through the whole body before it meets the name.
    float reach = LeavingDistance(body.collider->GetBounds(), ray).value_or(body.distance);
    DrawnTarget nearest;
    for (BaseDropEntity* drop : Engine::Scenes::FindAll<BaseDropEntity>()) {
        for (Engine::WorldText* label : ShownLabels(*drop)) {
            const std::optional<float> onName = RaycastLabel(ray, label->WorldCorners(camera->GetNode()));
            if (!onName || *onName > reach) {
                continue;
            }
            if (const std::optional<TargetActionType> action = ActionOfClickOn(*drop)) {
                reach = *onName;
                nearest = {drop, *action, *onName};
            }
        }
    }
    return nearest;
}

BaseCharacterEntity* PlayerCharacterController::FoeDrawnAlong(const Ray& ray, float reach,
                                                              ITargetableEntity* drop) const {
    const BaseGameEntity* dropEntity = drop ? Targeting::GameEntityOf(drop) : nullptr;
    const std::optional<Bounds> bag = dropEntity ? ShapeOfDrop(*dropEntity) : std::nullopt;
    const float onTheBag = bag ? bag->Raycast(ray).value_or(0.0f) : 0.0f;
    BaseCharacterEntity* nearest = nullptr;
    for (BaseCharacterEntity* character : Engine::Scenes::FindAll<BaseCharacterEntity>()) {
        const std::optional<Bounds> drawn = IsLivingFoe(*character) ? DrawnBounds(*character) : std::nullopt;
        // Its drawn box holds much air round legs and claws; its solid tells whether its body lies behind the bag.
        const Engine::Collider* solid = drawn && bag ? character->FindComponent<Engine::Collider>() : nullptr;
        if (const std::optional<float> leaving = solid ? LeavingDistance(solid->GetBounds(), ray) : std::nullopt;
            bag && (!leaving || *leaving < onTheBag)) {
            continue;
        }
        if (const std::optional<float> entry = drawn ? drawn->Raycast(ray) : std::nullopt; entry && *entry < reach) {
            nearest = character;
            reach = *entry;
        }
    }
    return nearest;
}

bool PlayerCharacterController::IsLivingFoe(ITargetableEntity& entity) const {
    const auto* character = dynamic_cast<const BaseCharacterEntity*>(Targeting::GameEntityOf(&entity));
    return HasCharacter() && character && character != &Character() && IsAliveAndSeen(character) &&
           character->IsEnemy(Character().GetInfo()) && ActionOfClickOn(entity) == TargetActionType::Attack;
}

BaseDropEntity* PlayerCharacterController::DropAimedAt(const Ray& ray, float reach, bool* isByName) const {
    const Engine::Camera* camera = GameplayCamera();
    if (!camera) {
        return nullptr;
    }
    const Vector2 pointer = Math::XY(camera->WorldToScreenPoint(ray.PointAt(1.0f)));
    BaseDropEntity* aimed = nullptr;
    float aimedShare = kInfiniteReach;
    bool isAimedByName = false;
    const auto weigh = [&](BaseDropEntity& drop, std::span<const Vector3> corners, bool isName) {
        if (const float share = ShareFromMiddle(camera->ScreenBoxOf(corners), pointer); share < aimedShare) {
            aimed = &drop;
            aimedShare = share;
            isAimedByName = isName;
        }
    };
    for (BaseDropEntity* drop : Engine::Scenes::FindAll<BaseDropEntity>()) {
        if (!ActionOfClickOn(*drop)) {
            continue;
        }
        for (Engine::WorldText* label : ShownLabels(*drop)) {
            const std::array<Vector3, 4> corners = label->WorldCorners(camera->GetNode());
            if (const std::optional<float> entry = RaycastLabel(ray, corners); entry && *entry < reach) {
                weigh(*drop, corners, true);
            }
        }
        const std::optional<Bounds> shape = ShapeOfDrop(*drop);
        if (const std::optional<float> entry = shape ? shape->Raycast(ray) : std::nullopt; entry && *entry < reach) {
            weigh(*drop, CornersOf(*shape), false);
        }
    }
    if (isByName) {
        *isByName = isAimedByName;
    }
    return aimed;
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
    _approachStand = {};
    if (HasCharacter()) {
        Character().SetTargetEntity(nullptr);
    }
}

} // namespace Fenwyr
