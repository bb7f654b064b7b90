#include "control/camera/camera_controllers.hpp"

#include "control/camera/follow_camera_controls.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "models/character_model_manager.hpp"
#include "ui/framework/settings/minimap_rotation_setting.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

/// Nearer than this to the point that it looks at, the camera stands in the character's head and shoulders.
constexpr float kNearestSeenDistance = 1.0f;
/// A post or a pole is no wider than this across, and at least this many times as tall as it is wide.
constexpr float kThinPropWidth = 1.0f;
constexpr float kThinPropSlenderness = 2.0f;
/// How near to the line of sight a thin prop may stand before it is hidden; the near side of the view is wider than
/// the line.
constexpr float kLineOfSightClearance = 0.4f;

bool IsThinProp(const Engine::Renderer& renderer) {
    const Engine::Node& node = renderer.GetNode();
    if (node.FindInParents<Engine::Collider>() || node.FindInParents<BaseGameEntity>()) {
        return false;
    }
    const Vector3 size = renderer.WorldBounds().Size();
    const float width = std::max(size.x, size.z);
    return width <= kThinPropWidth && size.y >= width * kThinPropSlenderness;
}

bool StandsInTheWay(const Engine::Renderer& prop, const Vector3& camera, const Vector3& lookAt) {
    Engine::Bounds bounds = prop.WorldBounds();
    bounds.extents += Vector3(kLineOfSightClearance);
    const Vector3 sight = lookAt - camera;
    const std::optional<float> entry = bounds.Raycast(Ray(camera, Math::Normalized(sight)));
    return entry && *entry <= Math::Length(sight);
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

void DefaultGameplayCameraController::SetData(FollowCameraControls* rigTemplate) {
    gameplayCameraTemplate = rigTemplate;
    aimAssistPlayer = aimAssistMonster = aimAssistBuilding = aimAssistHarvestable = true;
}

void DefaultGameplayCameraController::Init() {
    CreateRig(gameplayCameraTemplate, "gameplayCameraTemplate");
}

void DefaultGameplayCameraController::Setup(BasePlayerCharacterEntity& characterEntity) {
    _playerCharacterEntity = characterEntity;
    FindThinProps();
}

void DefaultGameplayCameraController::Desetup(BasePlayerCharacterEntity* characterEntity) {
    BaseCameraController::Desetup(characterEntity);
    SetCharacterHidden(false);
    for (Engine::Renderer* prop : _thinProps) {
        if (prop) {
            prop->forceRenderingOff = false;
        }
    }
    _thinProps.clear();
    _playerCharacterEntity = nullptr;
}

void DefaultGameplayCameraController::LateUpdate() {
    const FollowCameraControls* rig = CameraControls();
    // The first-person view stands in the head by design, and shows what its own model lets it show.
    const bool isInBody = rig && rig->enableWallHitSpring && rig->ArmLength() < kNearestSeenDistance &&
                          _playerCharacterEntity && !_playerCharacterEntity->ModelManager().IsFps();
    SetCharacterHidden(isInBody);
    if (rig) {
        HideThinPropsInTheWay(*rig);
    }
}

void DefaultGameplayCameraController::FindThinProps() {
    _thinProps.clear();
    for (Engine::Renderer* renderer : Engine::Scenes::FindAll<Engine::Renderer>()) {
        if (IsThinProp(*renderer)) {
            _thinProps.emplace_back(renderer);
        }
    }
}

// A post that blocks nothing lets the camera come to rest right behind it, where it would fill half the view.
void DefaultGameplayCameraController::HideThinPropsInTheWay(const FollowCameraControls& rig) {
    const Engine::Node* camera = rig.CacheCameraTransform();
    const Engine::Node* followed = rig.target;
    const bool isFollowing = camera && followed;
    const Vector3 from = isFollowing ? camera->Position() : Vector3();
    const Vector3 lookAt = isFollowing ? followed->Position() + followed->Up() * rig.targetOffset.y : Vector3();
    for (Engine::Renderer* prop : _thinProps) {
        if (prop) {
            prop->forceRenderingOff = isFollowing && StandsInTheWay(*prop, from, lookAt);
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
