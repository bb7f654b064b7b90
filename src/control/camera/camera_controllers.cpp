#include "control/camera/camera_controllers.hpp"

#include "control/camera/follow_camera_controls.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "models/character_model_manager.hpp"
#include "ui/framework/settings/minimap_rotation_setting.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

/// Nearer than this to the point that it looks at, the camera stands in the character's head and shoulders.
constexpr float kNearestSeenDistance = 1.0f;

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
}

void DefaultGameplayCameraController::Desetup(BasePlayerCharacterEntity* characterEntity) {
    BaseCameraController::Desetup(characterEntity);
    SetCharacterHidden(false);
    _playerCharacterEntity = nullptr;
}

void DefaultGameplayCameraController::LateUpdate() {
    const FollowCameraControls* rig = CameraControls();
    // The first-person view stands in the head by design, and shows what its own model lets it show.
    const bool isInBody = rig && rig->enableWallHitSpring && rig->ArmLength() < kNearestSeenDistance &&
                          _playerCharacterEntity && !_playerCharacterEntity->ModelManager().IsFps();
    SetCharacterHidden(isInBody);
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
