#pragma once

#include "core/amount_map.hpp"
#include "core/assets/asset_references.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "records/character/character_item.hpp"

#include <cstdint>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
class Node;
} // namespace Engine

class BaseCharacterEntity;
class BaseSkill;
class DamageableHitBox;
struct HitRegisterData;
struct HitValidateData;
class ImpactEffects;
class MissileDamageEntity;
class ProjectileEffect;
class ThrowableDamageEntity;

FENWYR_ENUM(DamageType, std::uint8_t, Melee, Missile, Raycast, Throwable, Custom = 254);

/// Everything about one shot or blow of an attack or skill.
struct DamageLaunch {
    Engine::Ref<BaseCharacterEntity> attacker{};
    bool isLeftHand = false;
    CharacterItem weapon{};
    int simulateSeed = 0;
    std::uint8_t triggerIndex = 0;
    std::uint8_t spreadIndex = 0;
    /// The half-ranges of the spread in degrees, in x and y.
    Vector3 fireStagger{};
    /// One map for each trigger.
    std::vector<DamageMap> damageAmounts{};
    /// Null for a weapon attack.
    BaseSkill* skill = nullptr;
    int skillLevel = 0;
    AimPosition aimPosition{};
};

/// A way of delivering damage.
class IDamageInfo {
public:
    virtual ~IDamageInfo() = default;
    virtual Engine::Task<> LaunchDamageEntity(DamageLaunch launch) = 0;
    /// The node that the damage leaves from.
    virtual Engine::Node* GetDamageTransform(const BaseCharacterEntity& attacker, bool isLeftHand) const = 0;
    virtual float GetDistance() const = 0;
    virtual float GetFov() const = 0;
    /// Whether a hit that a client reports is plausible.
    virtual bool IsHitValid(const HitValidateData& hitValidateData, const HitRegisterData& hitData,
                            DamageableHitBox& hitBox) const = 0;
    virtual bool IsHeadshotInstantDeath() const = 0;
};

/// One kind of delivery: melee, missile, ray, throw, or an authored one.
class BaseCustomDamageInfo : public Engine::Asset, public IDamageInfo {
public:
    bool IsHeadshotInstantDeath() const override { return false; }
    virtual void PrepareRelatesData() {}
};

/// How a weapon type, skill or monster delivers its damage; every operation goes to the delivery of its kind.
class DamageInfo : public IDamageInfo {
public:
    DamageType damageType = DamageType::Melee;
    bool hitOnlySelectedTarget = false;
    /// When positive and below the delivery's reach, the distance at which an attack starts.
    float startAttackDistance = 0.0f;
    float hitDistance = 0.0f;
    /// In degrees.
    float hitFov = 0.0f;
    float missileDistance = 0.0f;
    float missileSpeed = 0.0f;
    MissileDamageEntity* missileDamageEntity = nullptr;
    AssetReferenceMissileDamageEntity addressableMissileDamageEntity;
    ProjectileEffect* projectileEffect = nullptr;
    AssetReferenceProjectileEffect addressableProjectEffect;
    /// How many further hits a ray passes through.
    std::uint8_t pierceThroughEntities = 0;
    ImpactEffects* impactEffects = nullptr;
    float throwForce = 0.0f;
    float throwableLifeTime = 0.0f;
    ThrowableDamageEntity* throwableDamageEntity = nullptr;
    AssetReferenceThrowableDamageEntity addressableThrowableDamageEntity;
    BaseCustomDamageInfo* customDamageInfo = nullptr;

    /// The authored delivery, which may be null, or a built-in one made from the fields above at first use.
    BaseCustomDamageInfo* GetDamageInfo() const;

    Engine::Task<> LaunchDamageEntity(DamageLaunch launch) override;
    Engine::Node* GetDamageTransform(const BaseCharacterEntity& attacker, bool isLeftHand) const override;
    float GetDistance() const override;
    float GetFov() const override;
    bool IsHitValid(const HitValidateData& hitValidateData, const HitRegisterData& hitData,
                    DamageableHitBox& hitBox) const override;
    bool IsHeadshotInstantDeath() const override;
    void PrepareRelatesData();
    void Describe(Engine::Fields& fields);

private:
    mutable BaseCustomDamageInfo* _builtInDamageInfo = nullptr;
};

} // namespace Fenwyr
