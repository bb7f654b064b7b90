#include "control/camera/camera_controllers.hpp"

#include "control/camera/follow_camera_controls.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/render/world/terrain.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/default_execution_orders.hpp"
#include "gamedata/game_access.hpp"
#include "models/character_model_manager.hpp"
#include "ui/framework/settings/minimap_rotation_setting.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace Fenwyr {

namespace {

/// Nearer than this to the point that it looks at, the camera stands in the character's head and shoulders.
constexpr float kNearestSeenDistance = 1.0f;
/// A post or a pole is no wider than this across, and at least this many times as tall as it is wide.
constexpr float kThinPropWidth = 1.0f;
constexpr float kThinPropSlenderness = 2.0f;
/// Loose scenery no bigger than this any way, such as a clump of grass, a bush, a crate or a stone, gives way to the
/// camera; bigger scenery, such as cliffs and buildings, is the place itself and stays.
constexpr float kSmallPropSize = 4.0f;
/// How near to the line of sight a prop may stand before it is hidden; the near side of the view is wider than the
/// line.
constexpr float kLineOfSightClearance = 0.4f;

/// Whether scenery blocks nothing and belongs to nothing that plays.
bool TakesNoPartInPlay(const Engine::Node& node) {
    return !node.FindInParents<Engine::Collider>() && !node.FindInParents<BaseGameEntity>();
}

/// Posts and poles, however tall, and small scenery give way to the camera.
bool GivesWay(const Engine::Bounds& bounds) {
    const Vector3 size = bounds.Size();
    const float width = std::max(size.x, size.z);
    const bool isThin = width <= kThinPropWidth && size.y >= width * kThinPropSlenderness;
    return isThin || std::max(width, size.y) <= kSmallPropSize;
}

/// A prop that holds the camera or stands anywhere between it and the point that it looks at: near the camera it
/// fills much of the view, and further on it hides the character, as a stack of crates does that he stands behind.
bool StandsInTheWay(Engine::Bounds bounds, const Vector3& camera, const Vector3& lookAt) {
    bounds.extents += Vector3(kLineOfSightClearance);
    const Vector3 sight = lookAt - camera;
    const std::optional<float> entry = bounds.Raycast(Ray(camera, sight));
    return entry && *entry <= Math::Length(sight);
}

/// A foe may stand this close round the line of sight before it is left out; a ray alone would let one that covers all
/// but a sliver of the character stay.
constexpr float kFoeSightClearance = 0.3f;
/// The sight stops short of the point looked at by this much, so that a foe right before the character, that hides
/// nothing of him, is not caught by its end.
constexpr float kFoeSightShortfall = 0.6f;
constexpr int kMaxFoesInTheWay = 16;

/// Whether the camera comes in before this foe as before a wall: its body is solid, on a layer that walls are on. Its
/// hit boxes, which are triggers, do not make it any less so.
bool IsWallToTheCamera(const BaseCharacterEntity& foe, int wallLayerMask) {
    const Engine::Collider* body = foe.FindComponent<Engine::Collider>();
    return body && !body->IsTrigger() && (wallLayerMask & (1 << foe.GetNode().Layer())) != 0;
}

/// The scene on which the view was last set up behind a character. The heading that it stores looks along a way of
/// that map, which means nothing on another.
std::string& ViewScene() {
    static std::string scene;
    return scene;
}

} // namespace

Engine::Camera* ICameraController::GetCamera() const {
    const FollowCameraControls* rig = CameraControls();
    return rig ? rig->CacheCamera() : nullptr;
}

Engine::Node* ICameraController::CameraTransform() const {
    const FollowCameraControls* rig = CameraControls();
    return rig ? rig->CacheCameraTransform() : nullptr;
}

void BaseCameraController::SetFollowingEntityTransform(Engine::Node* node) {
    if (_rig) {
        _rig->target = node;
    }
}

void BaseCameraController::OnDestroy() {
    if (_rig) {
        Engine::Destroy(_rig->GetNode());
    }
}

void BaseCameraController::CreateRig(const FollowCameraControls* rigTemplate, std::string_view fieldName) {
    if (!rigTemplate) {
        const auto className = Engine::Types::NameOf(typeid(*this));
        Engine::Log::Warning(className, "`{}` is empty, so the `{}` component is disabling", fieldName, className);
        SetEnabled(false);
        return;
    }
    _rig = Engine::Instantiate(*rigTemplate);
}

void DefaultGameplayCameraController::Describe(Engine::Fields& fields) {
    BaseCameraController::Describe(fields);
    FENWYR_FIELDS(fields, gameplayCameraTemplate, aimAssistPlayer, aimAssistMonster, aimAssistBuilding,
                  aimAssistHarvestable);
}

int DefaultGameplayCameraController::ExecutionOrder() const {
    return DefaultExecutionOrders::GAMEPLAY_CAMERA_CONTROLLER;
}

void DefaultGameplayCameraController::SetData(FollowCameraControls* rigTemplate) {
    gameplayCameraTemplate = rigTemplate;
    aimAssistPlayer = aimAssistMonster = aimAssistBuilding = aimAssistHarvestable = true;
}

void DefaultGameplayCameraController::Init() {
    CreateRig(gameplayCameraTemplate, "gameplayCameraTemplate");
}

void DefaultGameplayCameraController::Setup(BasePlayerCharacterEntity& characterEntity) {
    _playerCharacterEntity = characterEntity;
    FindLooseProps();
    // Who comes onto another map sees it from behind his character, the way that he arrives facing; at a start the
    // view is as he left it.
    const std::string& scene = Engine::Scenes::ActiveName();
    if (FollowCameraControls* rig = CameraControls(); rig && !ViewScene().empty() && ViewScene() != scene) {
        rig->TurnTo(characterEntity.CurrentRotation().y);
    }
    ViewScene() = scene;
}

void DefaultGameplayCameraController::Desetup(BasePlayerCharacterEntity* characterEntity) {
    BaseCameraController::Desetup(characterEntity);
    SetCharacterHidden(false);
    for (const HiddenFoe& hidden : _hiddenFoes) {
        hidden.ShowAgain();
    }
    _hiddenFoes.clear();
    for (const LooseProp& prop : _looseProps) {
        prop.SetHidden(false);
    }
    _looseProps.clear();
    _playerCharacterEntity = nullptr;
}

void DefaultGameplayCameraController::LateUpdate() {
    const FollowCameraControls* rig = CameraControls();
    // The first-person view stands in the head by design, and shows what its own model lets it show.
    const bool isInBody = rig && rig->enableWallHitSpring && rig->ArmLength() < kNearestSeenDistance &&
                          _playerCharacterEntity && !_playerCharacterEntity->ModelManager().IsFps();
    SetCharacterHidden(isInBody);
    if (rig) {
        HideLoosePropsInTheWay(*rig);
        HideFoesInTheWay(*rig);
    }
}

std::optional<Engine::Bounds> DefaultGameplayCameraController::LooseProp::WorldBounds() const {
    if (renderer) {
        return renderer->WorldBounds();
    }
    if (terrain && tree < terrain->TreeCount()) {
        return terrain->TreeBounds(tree);
    }
    return std::nullopt;
}

void DefaultGameplayCameraController::LooseProp::SetHidden(bool isHidden) const {
    if (renderer) {
        renderer->forceRenderingOff = isHidden;
    } else if (terrain && tree < terrain->TreeCount()) {
        terrain->SetTreeHidden(tree, isHidden);
    }
}

void DefaultGameplayCameraController::FindLooseProps() {
    _looseProps.clear();
    for (Engine::Renderer* renderer : Engine::Scenes::FindAll<Engine::Renderer>()) {
        if (TakesNoPartInPlay(renderer->GetNode()) && GivesWay(renderer->WorldBounds())) {
            _looseProps.push_back({.renderer = renderer});
        }
    }
    // A terrain's own collider is its ground; its trees are solid only by their own shapes. Those that block nothing
    // are strewn things, however big, such as the largest boulders, never the place itself: they all give way.
    for (Engine::Terrain* terrain : Engine::Scenes::FindAll<Engine::Terrain>()) {
        for (int tree = 0; tree < terrain->TreeCount(); ++tree) {
            if (terrain->TreeKind(tree).collider.shape == Engine::TreeCollider::Shape::None) {
                _looseProps.push_back({.terrain = terrain, .tree = tree});
            }
        }
    }
}

// Scenery that blocks nothing lets the camera come to rest right behind it or inside it, where it would fill the view.
void DefaultGameplayCameraController::HideLoosePropsInTheWay(const FollowCameraControls& rig) {
    const Engine::Node* camera = rig.CacheCameraTransform();
    const Engine::Node* followed = rig.target;
    const bool isFollowing = camera && followed;
    const Vector3 from = isFollowing ? camera->Position() : Vector3();
    const Vector3 lookAt = isFollowing ? followed->Position() + followed->Up() * rig.targetOffset.y : Vector3();
    for (const LooseProp& prop : _looseProps) {
        if (const std::optional<Engine::Bounds> bounds = prop.WorldBounds()) {
            prop.SetHidden(isFollowing && StandsInTheWay(*bounds, from, lookAt));
        }
    }
}

void DefaultGameplayCameraController::HiddenFoe::ShowAgain() const {
    // Only the parts that were hidden for the view: those that were hidden before stay so.
    for (Engine::Renderer* part : parts) {
        if (part) {
            part->forceRenderingOff = false;
        }
    }
}

// Foes block nothing for the camera, so it does not come in before them; in a fight those that come round behind the
// character, as tall as he is, would hide him wholly. While one stands in the line of sight to his head, his chest or
// his middle it is not drawn.
void DefaultGameplayCameraController::HideFoesInTheWay(const FollowCameraControls& rig) {
    const Engine::Node* camera = rig.CacheCameraTransform();
    const Engine::Node* followed = rig.target;
    const Engine::Collider* body =
        _playerCharacterEntity ? _playerCharacterEntity->FindComponent<Engine::Collider>() : nullptr;
    std::vector<BaseCharacterEntity*> inTheWay;
    if (camera && followed && body && rig.ArmLength() > 0.0f) {
        const Vector3 from = camera->Position();
        const Engine::Bounds bodyBounds = body->GetBounds();
        const Vector3 lookAt = followed->Position() + followed->Up() * rig.targetOffset.y;
        const Vector3 chest = bodyBounds.center + Math::kUp * (bodyBounds.extents.y / 2.0f);
        std::array<Engine::RaycastHit, kMaxFoesInTheWay> hits;
        for (const Vector3& seen : {lookAt, chest, bodyBounds.center}) {
            const Vector3 sight = seen - from;
            const float length = Math::Length(sight) - kFoeSightShortfall;
            if (length <= 0.0f) {
                continue;
            }
            const int count = Engine::Physics::SphereCast(Ray(from, sight / Math::Length(sight)), kFoeSightClearance,
                                                          length, hits, GameAccess::Settings().monsterLayer.Mask(),
                                                          Engine::QueryTriggerInteraction::Collide);
            for (const Engine::RaycastHit& hit : std::span(hits).first(count)) {
                BaseCharacterEntity* foe = hit.node->FindInParents<BaseCharacterEntity>();
                if (!foe || foe == _playerCharacterEntity.Get() || std::ranges::find(inTheWay, foe) != inTheWay.end()) {
                    continue;
                }
                // The foe the player has chosen is what he strikes at: it stays drawn wherever it stands.
                if (_playerCharacterEntity->GetTargetEntity() == foe) {
                    continue;
                }
                // A foe as solid as a wall, such as a stone, keeps the camera in front of it instead.
                if (!IsWallToTheCamera(*foe, rig.wallHitLayerMask)) {
                    inTheWay.push_back(foe);
                }
            }
        }
    }
    std::erase_if(_hiddenFoes, [&](const HiddenFoe& hidden) {
        if (hidden.foe && std::ranges::find(inTheWay, hidden.foe.Get()) != inTheWay.end()) {
            return false;
        }
        hidden.ShowAgain();
        return true;
    });
    for (BaseCharacterEntity* foe : inTheWay) {
        const auto isHidden = [&](const HiddenFoe& hidden) { return hidden.foe.Get() == foe; };
        if (std::ranges::any_of(_hiddenFoes, isHidden)) {
            continue;
        }
        HiddenFoe& hidden = _hiddenFoes.emplace_back(HiddenFoe{.foe = foe});
        for (Engine::Renderer* part : foe->GetNode().FindAllInChildren<Engine::Renderer>()) {
            if (!part->forceRenderingOff) {
                part->forceRenderingOff = true;
                hidden.parts.emplace_back(part);
            }
        }
    }
}

void DefaultGameplayCameraController::SetCharacterHidden(bool isHidden) const {
    if (_playerCharacterEntity) {
        _playerCharacterEntity->ModelManager().SetIsHide(CharacterModelManager::HIDE_SETTER_CONTROLLER, isHidden);
    }
}

void DefaultMinimapCameraController::Describe(Engine::Fields& fields) {
    BaseCameraController::Describe(fields);
    FENWYR_FIELDS(fields, minimapCameraTemplate);
}

void DefaultMinimapCameraController::Init() {
    CreateRig(minimapCameraTemplate, "minimapCameraTemplate");
}

void DefaultMinimapCameraController::Desetup(BasePlayerCharacterEntity* characterEntity) {
    BaseCameraController::Desetup(characterEntity);
    _gameplayCamera = nullptr;
}

void DefaultMinimapCameraController::Update() {
    FollowCameraControls* rig = CameraControls();
    if (const std::optional<float> yaw = rig ? WantedYaw() : std::nullopt) {
        rig->minYRotation = rig->maxYRotation = rig->yRotation = *yaw;
    }
}

std::optional<float> DefaultMinimapCameraController::WantedYaw() const {
    return MinimapRotationSetting::MinimapYaw(CameraControls()->target, _gameplayCamera);
}

} // namespace Fenwyr
