/*
 * Turns a launch into a DamageShot: a pose to start from, the hit to deal and the report that goes
 * with it. Aim is the entry point. It checks the launch, draws the deviation from the launch's
 * seed and has GetDamagePositionAndRotation work out the pose. Nothing is kept between calls, so a
 * peer with the same launch data draws the same deviation.
 */
#include "entities/combat/delivery/damage_shot.hpp"

#include "core/generic_utils.hpp"
#include "entities/character/base_character_entity.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr {
namespace {

Quaternion Staggered(const Vector3& direction, const Vector3& stagger) {
    return Math::FromEuler(Math::ToEuler(Math::LookRotation(direction)) + stagger);
}

DamagePose Facing(const Vector3& position, const Quaternion& rotation) {
    return {position, rotation * Math::kForward, rotation};
}

} // namespace

inline namespace DamageInfoExtensions {

std::optional<DamagePose> GetDamagePositionAndRotation(const IDamageInfo& damageInfo, BaseCharacterEntity& attacker,
                                                       bool isLeftHand, const AimPosition& aimPosition,
                                                       const Vector3& stagger) {
    // A 3D aim given as a direction carries its own starting point, so no damage transform is
    // looked up and a missing one does no harm here.
    if (!GameAccess::Is2D() && aimPosition.type == AimPositionType::Direction) {
        return Facing(aimPosition.position, Staggered(aimPosition.direction.ToVector(), stagger));
    }
    const Engine::Node* source = damageInfo.GetDamageTransform(attacker, isLeftHand);
    if (!source) {
        return std::nullopt;
    }
    // In 2D the character's facing decides the course; neither the aim position nor the stagger
    // has a part in it.
    if (GameAccess::Is2D()) {
        const Vector2 facing = attacker.Direction2D().ToVector();
        return DamagePose{source->Position(), Math::FromXY(facing), GetDamageRotation2D(facing)};
    }
    return Facing(source->Position(), GetDamageRotation3D(source->Position(), aimPosition.position, stagger));
}

Quaternion GetDamageRotation2D(const Vector2& aimDirection) {
    // The 90 degrees make up for the negative Y axis being the front: an aim of (1, 0) has angle
    // 0, and turning (0, -1) by 90 degrees gives (1, 0).
    return Math::FromEuler(0, 0, std::atan2(aimDirection.y, aimDirection.x) * Math::kRadiansToDegrees + 90);
}

Quaternion GetDamageRotation3D(const Vector3& damagePosition, const Vector3& aimPosition, const Vector3& stagger) {
    return Staggered(aimPosition - damagePosition, stagger);
}

} // namespace DamageInfoExtensions

Vector3 DamageShot::DrawStagger(const DamageLaunch& launch) {
    // Moves the seed on for each trigger and spread: trigger 1 with spread 2 adds 16 * 2 * 3 = 96.
    // The sum is unsigned so that a large seed wraps around instead of overflowing a signed
    // integer.
    const std::uint32_t offset = 16U * (launch.triggerIndex + 1U) * (launch.spreadIndex + 1U);
    Engine::SeededRandom random(static_cast<int>(static_cast<std::uint32_t>(launch.simulateSeed) + offset));
    // The order of the two draws is part of the result. Swapping them, or drawing another number
    // in between, would change the deviation on this peer alone.
    const float x = GenericUtils::RandomFloat(random.Next(), -launch.fireStagger.x, launch.fireStagger.x);
    const float y = GenericUtils::RandomFloat(random.Next(), -launch.fireStagger.y, launch.fireStagger.y);
    return {x, y, 0.0f};
}

std::optional<DamageShot> DamageShot::Aim(const IDamageInfo& damageInfo, const DamageLaunch& launch) {
    BaseCharacterEntity* attacker = launch.attacker;
    // The index is checked here because damageAmounts is read with it below, without another
    // check.
    if (!attacker || !attacker->IsSpawned() || launch.triggerIndex >= launch.damageAmounts.size()) {
        return std::nullopt;
    }
    const auto pose =
        GetDamagePositionAndRotation(damageInfo, *attacker, launch.isLeftHand, launch.aimPosition, DrawStagger(launch));
    if (!pose) {
        return std::nullopt;
    }
    const DamageHit hit{
        .fromPosition = attacker->Position(),
        .instigator = attacker->GetInfo(),
        .damageAmounts = launch.damageAmounts[launch.triggerIndex],
        .weapon = launch.weapon,
        .skill = launch.skill,
        .skillLevel = launch.skillLevel,
        .randomSeed = launch.simulateSeed,
    };
    const HitRegisterData report{
        .SimulateSeed = launch.simulateSeed,
        .TriggerIndex = launch.triggerIndex,
        .SpreadIndex = launch.spreadIndex,
        .LaunchTimestamp = GameAccess::ServerTimestamp().value_or(0),
        .Origin = pose->position,
        .Direction = DirectionVector3::FromVector(pose->direction),
    };
    return DamageShot{*pose, hit, report};
}

} // namespace Fenwyr
