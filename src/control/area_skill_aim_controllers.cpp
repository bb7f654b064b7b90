/*
 * Works out where an area skill will land and keeps a marker at that place while the player aims.
 * UpdateAimControls runs in each frame of aiming: it asks the subclass for a candidate point,
 * drops that point onto the ground, moves the marker and returns the position. The first update of
 * an aim starts loading the marker in the background, and FinishAimControls removes it, so that
 * the next update begins a new aim.
 */
#include "control/area_skill_aim_controllers.hpp"

#include "control/input/input_manager.hpp"
#include "core/assets/addressable_assets_manager.hpp"
#include "core/gameplay/gameplay_utils.hpp"
#include "core/physics/physic_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/area_skills.hpp"
#include "ui/framework/view_helpers.hpp"

#include <array>

namespace Fenwyr {

namespace {

constexpr int kMaxGroundHits = 32;

Vector3 PutOnGround(const Vector3& point, int groundLayerMask) {
    std::array<Engine::RaycastHit, kMaxGroundHits> hits;
    // Where no ground is found within the detection distance, the point is used as it came.
    return PhysicUtils::FindGroundedPosition(point, hits, BaseAreaSkillAimController::GROUND_DETECTION_DISTANCE,
                                             groundLayerMask)
        .value_or(point);
}

} // namespace

Vector3 BaseAreaSkillAimController::Aim::ByStick() const {
    return caster.Position() + GameplayUtils::GetDirectionByAxes(camera.GetNode(), axes.x, axes.y) * castDistance;
}

Vector3 BaseAreaSkillAimController::Aim::ByScreenPoint(const Vector2& point) const {
    const Vector3 pointedAt =
        GameplayUtils::CursorWorldPosition(camera, skill.TargetDetectionLayerMask(), Math::FromXY(point));
    // A point beyond the cast distance is pulled back to it, so pointing far away still gives a
    // usable aim.
    return GameplayUtils::ClampPosition(caster.Position(), pointedAt, castDistance);
}

bool BaseAreaSkillAimController::IsAiming() const {
    // After an update in frame 10 this holds in frames 10 and 11 and ends in 12. The extra frame
    // lets callers ask before that frame's update has run. Finishing an aim does not reset it.
    return _lastUpdateFrame && Engine::Time::FrameNumber() - *_lastUpdateFrame < 2;
}

AimPosition BaseAreaSkillAimController::UpdateAimControls(const Vector2& aimAxes, BaseAreaSkill& skill,
                                                          int skillLevel) {
    const BasePlayerCharacterEntity* caster = GameInstance::PlayingCharacterEntity();
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a caster or camera the frame is not recorded, so IsAiming soon turns false.
    if (!caster || !camera) {
        return {};
    }
    _lastUpdateFrame = Engine::Time::FrameNumber();
    // True for the first update after a finish and false for those that follow, so one aim loads
    // one marker, that of the skill it began with.
    if (!std::exchange(_beginDragged, true)) {
        _loading = LoadTargetObject(&skill);
    }
    // Holds references to the caster, camera and skill, so it must not be kept beyond this call.
    const Aim aim{caster->GetNode(), *camera, skill, skill.castDistance.GetAmount(skillLevel), aimAxes};
    const Vector3 point = PutOnGround(CandidatePoint(aim), skill.GroundDetectionLayerMask());
    // The marker is missing until its loading ends. The aim is valid without it.
    if (_targetObject) {
        _targetObject->SetPosition(point);
    }
    return AimPosition::CreatePosition(point);
}

Engine::Task<> BaseAreaSkillAimController::LoadTargetObject(const BaseAreaSkill* skill) {
    const Engine::Node* source = co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(
        skill->addressableTargetObjectPrefab, skill->targetObjectPrefab);
    // A skill may come without a marker; aiming then works unseen.
    if (source) {
        _targetObject = Engine::Instantiate(*source, {.active = true});
    }
}

void BaseAreaSkillAimController::FinishAimControls(bool isCancel) {
    _beginDragged = false;
    // Loading is stopped before the marker is destroyed, since a load that ended later would
    // create a marker that nobody removes. `isCancel` makes no difference here.
    _loading.Stop();
    Engine::Destroy(std::exchange(_targetObject, nullptr).Get());
}

void BaseAreaSkillAimController::OnDestroy() {
    // Keeps the marker from outliving a controller destroyed in the middle of an aim.
    FinishAimControls(true);
}

void DefaultAreaSkillAimController::Describe(Engine::Fields& fields) {
    BaseAreaSkillAimController::Describe(fields);
    FENWYR_FIELDS(fields, consoleDistanceRate);
}

Vector3 DefaultAreaSkillAimController::CandidatePoint(const Aim& aim) const {
    if (GameInstance::UseMobileInput()) {
        return aim.ByStick();
    }
    if (GameInstance::UseConsoleInput()) {
        // A gamepad aims by turning the character: with a cast distance of 8 and a rate of 0.75,
        // the point lies 6 ahead.
        return aim.caster.Position() + aim.caster.Forward() * (aim.castDistance * consoleDistanceRate);
    }
    return aim.ByScreenPoint(InputManager::MousePosition());
}

Vector3 ShooterAreaSkillAimController::CandidatePoint(const Aim& aim) const {
    // The crosshair is taken to be at the centre of the screen, at (960, 540) for 1920 by 1080.
    return InputManager::IsUseMobileInput() ? aim.ByStick() : aim.ByScreenPoint(Engine::Screen::Size() / 2.0f);
}

} // namespace Fenwyr
