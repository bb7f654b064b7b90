#include "models/classic/classic_animations.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/base/fields.hpp"
#include "engine/base/random.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "models/trigger_gaps.hpp"

namespace Fenwyr {
namespace {

using Engine::EnumName;
using Engine::EnumValues;
using Engine::ToNumber;

bool HasDirections(ClipGroup group) {
    using enum ClipGroup;
    return group == Move || group == Sprint || group == Walk || group == CrouchMove || group == CrawlMove ||
           group == SwimMove;
}

/// "CrouchMove" is "crouchMove" in the names of its fields.
std::string FieldPrefixOf(ClipGroup group) {
    std::string prefix(EnumName(group));
    prefix.front() += 'a' - 'A';
    return prefix;
}

std::vector<ClipSlot> MakeSlots() {
    std::vector<ClipSlot> slots;
    for (const ClipGroup group : EnumValues<ClipGroup>()) {
        const std::string key = "__" + std::string(EnumName(group));
        const std::string prefix = FieldPrefixOf(group);
        if (!HasDirections(group)) {
            slots.push_back({group, ClipDirection::Forward, key, prefix + "Clip"});
            continue;
        }
        for (const ClipDirection direction : EnumValues<ClipDirection>()) {
            const std::string word(EnumName(direction));
            const std::string fieldWord = direction == ClipDirection::Forward ? "" : word;
            slots.push_back({group, direction, key + word, prefix + fieldWord + "Clip"});
        }
    }
    return slots;
}

std::vector<std::string> MakeRateNames() {
    std::vector<std::string> names;
    for (const ClipGroup group : EnumValues<ClipGroup>()) {
        names.push_back(FieldPrefixOf(group) + "AnimSpeedRate");
    }
    return names;
}

} // namespace

std::span<const ClipSlot> ClipSlot::All() {
    static const std::vector<ClipSlot> s_slots = MakeSlots();
    return s_slots;
}

const std::string& ClipSlot::KeyOf(ClipGroup group, ClipDirection direction) {
    const auto first = std::ranges::lower_bound(All(), group, {}, &ClipSlot::group);
    return first[HasDirections(group) ? ToNumber(direction) : 0].key;
}

float ActionAnimation::GetClipLength() const {
    if (durationType == AnimationDurationType::ByFixedDuration) {
        return fixedDuration;
    }
    return clip ? clip->Length() : 0.0f;
}

std::vector<float> ActionAnimation::GetTriggerDurations() const {
    return ToTriggerGaps(TriggerTimes(GetClipLength(), multiHitTriggerDurationRates, triggerDurationRate));
}

std::shared_ptr<Engine::AudioClip> ActionAnimation::GetRandomAudioClip() const {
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
            clip = Clip(HasDirections(slot.group) ? ClipGroup::Move : ClipGroup::Idle);
        } else {
            clip = Clip(slot.group,
                        slot.direction == BackwardLeft || slot.direction == BackwardRight ? Backward : Forward);
        }
    }
}

void MovementAnimations::Describe(Engine::Fields& fields) {
    static const std::vector<std::string> s_rateNames = MakeRateNames();
    for (const ClipSlot& slot : ClipSlot::All()) {
        fields.Add(slot.fieldName, ClipAt(slot.group, slot.direction));
    }
    for (std::size_t group = 0; group < _groups.size(); ++group) {
        fields.Add(s_rateNames[group], _groups[group].speedRate);
    }
    fields.Add("rightHandChargeClip", rightHandChargeClip);
    fields.Add("leftHandChargeClip", leftHandChargeClip);
    fields.Add("rightHandAttackAnimations", rightHandAttackAnimations);
    fields.Add("leftHandAttackAnimations", leftHandAttackAnimations);
    fields.Add("rightHandReloadAnimation", rightHandReloadAnimation);
    fields.Add("leftHandReloadAnimation", leftHandReloadAnimation);
}

void DefaultAnimations::Describe(Engine::Fields& fields) {
    MovementAnimations::Describe(fields);
    fields.Add("skillCastClip", skillCastClip);
    fields.Add("playSkillCastClipAllLayers", playSkillCastClipAllLayers);
    fields.Add("skillActivateAnimation", skillActivateAnimation);
}

void WeaponAnimations::Describe(Engine::Fields& fields) {
    fields.Add("weaponType", weaponType);
    MovementAnimations::Describe(fields);
}

void SkillAnimations::Describe(Engine::Fields& fields) {
    fields.Add("skill", skill);
    fields.Add("castClip", castClip);
    fields.Add("playCastClipAllLayers", playCastClipAllLayers);
    fields.Add("activateAnimationType", activateAnimationType);
    fields.Add("activateAnimation", activateAnimation);
}

} // namespace Fenwyr
