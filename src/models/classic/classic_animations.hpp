#pragma once

#include "gamedata/presentation/animation_states.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>

// The records of the two older 3D models. Those of the graph-driven model have the same names, in `Playables`.

namespace Fenwyr {

class BaseSkill;

using SharedClip = std::shared_ptr<Engine::AnimationClip>;

/// Clips that share a speed rate: one, or one for each direction of movement.
FENWYR_ENUM(ClipGroup, std::uint8_t, Idle, Move, Sprint, Walk, CrouchIdle, CrouchMove, CrawlIdle, CrawlMove, SwimIdle,
            SwimMove, Jump, Fall, Landed, Hurt, Dead, Pickup);
FENWYR_ENUM(ClipDirection, std::uint8_t, Forward, Backward, Left, Right, ForwardLeft, ForwardRight, BackwardLeft,
            BackwardRight);

// The names under which both older models file their clips, as override placeholders or as clip names.
inline constexpr std::string_view CLIP_IDLE = "__Idle";
inline constexpr std::string_view CLIP_MOVE = "__MoveForward";
inline constexpr std::string_view CLIP_MOVE_BACKWARD = "__MoveBackward";
inline constexpr std::string_view CLIP_MOVE_LEFT = "__MoveLeft";
inline constexpr std::string_view CLIP_MOVE_RIGHT = "__MoveRight";
inline constexpr std::string_view CLIP_MOVE_FORWARD_LEFT = "__MoveForwardLeft";
inline constexpr std::string_view CLIP_MOVE_FORWARD_RIGHT = "__MoveForwardRight";
inline constexpr std::string_view CLIP_MOVE_BACKWARD_LEFT = "__MoveBackwardLeft";
inline constexpr std::string_view CLIP_MOVE_BACKWARD_RIGHT = "__MoveBackwardRight";
inline constexpr std::string_view CLIP_SPRINT = "__SprintForward";
inline constexpr std::string_view CLIP_SPRINT_BACKWARD = "__SprintBackward";
inline constexpr std::string_view CLIP_SPRINT_LEFT = "__SprintLeft";
inline constexpr std::string_view CLIP_SPRINT_RIGHT = "__SprintRight";
inline constexpr std::string_view CLIP_SPRINT_FORWARD_LEFT = "__SprintForwardLeft";
inline constexpr std::string_view CLIP_SPRINT_FORWARD_RIGHT = "__SprintForwardRight";
inline constexpr std::string_view CLIP_SPRINT_BACKWARD_LEFT = "__SprintBackwardLeft";
inline constexpr std::string_view CLIP_SPRINT_BACKWARD_RIGHT = "__SprintBackwardRight";
inline constexpr std::string_view CLIP_WALK = "__WalkForward";
inline constexpr std::string_view CLIP_WALK_BACKWARD = "__WalkBackward";
inline constexpr std::string_view CLIP_WALK_LEFT = "__WalkLeft";
inline constexpr std::string_view CLIP_WALK_RIGHT = "__WalkRight";
inline constexpr std::string_view CLIP_WALK_FORWARD_LEFT = "__WalkForwardLeft";
inline constexpr std::string_view CLIP_WALK_FORWARD_RIGHT = "__WalkForwardRight";
inline constexpr std::string_view CLIP_WALK_BACKWARD_LEFT = "__WalkBackwardLeft";
inline constexpr std::string_view CLIP_WALK_BACKWARD_RIGHT = "__WalkBackwardRight";
inline constexpr std::string_view CLIP_CROUCH_IDLE = "__CrouchIdle";
inline constexpr std::string_view CLIP_CROUCH_MOVE = "__CrouchMoveForward";
inline constexpr std::string_view CLIP_CROUCH_MOVE_BACKWARD = "__CrouchMoveBackward";
inline constexpr std::string_view CLIP_CROUCH_MOVE_LEFT = "__CrouchMoveLeft";
inline constexpr std::string_view CLIP_CROUCH_MOVE_RIGHT = "__CrouchMoveRight";
inline constexpr std::string_view CLIP_CROUCH_MOVE_FORWARD_LEFT = "__CrouchMoveForwardLeft";
inline constexpr std::string_view CLIP_CROUCH_MOVE_FORWARD_RIGHT = "__CrouchMoveForwardRight";
inline constexpr std::string_view CLIP_CROUCH_MOVE_BACKWARD_LEFT = "__CrouchMoveBackwardLeft";
inline constexpr std::string_view CLIP_CROUCH_MOVE_BACKWARD_RIGHT = "__CrouchMoveBackwardRight";
inline constexpr std::string_view CLIP_CRAWL_IDLE = "__CrawlIdle";
inline constexpr std::string_view CLIP_CRAWL_MOVE = "__CrawlMoveForward";
inline constexpr std::string_view CLIP_CRAWL_MOVE_BACKWARD = "__CrawlMoveBackward";
inline constexpr std::string_view CLIP_CRAWL_MOVE_LEFT = "__CrawlMoveLeft";
inline constexpr std::string_view CLIP_CRAWL_MOVE_RIGHT = "__CrawlMoveRight";
inline constexpr std::string_view CLIP_CRAWL_MOVE_FORWARD_LEFT = "__CrawlMoveForwardLeft";
inline constexpr std::string_view CLIP_CRAWL_MOVE_FORWARD_RIGHT = "__CrawlMoveForwardRight";
inline constexpr std::string_view CLIP_CRAWL_MOVE_BACKWARD_LEFT = "__CrawlMoveBackwardLeft";
inline constexpr std::string_view CLIP_CRAWL_MOVE_BACKWARD_RIGHT = "__CrawlMoveBackwardRight";
inline constexpr std::string_view CLIP_SWIM_IDLE = "__SwimIdle";
inline constexpr std::string_view CLIP_SWIM_MOVE = "__SwimMoveForward";
inline constexpr std::string_view CLIP_SWIM_MOVE_BACKWARD = "__SwimMoveBackward";
inline constexpr std::string_view CLIP_SWIM_MOVE_LEFT = "__SwimMoveLeft";
inline constexpr std::string_view CLIP_SWIM_MOVE_RIGHT = "__SwimMoveRight";
inline constexpr std::string_view CLIP_SWIM_MOVE_FORWARD_LEFT = "__SwimMoveForwardLeft";
inline constexpr std::string_view CLIP_SWIM_MOVE_FORWARD_RIGHT = "__SwimMoveForwardRight";
inline constexpr std::string_view CLIP_SWIM_MOVE_BACKWARD_LEFT = "__SwimMoveBackwardLeft";
inline constexpr std::string_view CLIP_SWIM_MOVE_BACKWARD_RIGHT = "__SwimMoveBackwardRight";
inline constexpr std::string_view CLIP_JUMP = "__Jump";
inline constexpr std::string_view CLIP_FALL = "__Fall";
inline constexpr std::string_view CLIP_LANDED = "__Landed";
inline constexpr std::string_view CLIP_HURT = "__Hurt";
inline constexpr std::string_view CLIP_DEAD = "__Dead";
inline constexpr std::string_view CLIP_PICKUP = "__Pickup";
inline constexpr std::string_view CLIP_ACTION = "__Action";
inline constexpr std::string_view CLIP_CAST_SKILL = "__CastSkill";
inline constexpr std::string_view CLIP_WEAPON_CHARGE = "__WeaponCharge";

/// One of the clips of a movement set.
struct ClipSlot {
    ClipGroup group;
    /// `Forward` in a group of one.
    ClipDirection direction;
    /// What a model files it under, such as "__Idle" or "__SprintBackwardLeft".
    std::string_view key;
    /// The field that a designer writes it in, such as "idleClip" or "sprintBackwardLeftClip".
    std::string_view fieldName;

    /// In the order of the records' fields.
    static std::span<const ClipSlot> All();
    static std::string_view KeyOf(ClipGroup group, ClipDirection direction = ClipDirection::Forward);
};

/// One attack, reload or skill activation.
struct ActionAnimation {
    SharedClip clip;
    bool playClipAllLayers = false;
    /// 0 or below means 1.
    float animSpeedRate = 0.0f;
    /// The share of the clip at which the hit lands, unless there are several.
    float triggerDurationRate = 0.0f;
    std::vector<float> multiHitTriggerDurationRates;
    AnimationDurationType durationType = AnimationDurationType::ByClipLength;
    float fixedDuration = 0.0f;
    /// A pause after the clip, before the next action.
    float extendDuration = 0.0f;
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClips;

    float GetClipLength() const;
    float GetAnimSpeedRate() const { return animSpeedRate > 0.0f ? animSpeedRate : 1.0f; }
    /// The intervals from one hit to the next.
    std::vector<float> GetTriggerDurations() const;
    float GetExtendDuration() const { return extendDuration; }
    float GetTotalDuration() const { return GetClipLength() + extendDuration; }
    std::shared_ptr<Engine::AudioClip> GetRandomAudioClip() const;
    void Describe(Engine::Fields& fields);
};

/// What a weapon type's record and a model's default record have in common.
class MovementAnimations {
public:
    SharedClip rightHandChargeClip;
    SharedClip leftHandChargeClip;
    /// A weapon type's list that is left out means the default record's; an empty one means no attack animation.
    std::optional<std::vector<ActionAnimation>> rightHandAttackAnimations;
    std::optional<std::vector<ActionAnimation>> leftHandAttackAnimations;
    ActionAnimation rightHandReloadAnimation;
    ActionAnimation leftHandReloadAnimation;

    const SharedClip& Clip(ClipGroup group, ClipDirection direction = ClipDirection::Forward) const;
    /// 0 when none is authored.
    float SpeedRate(ClipGroup group) const { return _groups[Engine::ToNumber(group)].speedRate; }
    /// Lets the plain idle and move clips stand in for the stances and directions that have none.
    void PrepareMissingMovementAnimations();
    void Describe(Engine::Fields& fields);
    /// The order in which these fields were once read by position, before each group of directions had its switch.
    void DescribeFormerMovement(Engine::Fields& fields);

private:
    struct Group {
        std::array<SharedClip, Engine::ToNumber(ClipDirection::BackwardRight) + 1> clips;
        float speedRate = 0.0f;
        /// For authoring only, in a group of directions.
        bool showClipSettings = false;
    };

    SharedClip& ClipAt(ClipGroup group, ClipDirection direction);
    void DescribeGroups(Engine::Fields& fields, bool withSwitches);

    std::array<Group, Engine::ToNumber(ClipGroup::Pickup) + 1> _groups;
};

/// What a model plays where no weapon type or skill has a record.
struct DefaultAnimations : MovementAnimations {
    SharedClip skillCastClip;
    bool playSkillCastClipAllLayers = false;
    ActionAnimation skillActivateAnimation;

    void Describe(Engine::Fields& fields);
    void DescribeFormerOrder(Engine::Fields& fields);
};

/// What a model plays while it holds a weapon of one type.
struct WeaponAnimations : MovementAnimations {
    WeaponType* weaponType = nullptr;

    WeaponType* Data() const { return weaponType; }
    void Describe(Engine::Fields& fields);
    void DescribeFormerOrder(Engine::Fields& fields);
};

/// Casting and activating one skill.
struct SkillAnimations {
    BaseSkill* skill = nullptr;
    SharedClip castClip;
    bool playCastClipAllLayers = false;
    SkillActivateAnimationType activateAnimationType = SkillActivateAnimationType::UseActivateAnimation;
    ActionAnimation activateAnimation;

    BaseSkill* Data() const { return skill; }
    void Describe(Engine::Fields& fields);
};

/// A clipboard for moving the records of one model to another. The default record pastes as empty before a copy.
class CharacterModelDataManager {
public:
    static void CopyDefaultAnimations(DefaultAnimations data) { s_defaultAnimations = std::move(data); }
    static void CopyWeaponAnimations(std::vector<WeaponAnimations> data) {
        s_copyingWeaponAnimations = std::move(data);
    }
    static void CopySkillAnimations(std::vector<SkillAnimations> data) { s_copyingSkillAnimations = std::move(data); }
    static DefaultAnimations PasteDefaultAnimations() { return s_defaultAnimations; }
    /// None when nothing, or an empty list, was copied, so that pasting cannot wipe a model's list.
    static std::optional<std::vector<WeaponAnimations>> PasteWeaponAnimations() {
        return Pasted(s_copyingWeaponAnimations);
    }
    static std::optional<std::vector<SkillAnimations>> PasteSkillAnimations() {
        return Pasted(s_copyingSkillAnimations);
    }

private:
    template <class Record>
    static std::optional<std::vector<Record>> Pasted(const std::vector<Record>& copied) {
        return copied.empty() ? std::nullopt : std::optional(copied);
    }

    static inline DefaultAnimations s_defaultAnimations;
    static inline std::vector<WeaponAnimations> s_copyingWeaponAnimations;
    static inline std::vector<SkillAnimations> s_copyingSkillAnimations;
};

} // namespace Fenwyr
