#pragma once

#include "core/amount_map.hpp"
#include "core/assets/asset_references.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/skill_attack.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/incremental.hpp"

#include <cstdint>
#include <optional>

namespace Fenwyr {
namespace Engine {
class Fields;
class Node;
} // namespace Engine

class AreaBuffEntity;
class AreaDamageEntity;
class BaseCharacterEntity;
class DamageableEntity;
class ICharacterData;

/// A skill that is aimed at a point on the ground.
class BaseAreaSkill : public BaseSkill {
public:
    IncrementalFloat castDistance;
    /// The seconds that the placed area lasts, and the seconds between its applications.
    IncrementalFloat areaDuration;
    IncrementalFloat applyDuration;
    bool overrideTargetDetectionLayerMask = false;
    int targetDetectionLayerMask = 0;
    bool overrideGroundDetectionLayerMask = false;
    int groundDetectionLayerMask = 0;
    /// The marker shown at the aimed point.
    Engine::Node* targetObjectPrefab = nullptr;
    AssetReference addressableTargetObjectPrefab;

    void Describe(Engine::Fields& fields) override;
    int TargetDetectionLayerMask() const;
    int GroundDetectionLayerMask() const;
    SkillType GetSkillType() const override { return SkillType::Active; }
    float GetCastDistance(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand) override;
    Vector3 GetDefaultAttackAimPosition(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand,
                                        DamageableEntity& target) const override;
    bool HasCustomAimControls() const override { return true; }
    AimPosition UpdateAimControls(const Vector2& aimAxes, int level) override;
    void FinishAimControls(bool isCancel) override;

protected:
    /// The aimed point; the server pulls a player's back to within reach.
    Vector3 AimedPoint(const SkillActivation& activation) const;
    /// That point, or for a player on the server the nearest one within the skill's reach of him.
    Vector3 WithinReach(const SkillActivation& activation, const Vector3& point) const;
};

/// Places an area that damages whatever stands in it.
class SimpleAreaAttackSkill : public AttackingSkill<BaseAreaSkill> {
public:
    FENWYR_MEMBER_ENUM(SkillAttackType, std::uint8_t, Normal, BasedOnWeapon);

    AreaDamageEntity* areaDamageEntity = nullptr;
    AssetReferenceAreaDamageEntity addressableAreaDamageEntity;
    SkillAttackType skillAttackType = SkillAttackType::Normal;
    /// The base damage of a `Normal` attack.
    DamageIncremental damageAmount;
    /// The user receives `buff` on placing the area.
    bool isBuff = false;
    Buff buff;
    /// Moves the user to its selected target.
    bool isWarpToAimPosition = false;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    bool IsAttack() const override { return true; }
    const Buff* TryGetBuff() const override { return isBuff ? &buff : nullptr; }
    std::optional<DamagePair> TryGetBaseAttackDamageAmount(ICharacterData& skillUser, int skillLevel,
                                                           bool isLeftHand) const override;
    std::optional<float> TryGetAttackWeaponDamageMultiplicator(ICharacterData& skillUser,
                                                               int skillLevel) const override;

protected:
    void ApplySkillImplement(const SkillActivation& activation) override;
};

/// Places an area that buffs the characters in it.
class SimpleAreaBuffSkill : public BaseAreaSkill {
public:
    AreaBuffEntity* areaBuffEntity = nullptr;
    AssetReferenceAreaBuffEntity addressableAreaBuffEntity;
    Buff buff;
    /// Not only allies.
    bool applyBuffToEveryone = false;
    bool isWarpToAimPosition = false;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    const Buff* TryGetBuff() const override { return &buff; }

protected:
    void ApplySkillImplement(const SkillActivation& activation) override;

private:
    void PlaceArea(const SkillActivation& activation, const Vector3& point);
};

/// Moves the user to the aimed point.
class SimpleWarpToTargetSkill : public BaseAreaSkill {
protected:
    void ApplySkillImplement(const SkillActivation& activation) override;
};

} // namespace Fenwyr
