#pragma once

#include "models/sprites/base_character_model_2d.hpp"

namespace Fenwyr {

namespace Engine {
class AnimatorController;
class AnimatorOverrideController;
} // namespace Engine

/// A 2D model that leaves the choice of clips to an authored state machine, whose placeholders it fills.
///
/// They are named by a group (Idle, Move, Sprint, Dead, Action or CastSkill) and a direction, as in "__MoveUpLeft".
class AnimatorCharacterModel2D : public BaseCharacterModel2D<AnimatorClip2D> {
public:
    /// With `FourDirections` an exact diagonal faces up or down.
    FENWYR_MEMBER_ENUM(AnimatorControllerType, std::uint8_t, FourDirections, EightDirections, Custom);

    /// The sprint.
    AnimatorCharacterAnimation2D runAnimation2D;
    AnimatorControllerType controllerType = AnimatorControllerType::FourDirections;
    /// When left empty, the first on the node or below it.
    Engine::Ref<Engine::Animator> animator;
    /// When left empty, the animator's own.
    Engine::AnimatorController* animatorController = nullptr;
    /// States of the first layer.
    std::string actionStateName = "Action";
    std::string castSkillStateName = "CastSkill";

    void Describe(Engine::Fields& fields) override;

    ActionMotion PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                     float playSpeedMultiplier = 1.0f) override;
    ActionMotion PlaySkillCastClip(int dataId, float duration) override;
    void StopActionAnimation() override;
    void StopSkillCastAnimation() override;

protected:
    void SetupComponent() override;
    void PlayMoveAnimation() override;

private:
    void OverrideClips(std::string_view group, const AnimatorCharacterAnimation2D& set);
    /// Cuts to a state, and keeps its flag raised for a while.
    Engine::Task<> HoldState(std::string stateName, int flag, float seconds);

    std::shared_ptr<Engine::AnimatorOverrideController> _overrides;
};

} // namespace Fenwyr
