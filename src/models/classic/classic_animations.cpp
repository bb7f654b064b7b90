/*
 * Holds the table that ties each movement clip to its group, direction, model key and authored
 * field name, and the records that store those clips. KeyOf, PrepareMissingMovementAnimations and
 * DescribeGroups all walk or search that one table and depend on its order: sorted by ClipGroup,
 * and within a group by ClipDirection. The records expose their fields through Describe, and some
 * also through a former order without the switches. ActionAnimation works out the length, hit
 * intervals and total duration of a single action from its authored values.
 */
#include "models/classic/classic_animations.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "models/trigger_gaps.hpp"

namespace Fenwyr {
namespace {

using Engine::ToNumber;

// These are the groups with eight rows in kSlots, and KeyOf adds a direction to a row number on
// the strength of this answer. A group named here with fewer rows would make it read into the next
// group.
bool HasDirections(ClipGroup group) {
    using enum ClipGroup;
    return group == Move || group == Sprint || group == Walk || group == CrouchMove || group == CrawlMove ||
           group == SwimMove;
}

using enum ClipGroup;
using enum ClipDirection;

/// Each group's clips in the order of the records' fields, the directions in the order of `ClipDirection`.
constexpr ClipSlot kSlots[] = {
    {Idle, Forward, CLIP_IDLE, "idleClip"},
    {Move, Forward, CLIP_MOVE, "moveClip"},
    {Move, Backward, CLIP_MOVE_BACKWARD, "moveBackwardClip"},
    {Move, Left, CLIP_MOVE_LEFT, "moveLeftClip"},
    {Move, Right, CLIP_MOVE_RIGHT, "moveRightClip"},
    {Move, ForwardLeft, CLIP_MOVE_FORWARD_LEFT, "moveForwardLeftClip"},
    {Move, ForwardRight, CLIP_MOVE_FORWARD_RIGHT, "moveForwardRightClip"},
    {Move, BackwardLeft, CLIP_MOVE_BACKWARD_LEFT, "moveBackwardLeftClip"},
    {Move, BackwardRight, CLIP_MOVE_BACKWARD_RIGHT, "moveBackwardRightClip"},
    {Sprint, Forward, CLIP_SPRINT, "sprintClip"},
    {Sprint, Backward, CLIP_SPRINT_BACKWARD, "sprintBackwardClip"},
    {Sprint, Left, CLIP_SPRINT_LEFT, "sprintLeftClip"},
    {Sprint, Right, CLIP_SPRINT_RIGHT, "sprintRightClip"},
    {Sprint, ForwardLeft, CLIP_SPRINT_FORWARD_LEFT, "sprintForwardLeftClip"},
    {Sprint, ForwardRight, CLIP_SPRINT_FORWARD_RIGHT, "sprintForwardRightClip"},
    {Sprint, BackwardLeft, CLIP_SPRINT_BACKWARD_LEFT, "sprintBackwardLeftClip"},
    {Sprint, BackwardRight, CLIP_SPRINT_BACKWARD_RIGHT, "sprintBackwardRightClip"},
    {Walk, Forward, CLIP_WALK, "walkClip"},
    {Walk, Backward, CLIP_WALK_BACKWARD, "walkBackwardClip"},
    {Walk, Left, CLIP_WALK_LEFT, "walkLeftClip"},
    {Walk, Right, CLIP_WALK_RIGHT, "walkRightClip"},
    {Walk, ForwardLeft, CLIP_WALK_FORWARD_LEFT, "walkForwardLeftClip"},
    {Walk, ForwardRight, CLIP_WALK_FORWARD_RIGHT, "walkForwardRightClip"},
    {Walk, BackwardLeft, CLIP_WALK_BACKWARD_LEFT, "walkBackwardLeftClip"},
    {Walk, BackwardRight, CLIP_WALK_BACKWARD_RIGHT, "walkBackwardRightClip"},
    {CrouchIdle, Forward, CLIP_CROUCH_IDLE, "crouchIdleClip"},
    {CrouchMove, Forward, CLIP_CROUCH_MOVE, "crouchMoveClip"},
    {CrouchMove, Backward, CLIP_CROUCH_MOVE_BACKWARD, "crouchMoveBackwardClip"},
    {CrouchMove, Left, CLIP_CROUCH_MOVE_LEFT, "crouchMoveLeftClip"},
    {CrouchMove, Right, CLIP_CROUCH_MOVE_RIGHT, "crouchMoveRightClip"},
    {CrouchMove, ForwardLeft, CLIP_CROUCH_MOVE_FORWARD_LEFT, "crouchMoveForwardLeftClip"},
    {CrouchMove, ForwardRight, CLIP_CROUCH_MOVE_FORWARD_RIGHT, "crouchMoveForwardRightClip"},
    {CrouchMove, BackwardLeft, CLIP_CROUCH_MOVE_BACKWARD_LEFT, "crouchMoveBackwardLeftClip"},
    {CrouchMove, BackwardRight, CLIP_CROUCH_MOVE_BACKWARD_RIGHT, "crouchMoveBackwardRightClip"},
    {CrawlIdle, Forward, CLIP_CRAWL_IDLE, "crawlIdleClip"},
    {CrawlMove, Forward, CLIP_CRAWL_MOVE, "crawlMoveClip"},
    {CrawlMove, Backward, CLIP_CRAWL_MOVE_BACKWARD, "crawlMoveBackwardClip"},
    {CrawlMove, Left, CLIP_CRAWL_MOVE_LEFT, "crawlMoveLeftClip"},
    {CrawlMove, Right, CLIP_CRAWL_MOVE_RIGHT, "crawlMoveRightClip"},
    {CrawlMove, ForwardLeft, CLIP_CRAWL_MOVE_FORWARD_LEFT, "crawlMoveForwardLeftClip"},
    {CrawlMove, ForwardRight, CLIP_CRAWL_MOVE_FORWARD_RIGHT, "crawlMoveForwardRightClip"},
    {CrawlMove, BackwardLeft, CLIP_CRAWL_MOVE_BACKWARD_LEFT, "crawlMoveBackwardLeftClip"},
    {CrawlMove, BackwardRight, CLIP_CRAWL_MOVE_BACKWARD_RIGHT, "crawlMoveBackwardRightClip"},
    {SwimIdle, Forward, CLIP_SWIM_IDLE, "swimIdleClip"},
    {SwimMove, Forward, CLIP_SWIM_MOVE, "swimMoveClip"},
    {SwimMove, Backward, CLIP_SWIM_MOVE_BACKWARD, "swimMoveBackwardClip"},
    {SwimMove, Left, CLIP_SWIM_MOVE_LEFT, "swimMoveLeftClip"},
    {SwimMove, Right, CLIP_SWIM_MOVE_RIGHT, "swimMoveRightClip"},
    {SwimMove, ForwardLeft, CLIP_SWIM_MOVE_FORWARD_LEFT, "swimMoveForwardLeftClip"},
    {SwimMove, ForwardRight, CLIP_SWIM_MOVE_FORWARD_RIGHT, "swimMoveForwardRightClip"},
    {SwimMove, BackwardLeft, CLIP_SWIM_MOVE_BACKWARD_LEFT, "swimMoveBackwardLeftClip"},
    {SwimMove, BackwardRight, CLIP_SWIM_MOVE_BACKWARD_RIGHT, "swimMoveBackwardRightClip"},
    {Jump, Forward, CLIP_JUMP, "jumpClip"},
    {Fall, Forward, CLIP_FALL, "fallClip"},
    {Landed, Forward, CLIP_LANDED, "landedClip"},
    {Hurt, Forward, CLIP_HURT, "hurtClip"},
    {Dead, Forward, CLIP_DEAD, "deadClip"},
    {Pickup, Forward, CLIP_PICKUP, "pickupClip"},
};

/// By `ClipGroup`.
constexpr std::string_view kRateFieldNames[] = {
    "idleAnimSpeedRate",       "moveAnimSpeedRate",       "sprintAnimSpeedRate",    "walkAnimSpeedRate",
    "crouchIdleAnimSpeedRate", "crouchMoveAnimSpeedRate", "crawlIdleAnimSpeedRate", "crawlMoveAnimSpeedRate",
    "swimIdleAnimSpeedRate",   "swimMoveAnimSpeedRate",   "jumpAnimSpeedRate",      "fallAnimSpeedRate",
    "landedAnimSpeedRate",     "hurtAnimSpeedRate",       "deadAnimSpeedRate",      "pickupAnimSpeedRate",
};

// Catches a name that is missing or left over when ClipGroup changes, but not two names in the
// wrong order, since names and groups are matched by position alone.
static_assert(std::size(kRateFieldNames) == ToNumber(Pickup) + 1);

/// The switch of a group of directions; none for another group.
std::string_view ShowFieldName(ClipGroup group) {
    // The cases must stay the same groups as in HasDirections. The empty name tells DescribeGroups
    // to write no switch.
    switch (group) {
    case Move:
        return "showMoveClipSettings";
    case Sprint:
        return "showSprintClipSettings";
    case Walk:
        return "showWalkClipSettings";
    case CrouchMove:
        return "showCrouchMoveClipSettings";
    case CrawlMove:
        return "showCrawlMoveClipSettings";
    case SwimMove:
        return "showSwimMoveClipSettings";
    default:
        return {};
    }
}

} // namespace

std::span<const ClipSlot> ClipSlot::All() {
    // The table is constant and lives as long as the program, so the span can be kept.
    return kSlots;
}

std::string_view ClipSlot::KeyOf(ClipGroup group, ClipDirection direction) {
    // The binary search needs kSlots sorted by group and finds the group's first row. For Sprint
    // and Left that is row 9, and Left adds 2, which gives row 11, "__SprintLeft".
    const auto first = std::ranges::lower_bound(kSlots, group, {}, &ClipSlot::group);
    // In a group of one clip the direction is ignored, so Jump with Left still gives "__Jump".
    return first[HasDirections(group) ? ToNumber(direction) : 0].key;
}

float ActionAnimation::GetClipLength() const {
    // A fixed duration replaces the clip's length and holds even without a clip. Otherwise a
    // missing clip counts as 0 seconds. The speed rate is not applied in either case.
    if (durationType == AnimationDurationType::ByFixedDuration) {
        return fixedDuration;
    }
    return clip ? clip->Length() : 0.0f;
}

std::vector<float> ActionAnimation::GetTriggerDurations() const {
    // The times are worked out on the clip length alone, so extendDuration does not shift the
    // hits; it only adds to GetTotalDuration.
    return ToTriggerGaps(TriggerTimes(GetClipLength(), multiHitTriggerDurationRates, triggerDurationRate));
}

std::shared_ptr<Engine::AudioClip> ActionAnimation::GetRandomAudioClip() const {
    // An empty list gives null, and no random index is drawn for it.
    return audioClips.empty() ? nullptr : audioClips[Engine::Random::Range(0, static_cast<int>(audioClips.size()))];
}

void ActionAnimation::Describe(Engine::Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("playClipAllLayers", playClipAllLayers);
    fields.Add("animSpeedRate", animSpeedRate);
    fields.Add("triggerDurationRate", triggerDurationRate);
    fields.Add("multiHitTriggerDurationRates", multiHitTriggerDurationRates);
    fields.Add("durationType", durationType);
    fields.Add("fixedDuration", fixedDuration);
    fields.Add("extendDuration", extendDuration);
    fields.Add("audioClips", audioClips);
}

// A group without directions keeps its clip under Forward, and its other places stay null. Asking
// for Jump with Left gives no clip here, although KeyOf would still give a key.
const SharedClip& MovementAnimations::Clip(ClipGroup group, ClipDirection direction) const {
    return _groups[ToNumber(group)].clips[ToNumber(direction)];
}

SharedClip& MovementAnimations::ClipAt(ClipGroup group, ClipDirection direction) {
    return _groups[ToNumber(group)].clips[ToNumber(direction)];
}

void MovementAnimations::PrepareMissingMovementAnimations() {
    using enum ClipDirection;
    // The slots come in an order in which every stand-in has been completed before it is needed.
    for (const ClipSlot& slot : ClipSlot::All()) {
        SharedClip& clip = ClipAt(slot.group, slot.direction);
        if (clip || slot.group >= ClipGroup::Jump) {
            continue;
        }
        if (slot.direction == Forward) {
            // For Idle and for Move this reads the very slot being filled, so either stays empty
            // when it was not authored. CrouchIdle, CrawlIdle and SwimIdle take Idle; the forward
            // clips of the other moving groups take Move.
            clip = Clip(HasDirections(slot.group) ? ClipGroup::Move : ClipGroup::Idle);
        } else {
            // Other directions stay within their group. With nothing but a move clip, Sprint
            // Forward takes that clip, Sprint Backward takes Sprint Forward, and Sprint
            // BackwardLeft takes Sprint Backward. Left, Right and the two forward diagonals take
            // Forward.
            clip = Clip(slot.group,
                        slot.direction == BackwardLeft || slot.direction == BackwardRight ? Backward : Forward);
        }
    }
}

void MovementAnimations::Describe(Engine::Fields& fields) {
    DescribeGroups(fields, true);
}

void MovementAnimations::DescribeFormerMovement(Engine::Fields& fields) {
    DescribeGroups(fields, false);
}

void MovementAnimations::DescribeGroups(Engine::Fields& fields, bool withSwitches) {
    // Each group's switch, its clips, then its rate, as a record written as a list of values expects them.
    const ClipSlot* slot = std::begin(kSlots);
    // One cursor runs through kSlots across all the groups and does not go back. Group 0 takes
    // idleClip and then its rate; group 1 takes its switch, eight move clips and its rate. Rows
    // out of group order would stop the cursor and leave the clips after them undescribed.
    for (std::size_t group = 0; group < _groups.size(); ++group) {
        // Without switches the other fields keep the same order, which is the whole difference
        // between the two forms.
        if (const std::string_view name = ShowFieldName(static_cast<ClipGroup>(group)); withSwitches && !name.empty()) {
            fields.Add(name, _groups[group].showClipSettings, Engine::Effect::None);
        }
        for (; slot != std::end(kSlots) && ToNumber(slot->group) == group; ++slot) {
            fields.Add(slot->fieldName, ClipAt(slot->group, slot->direction));
        }
        fields.Add(kRateFieldNames[group], _groups[group].speedRate);
    }
    fields.Add("rightHandChargeClip", rightHandChargeClip);
    fields.Add("leftHandChargeClip", leftHandChargeClip);
    fields.Add("rightHandAttackAnimations", rightHandAttackAnimations);
    fields.Add("leftHandAttackAnimations", leftHandAttackAnimations);
    fields.Add("rightHandReloadAnimation", rightHandReloadAnimation);
    fields.Add("leftHandReloadAnimation", leftHandReloadAnimation);
}

// Hides the base method rather than overriding it, as neither is virtual. A call through a
// MovementAnimations reference would leave out the skill fields.
void DefaultAnimations::Describe(Engine::Fields& fields) {
    MovementAnimations::Describe(fields);
    fields.Add("skillCastClip", skillCastClip);
    fields.Add("playSkillCastClipAllLayers", playSkillCastClipAllLayers);
    fields.Add("skillActivateAnimation", skillActivateAnimation);
}

// Has to list the same skill fields in the same order as Describe; a field added to one does not
// reach the other by itself.
void DefaultAnimations::DescribeFormerOrder(Engine::Fields& fields) {
    DescribeFormerMovement(fields);
    fields.Add("skillCastClip", skillCastClip);
    fields.Add("playSkillCastClipAllLayers", playSkillCastClipAllLayers);
    fields.Add("skillActivateAnimation", skillActivateAnimation);
}

void WeaponAnimations::Describe(Engine::Fields& fields) {
    // The type comes before the movement fields, whereas the default record puts its own fields
    // after them. DescribeFormerOrder keeps this place too.
    fields.Add("weaponType", weaponType);
    MovementAnimations::Describe(fields);
}

void WeaponAnimations::DescribeFormerOrder(Engine::Fields& fields) {
    fields.Add("weaponType", weaponType);
    DescribeFormerMovement(fields);
}

// castClip and the clip of activateAnimation may be left empty independently, and the model then
// takes that one from its default record. activateAnimationType has no such fallback: once a skill
// has a record, its value counts.
void SkillAnimations::Describe(Engine::Fields& fields) {
    fields.Add("skill", skill);
    fields.Add("castClip", castClip);
    fields.Add("playCastClipAllLayers", playCastClipAllLayers);
    fields.Add("activateAnimationType", activateAnimationType);
    fields.Add("activateAnimation", activateAnimation);
}

} // namespace Fenwyr
