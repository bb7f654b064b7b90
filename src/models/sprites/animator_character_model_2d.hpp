/*
 * Declares the 2D model whose clips are chosen by a state machine instead of by its own frame
 * player. The base class picks the records for a weapon or skill, and this class copies the picked
 * clips into named placeholders of an override controller. Movement reaches the state machine as
 * parameters, whereas an action or cast jumps straight to a named state. The placeholder names,
 * the key arrays and the fields of the directional set form one contract, held together by order
 * alone.
 */
#pragma once

#include "models/sprites/base_character_model_2d.hpp"

#include <array>
#include <string_view>

namespace Fenwyr {

namespace Engine {
// Forward declarations are enough here, because the members hold these types only through a raw
// pointer and a shared pointer.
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
    // PlayMoveAnimation tests for FourDirections alone, so the other two values both leave the
    // direction as it is.
    AnimatorControllerType controllerType = AnimatorControllerType::FourDirections;
    /// When left empty, the first on the node or below it.
    Engine::Ref<Engine::Animator> animator;
    /// When left empty, the animator's own.
    Engine::AnimatorController* animatorController = nullptr;
    /// States of the first layer.
    std::string actionStateName = "Action";
    // Hashed once in SetupComponent, as is the action's name, so a new name takes effect only when
    // setup runs again.
    std::string castSkillStateName = "CastSkill";

    void Describe(Engine::Fields& fields) override;

    // The index is not used, as each kind of action has one set of clips per record. The speed
    // shortens the hold as well as the clip.
    ActionMotion PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                     float playSpeedMultiplier = 1.0f) override;
    // The caller sets how long the cast state is held, whatever the length of the clip. Nothing
    // plays if the whole set is empty.
    ActionMotion PlaySkillCastClip(int dataId, float duration) override;
    // Lowers the flag but leaves the routine running; StopActionRoutine in the base class ends
    // both.
    void StopActionAnimation() override;
    void StopSkillCastAnimation() override;

protected:
    // Fills the idle, move, sprint and dead groups. Changes made to those sets afterwards do not
    // reach the controller by themselves.
    void SetupComponent() override;
    // Does nothing while the animator is missing or its node is inactive.
    void PlayMoveAnimation() override;

    // The placeholders of the controller's clips: each group in the directions of `AnimatorCharacterAnimation2D`.
    static constexpr std::string_view CLIP_IDLE_DOWN = "__IdleDown";
    // These strings are the keys by which clips are replaced, so they have to match the names that
    // the controller's author used, letter for letter.
    static constexpr std::string_view CLIP_IDLE_UP = "__IdleUp";
    static constexpr std::string_view CLIP_IDLE_LEFT = "__IdleLeft";
    static constexpr std::string_view CLIP_IDLE_RIGHT = "__IdleRight";
    static constexpr std::string_view CLIP_IDLE_DOWN_LEFT = "__IdleDownLeft";
    static constexpr std::string_view CLIP_IDLE_DOWN_RIGHT = "__IdleDownRight";
    static constexpr std::string_view CLIP_IDLE_UP_LEFT = "__IdleUpLeft";
    static constexpr std::string_view CLIP_IDLE_UP_RIGHT = "__IdleUpRight";
    static constexpr std::string_view CLIP_MOVE_DOWN = "__MoveDown";
    static constexpr std::string_view CLIP_MOVE_UP = "__MoveUp";
    static constexpr std::string_view CLIP_MOVE_LEFT = "__MoveLeft";
    static constexpr std::string_view CLIP_MOVE_RIGHT = "__MoveRight";
    static constexpr std::string_view CLIP_MOVE_DOWN_LEFT = "__MoveDownLeft";
    static constexpr std::string_view CLIP_MOVE_DOWN_RIGHT = "__MoveDownRight";
    static constexpr std::string_view CLIP_MOVE_UP_LEFT = "__MoveUpLeft";
    static constexpr std::string_view CLIP_MOVE_UP_RIGHT = "__MoveUpRight";
    // This group is filled from runAnimation2D; the two names differ.
    static constexpr std::string_view CLIP_SPRINT_DOWN = "__SprintDown";
    static constexpr std::string_view CLIP_SPRINT_UP = "__SprintUp";
    static constexpr std::string_view CLIP_SPRINT_LEFT = "__SprintLeft";
    static constexpr std::string_view CLIP_SPRINT_RIGHT = "__SprintRight";
    static constexpr std::string_view CLIP_SPRINT_DOWN_LEFT = "__SprintDownLeft";
    static constexpr std::string_view CLIP_SPRINT_DOWN_RIGHT = "__SprintDownRight";
    static constexpr std::string_view CLIP_SPRINT_UP_LEFT = "__SprintUpLeft";
    static constexpr std::string_view CLIP_SPRINT_UP_RIGHT = "__SprintUpRight";
    static constexpr std::string_view CLIP_DEAD_DOWN = "__DeadDown";
    static constexpr std::string_view CLIP_DEAD_UP = "__DeadUp";
    static constexpr std::string_view CLIP_DEAD_LEFT = "__DeadLeft";
    static constexpr std::string_view CLIP_DEAD_RIGHT = "__DeadRight";
    static constexpr std::string_view CLIP_DEAD_DOWN_LEFT = "__DeadDownLeft";
    static constexpr std::string_view CLIP_DEAD_DOWN_RIGHT = "__DeadDownRight";
    static constexpr std::string_view CLIP_DEAD_UP_LEFT = "__DeadUpLeft";
    static constexpr std::string_view CLIP_DEAD_UP_RIGHT = "__DeadUpRight";
    // One group serves attacks, reloads and skill activations of either hand. It holds the clips
    // of the action played last, and is overwritten when the next one starts.
    static constexpr std::string_view CLIP_ACTION_DOWN = "__ActionDown";
    static constexpr std::string_view CLIP_ACTION_UP = "__ActionUp";
    static constexpr std::string_view CLIP_ACTION_LEFT = "__ActionLeft";
    static constexpr std::string_view CLIP_ACTION_RIGHT = "__ActionRight";
    static constexpr std::string_view CLIP_ACTION_DOWN_LEFT = "__ActionDownLeft";
    static constexpr std::string_view CLIP_ACTION_DOWN_RIGHT = "__ActionDownRight";
    static constexpr std::string_view CLIP_ACTION_UP_LEFT = "__ActionUpLeft";
    static constexpr std::string_view CLIP_ACTION_UP_RIGHT = "__ActionUpRight";
    // Kept apart from the action group, so that casting a skill does not overwrite the clips of
    // its activation or of an attack.
    static constexpr std::string_view CLIP_CAST_SKILL_DOWN = "__CastSkillDown";
    static constexpr std::string_view CLIP_CAST_SKILL_UP = "__CastSkillUp";
    static constexpr std::string_view CLIP_CAST_SKILL_LEFT = "__CastSkillLeft";
    static constexpr std::string_view CLIP_CAST_SKILL_RIGHT = "__CastSkillRight";
    static constexpr std::string_view CLIP_CAST_SKILL_DOWN_LEFT = "__CastSkillDownLeft";
    static constexpr std::string_view CLIP_CAST_SKILL_DOWN_RIGHT = "__CastSkillDownRight";
    static constexpr std::string_view CLIP_CAST_SKILL_UP_LEFT = "__CastSkillUpLeft";
    static constexpr std::string_view CLIP_CAST_SKILL_UP_RIGHT = "__CastSkillUpRight";

private:
    using ClipKeys = std::array<std::string_view, 8>;
    // The order is down, up, left, right, then down-left, down-right, up-left, up-right, and must
    // equal that of kDirections in the source file. Swapping two entries still compiles, but shows
    // the wrong clip for both directions.
    static constexpr ClipKeys kIdleKeys = {CLIP_IDLE_DOWN,    CLIP_IDLE_UP,        CLIP_IDLE_LEFT,
                                           CLIP_IDLE_RIGHT,   CLIP_IDLE_DOWN_LEFT, CLIP_IDLE_DOWN_RIGHT,
                                           CLIP_IDLE_UP_LEFT, CLIP_IDLE_UP_RIGHT};
    static constexpr ClipKeys kMoveKeys = {CLIP_MOVE_DOWN,    CLIP_MOVE_UP,        CLIP_MOVE_LEFT,
                                           CLIP_MOVE_RIGHT,   CLIP_MOVE_DOWN_LEFT, CLIP_MOVE_DOWN_RIGHT,
                                           CLIP_MOVE_UP_LEFT, CLIP_MOVE_UP_RIGHT};
    static constexpr ClipKeys kSprintKeys = {CLIP_SPRINT_DOWN,    CLIP_SPRINT_UP,        CLIP_SPRINT_LEFT,
                                             CLIP_SPRINT_RIGHT,   CLIP_SPRINT_DOWN_LEFT, CLIP_SPRINT_DOWN_RIGHT,
                                             CLIP_SPRINT_UP_LEFT, CLIP_SPRINT_UP_RIGHT};
    static constexpr ClipKeys kDeadKeys = {CLIP_DEAD_DOWN,    CLIP_DEAD_UP,        CLIP_DEAD_LEFT,
                                           CLIP_DEAD_RIGHT,   CLIP_DEAD_DOWN_LEFT, CLIP_DEAD_DOWN_RIGHT,
                                           CLIP_DEAD_UP_LEFT, CLIP_DEAD_UP_RIGHT};
    static constexpr ClipKeys kActionKeys = {CLIP_ACTION_DOWN,    CLIP_ACTION_UP,        CLIP_ACTION_LEFT,
                                             CLIP_ACTION_RIGHT,   CLIP_ACTION_DOWN_LEFT, CLIP_ACTION_DOWN_RIGHT,
                                             CLIP_ACTION_UP_LEFT, CLIP_ACTION_UP_RIGHT};
    // Used with the set from GetSkillCastAnimation, which may be a skill's own cast clips or the
    // default activation's.
    static constexpr ClipKeys kCastSkillKeys = {
        CLIP_CAST_SKILL_DOWN,      CLIP_CAST_SKILL_UP,         CLIP_CAST_SKILL_LEFT,    CLIP_CAST_SKILL_RIGHT,
        CLIP_CAST_SKILL_DOWN_LEFT, CLIP_CAST_SKILL_DOWN_RIGHT, CLIP_CAST_SKILL_UP_LEFT, CLIP_CAST_SKILL_UP_RIGHT};

    // Writes all eight directions through _overrides, which must not be null.
    void OverrideClips(const ClipKeys& keys, const AnimatorCharacterAnimation2D& set);
    /// Cuts to a state, and keeps its flag raised for a while.
    Engine::Task<> HoldState(int stateNameHash, int flag, float seconds);

    // Empty until SetupComponent has run. Actions and casts test it before they write clips.
    std::shared_ptr<Engine::AnimatorOverrideController> _overrides;
    /// Those of the two state names as they were when the model was set up.
    int _actionStateNameHash = 0;
    int _castSkillStateNameHash = 0;
};

} // namespace Fenwyr
