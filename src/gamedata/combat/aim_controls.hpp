#pragma once

#include "engine/base/math/math.hpp"
#include "gamedata/combat/aim_position.hpp"

namespace Fenwyr {

class BaseAreaSkill;
class BuildingEntity;

/// An item or skill that the player may aim before using it.
class ICustomAimController {
public:
    virtual ~ICustomAimController() = default;
    virtual bool HasCustomAimControls() const { return false; }
    /// `level` is the skill's level; items pass their own and ignore it.
    virtual AimPosition UpdateAimControls(const Vector2& aimAxes, int level) { return {}; }
    virtual void FinishAimControls(bool isCancel) {}
    virtual bool IsChanneledAbility() const { return false; }
};

/// The local player's means of placing buildings and aiming area skills.
class IPlayerAimControls {
public:
    /// Filled by the player controller while it exists; without it nothing is aimed.
    static inline IPlayerAimControls* Instance = nullptr;

    virtual ~IPlayerAimControls() = default;
    virtual AimPosition UpdateBuildAim(const Vector2& aimAxes, BuildingEntity& prefab) = 0;
    virtual void FinishBuildAim(bool isCancel) = 0;
    virtual AimPosition UpdateAreaSkillAim(const Vector2& aimAxes, BaseAreaSkill& skill, int skillLevel) = 0;
    virtual void FinishAreaSkillAim(bool isCancel) = 0;
};

} // namespace Fenwyr
