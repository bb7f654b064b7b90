/*
 * Connects the shooter's aim settings to a follow camera rig and decides which hits aim assist
 * must leave alone. The accessors defined here pass straight through to the rig, which holds the
 * values. The switches for kinds of target stay on the controller and reach the rig only as the
 * layer mask built in Init. A missing rig is tolerated throughout: writes are dropped and reads
 * return a fallback.
 */
#include "control/shooter/shooter_gameplay_camera_controller.hpp"

#include "entities/damage/damageable_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"

namespace Fenwyr {

namespace {

// T is deduced from both the field and the fallback, so their types must match exactly: a float
// field needs 0.0f, as a plain 0 would not compile.
template <typename T>
T Read(const FollowCameraControls* rig, T FollowCameraControls::* field, T fallback) {
    return rig ? rig->*field : fallback;
}

// A value written while there is no rig is lost, not saved for later, so it has to be set again
// once a rig exists.
template <typename T>
void Write(FollowCameraControls* rig, T FollowCameraControls::* field, T value) {
    if (rig) {
        rig->*field = value;
    }
}

} // namespace

void ShooterGameplayCameraController::Init() {
    DefaultGameplayCameraController::Init();
    // Looked up after the base Init, so a rig created by that call is found too.
    if (FollowCameraControls* rig = CameraControls()) {
        rig->AimAssistAvoidanceListener = this;
        // Fixed here: a kind turned off later is still probed, and only the damage test decides.
        rig->aimAssistLayerMask = GetAimAssistLayerMask();
    }
}

void ShooterGameplayCameraController::Setup(BasePlayerCharacterEntity& characterEntity) {
    DefaultGameplayCameraController::Setup(characterEntity);
    if (FollowCameraControls* rig = CameraControls()) {
        // Gives the rig the character's own yaw to start from, instead of a fixed direction.
        rig->startYRotation = characterEntity.CurrentRotation().y;
    }
}

bool ShooterGameplayCameraController::EnableAimAssist() const {
    return Read(CameraControls(), &FollowCameraControls::enableAimAssist, false);
}

void ShooterGameplayCameraController::SetEnableAimAssist(bool value) {
    Write(CameraControls(), &FollowCameraControls::enableAimAssist, value);
}

bool ShooterGameplayCameraController::EnableAimAssistX() const {
    return Read(CameraControls(), &FollowCameraControls::enableAimAssistX, false);
}

void ShooterGameplayCameraController::SetEnableAimAssistX(bool value) {
    Write(CameraControls(), &FollowCameraControls::enableAimAssistX, value);
}

bool ShooterGameplayCameraController::EnableAimAssistY() const {
    return Read(CameraControls(), &FollowCameraControls::enableAimAssistY, false);
}

void ShooterGameplayCameraController::SetEnableAimAssistY(bool value) {
    Write(CameraControls(), &FollowCameraControls::enableAimAssistY, value);
}

float ShooterGameplayCameraController::AimAssistRadius() const {
    return Read(CameraControls(), &FollowCameraControls::aimAssistRadius, 0.0f);
}

void ShooterGameplayCameraController::SetAimAssistRadius(float value) {
    Write(CameraControls(), &FollowCameraControls::aimAssistRadius, value);
}

float ShooterGameplayCameraController::AimAssistXSpeed() const {
    return Read(CameraControls(), &FollowCameraControls::aimAssistXSpeed, 0.0f);
}

void ShooterGameplayCameraController::SetAimAssistXSpeed(float value) {
    Write(CameraControls(), &FollowCameraControls::aimAssistXSpeed, value);
}

float ShooterGameplayCameraController::AimAssistYSpeed() const {
    return Read(CameraControls(), &FollowCameraControls::aimAssistYSpeed, 0.0f);
}

void ShooterGameplayCameraController::SetAimAssistYSpeed(float value) {
    Write(CameraControls(), &FollowCameraControls::aimAssistYSpeed, value);
}

float ShooterGameplayCameraController::AimAssistMaxAngleFromFollowingTarget() const {
    return Read(CameraControls(), &FollowCameraControls::aimAssistMaxAngleFromFollowingTarget, 0.0f);
}

void ShooterGameplayCameraController::SetAimAssistMaxAngleFromFollowingTarget(float value) {
    Write(CameraControls(), &FollowCameraControls::aimAssistMaxAngleFromFollowingTarget, value);
}

float ShooterGameplayCameraController::CameraRotationSpeedScale() const {
    // Falls back to 1 and not 0 because this is a factor: 1 leaves the turning speed unchanged.
    return Read(CameraControls(), &FollowCameraControls::rotationSpeedScale, 1.0f);
}

void ShooterGameplayCameraController::SetCameraRotationSpeedScale(float value) {
    Write(CameraControls(), &FollowCameraControls::rotationSpeedScale, value);
}

void ShooterGameplayCameraController::Recoil(float pitch, float yaw, float roll) {
    if (FollowCameraControls* rig = CameraControls()) {
        rig->Recoil(pitch, yaw, roll);
    }
}

// True means the hit is skipped. The tests refuse by default, so a hit attracts aim assist only if
// it belongs to a living, damageable entity that this character can harm.
bool ShooterGameplayCameraController::AvoidAimAssist(const Engine::RaycastHit& hit) const {
    const auto* gameEntity = hit.node ? hit.node->FindComponent<IGameEntity>() : nullptr;
    if (!gameEntity || !gameEntity->Entity()) {
        return true;
    }
    const BaseGameEntity* entity = gameEntity->Entity();
    const BasePlayerCharacterEntity* character = PlayerCharacterEntity();
    if (entity == character) {
        return true;
    }
    const auto* damageable = dynamic_cast<const DamageableEntity*>(entity);
    if (!damageable || damageable->IsDead()) {
        return true;
    }
    // Without a character there is nobody to test the damage against, so the target is skipped.
    return !character || !damageable->CanReceiveDamageFrom(character->GetInfo());
}

// Joins the masks of the kinds that are on: if the player mask were 64 and the monster mask 128,
// the result would be 192. With all four off it is 0, which selects no layer.
int ShooterGameplayCameraController::GetAimAssistLayerMask() const {
    const GameInstance& settings = *GameInstance::Singleton();
    int mask = 0;
    if (aimAssistPlayer) {
        mask |= settings.playerLayer.Mask();
    }
    if (aimAssistMonster) {
        mask |= settings.monsterLayer.Mask();
    }
    if (aimAssistBuilding) {
        mask |= settings.buildingLayer.Mask();
    }
    if (aimAssistHarvestable) {
        mask |= settings.harvestableLayer.Mask();
    }
    return mask;
}

} // namespace Fenwyr
