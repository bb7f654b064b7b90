/*
 * Turns authored animation sets into two tables searched by a string id, one for the base layer
 * and one for what the left hand wields. Each set goes through `SetupWeaponAnimations`, which
 * composes the ids and leaves it to `AddState` to drop states without a clip. The order of the
 * calls matters, as the first set to claim a weapon type's id keeps it. A finished table is handed
 * out as const and shared through `CacheData::Of`, so what its lookups return stays usable while
 * someone holds the table.
 */
#include "models/playable/state_table.hpp"

#include "engine/animation/animation_clip.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "models/playable/playable_character_model.hpp"

namespace Fenwyr::Playables {

// The view refers to the string inside the set and not to the argument, so the caller may pass a
// temporary id.
std::string_view LayerStates::KeptSetId(std::string_view weaponTypeId) const {
    const auto found = _weaponTypeIds.find(weaponTypeId);
    return found != _weaponTypeIds.end() ? std::string_view(*found) : std::string_view();
}

LayerStates::Entry LayerStates::FindEntry(std::string_view id) const {
    const auto found = _states.find(id);
    return found != _states.end() ? Entry{found->first, &found->second} : Entry{};
}

template <class State>
void LayerStates::AddState(std::string id, const State& state) {
    if (!state.clip) {
        return;
    }
    // A plain state fills just the base part of the entry; the members that `AnimWithMaskState`
    // adds keep their defaults.
    if constexpr (std::derived_from<State, AnimWithMaskState>) {
        _states[std::move(id)] = state;
    } else {
        _states[std::move(id)] = {state};
    }
}

// The parts are joined in a fixed order, which a lookup has to follow. Under the prefix `Sword`, a
// sprint to the front left becomes `SwordForwardLeft__Sprint`, and the ordinary move, which passes
// no move type, `SwordForwardLeft`.
template <class State>
void LayerStates::SetMoveStates(const std::string& prefix, std::string_view moveType,
                                const DirectionalStates<State>& moves) {
    const auto add = [&](std::string_view along, std::string_view across, const State& state) {
        AddState(std::string(prefix).append(along).append(across).append(moveType), state);
    };
    add(DIR_FORWARD, {}, moves.forwardState);
    add(DIR_BACKWARD, {}, moves.backwardState);
    add({}, DIR_LEFT, moves.leftState);
    add({}, DIR_RIGHT, moves.rightState);
    add(DIR_UP, {}, moves.upState);
    add(DIR_DOWN, {}, moves.downState);
    add(DIR_FORWARD, DIR_LEFT, moves.forwardLeftState);
    add(DIR_FORWARD, DIR_RIGHT, moves.forwardRightState);
    add(DIR_BACKWARD, DIR_LEFT, moves.backwardLeftState);
    add(DIR_BACKWARD, DIR_RIGHT, moves.backwardRightState);
}

template <class State, class Moves>
void LayerStates::SetupWeaponAnimations(std::string_view weaponTypeId, const LocomotionAnimations<State, Moves>& set) {
    const std::string prefix(weaponTypeId);
    // The id is claimed before any state goes in, so even a set without a single clip shuts out
    // later ones. Sets of one weapon type are never merged.
    if (!_weaponTypeIds.insert(prefix).second) {
        return;
    }
    const auto add = [&](std::string_view word, const State& state) {
        AddState(std::string(prefix).append(word), state);
    };
    add(CLIP_IDLE, set.idleState);
    add(CLIP_CROUCH_IDLE, set.crouchIdleState);
    add(CLIP_CRAWL_IDLE, set.crawlIdleState);
    add(CLIP_SWIM_IDLE, set.swimIdleState);
    add(CLIP_JUMP, set.jumpState);
    add(CLIP_FALL, set.fallState);
    add(CLIP_LANDED, set.landedState);
    add(CLIP_DEAD, set.deadState);
    add(CLIP_DASH_START, set.dashStartState);
    add(CLIP_DASH_LOOP, set.dashLoopState);
    add(CLIP_DASH_END, set.dashEndState);
    SetMoveStates(prefix, {}, set.moveStates);
    SetMoveStates(prefix, MOVE_TYPE_SPRINT, set.sprintStates);
    SetMoveStates(prefix, MOVE_TYPE_WALK, set.walkStates);
    SetMoveStates(prefix, MOVE_TYPE_CROUCH, set.crouchMoveStates);
    SetMoveStates(prefix, MOVE_TYPE_CRAWL, set.crawlMoveStates);
    SetMoveStates(prefix, MOVE_TYPE_SWIM, set.swimMoveStates);
}

void LayerStates::SetupDefaultAnimations(const DefaultAnimations& set) {
    SetupWeaponAnimations({}, set);
    AddState(std::string(CLIP_CLIMB_IDLE), set.climbIdleState);
    SetMoveStates({}, MOVE_TYPE_CLIMB, set.climbMoveStates);
    // Every other state falls back to this one, so it must exist.
    if (!set.idleState.clip) {
        // Just the clip is replaced, so the other settings of the authored idle state still apply.
        AnimState idle = set.idleState;
        idle.clip = Engine::AnimationClip::Empty();
        AddState(std::string(CLIP_IDLE), idle);
    }
}

// The model's own sets go in before those of the weapon types, and thereby win where both name the
// same type.
CacheData::CacheData(const PlayableCharacterModel& model) {
    baseStates.SetupDefaultAnimations(*model.defaultAnimations);
    for (const WeaponAnimations& set : *model.weaponAnimations) {
        if (set.weaponType) {
            baseStates.SetupWeaponAnimations(set.weaponType->Id(), set);
        }
    }
    for (const WieldWeaponAnimations& set : *model.leftHandWeaponAnimations) {
        if (set.weaponType) {
            leftHandWieldingStates.SetupWeaponAnimations(set.weaponType->Id(), set);
        }
    }
    leftHandWieldingStates.SetupWeaponAnimations(SHILED_WEAPON_TYPE_ID, *model.leftHandShieldAnimations);

    for (const auto& [dataId, weaponType] : GameInstance::WeaponTypes) {
        const auto& settings = weaponType->playableCharacterModelSettings;
        if (settings.applyWeaponAnimations) {
            baseStates.SetupWeaponAnimations(weaponType->Id(), settings.weaponAnimations);
        }
        if (settings.applyLeftHandWeaponAnimations) {
            leftHandWieldingStates.SetupWeaponAnimations(weaponType->Id(), settings.leftHandWeaponAnimations);
        }
    }
}

std::shared_ptr<const CacheData> CacheData::Of(const PlayableCharacterModel& model) {
    static std::unordered_map<int, std::weak_ptr<const CacheData>> s_tables;
    std::shared_ptr<const CacheData> table = s_tables[model.Id()].lock();
    if (!table) {
        // For a new id the lookup above has just made an empty entry. The sweep removes that one
        // along with the tables nobody holds any more, which is why the id is looked up afresh for
        // the store below.
        std::erase_if(s_tables, [](const auto& entry) { return entry.second.expired(); });
        table = std::make_shared<CacheData>(model);
        s_tables[model.Id()] = table;
    }
    return table;
}

} // namespace Fenwyr::Playables
