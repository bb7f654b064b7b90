#pragma once

#include "engine/scene/component.hpp"
#include "gamedata/combat/aim_position.hpp"

#include <optional>

namespace Fenwyr {

namespace Engine {
class Camera;
}

class BaseAreaSkill;

/// Turns the player's aiming into the point at which an area skill lands.
class IAreaSkillAimController {
public:
    virtual ~IAreaSkillAimController() = default;

    /// Whether it was updated in this frame or the last.
    virtual bool IsAiming() const = 0;
    /// In every frame of aiming. `aimAxes` is the deflection of a touch stick.
    virtual AimPosition UpdateAimControls(const Vector2& aimAxes, BaseAreaSkill& skill, int skillLevel) = 0;
    virtual void FinishAimControls(bool isCancel) = 0;
};

/// What the aim controllers share: putting the aim on the ground, and showing the skill's marker there.
class BaseAreaSkillAimController : public Engine::Component, public IAreaSkillAimController {
public:
    static constexpr float GROUND_DETECTION_DISTANCE = 30.0f;

    bool IsAiming() const override;
    AimPosition UpdateAimControls(const Vector2& aimAxes, BaseAreaSkill& skill, int skillLevel) override;
    void FinishAimControls(bool isCancel) override;

protected:
    /// One step of aiming, with the ways of reading it.
    struct Aim {
        const Engine::Node& caster;
        const Engine::Camera& camera;
        const BaseAreaSkill& skill;
        float castDistance;
        Vector2 axes;

        Vector3 ByStick() const;
        Vector3 ByScreenPoint(const Vector2& point) const;
    };

    void OnDestroy() override;
    /// The aimed point, before it is put on the ground.
    virtual Vector3 CandidatePoint(const Aim& aim) const = 0;

private:
    Engine::Task<> LoadTargetObject(const BaseAreaSkill* skill);

    std::optional<std::int64_t> _lastUpdateFrame;
    bool _beginDragged = false;
    Engine::Task<> _loading;
    Engine::Ref<Engine::Node> _targetObject;
};

/// Aims under the mouse, where a touch stick points, or in front of the character for a gamepad.
class DefaultAreaSkillAimController : public BaseAreaSkillAimController {
public:
    /// The share of the cast distance at which a gamepad aims.
    float consoleDistanceRate = 0.75f;

    void Describe(Engine::Fields& fields) override;

protected:
    Vector3 CandidatePoint(const Aim& aim) const override;
};

/// Aims under the crosshair, or where a touch stick points.
class ShooterAreaSkillAimController : public BaseAreaSkillAimController {
protected:
    Vector3 CandidatePoint(const Aim& aim) const override;
};

} // namespace Fenwyr
