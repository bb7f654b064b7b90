#pragma once

#include "engine/base/ordered_map.hpp"
#include "gamedata/presentation/animation_sets.hpp"

#include <memory>
#include <string>

namespace Fenwyr::Playables {

class PlayableCharacterModel;

// A state's id is a weapon type's id (none for the default set), up to two direction words and one of the others.
inline constexpr std::string_view SHILED_WEAPON_TYPE_ID = "<SHIELD>";
inline constexpr std::string_view DIR_FORWARD = "Forward";
inline constexpr std::string_view DIR_BACKWARD = "Backward";
inline constexpr std::string_view DIR_LEFT = "Left";
inline constexpr std::string_view DIR_RIGHT = "Right";
inline constexpr std::string_view DIR_UP = "Up";
inline constexpr std::string_view DIR_DOWN = "Down";
inline constexpr std::string_view CLIP_IDLE = "__Idle";
inline constexpr std::string_view MOVE_TYPE_SPRINT = "__Sprint";
inline constexpr std::string_view MOVE_TYPE_WALK = "__Walk";
inline constexpr std::string_view CLIP_CROUCH_IDLE = "__CrouchIdle";
inline constexpr std::string_view MOVE_TYPE_CROUCH = "__CrouchMove";
inline constexpr std::string_view CLIP_CRAWL_IDLE = "__CrawlIdle";
inline constexpr std::string_view MOVE_TYPE_CRAWL = "__CrawlMove";
inline constexpr std::string_view CLIP_SWIM_IDLE = "__SwimIdle";
inline constexpr std::string_view MOVE_TYPE_SWIM = "__SwimMove";
inline constexpr std::string_view CLIP_CLIMB_IDLE = "__LadderClimbIdle";
inline constexpr std::string_view MOVE_TYPE_CLIMB = "__LadderClimbMove";
inline constexpr std::string_view CLIP_JUMP = "__Jump";
inline constexpr std::string_view CLIP_FALL = "__Fall";
inline constexpr std::string_view CLIP_LANDED = "__Landed";
inline constexpr std::string_view CLIP_DASH_START = "__DashStart";
inline constexpr std::string_view CLIP_DASH_LOOP = "__DashLoop";
inline constexpr std::string_view CLIP_DASH_END = "__DashEnd";
inline constexpr std::string_view CLIP_DEAD = "__Dead";

/// The states of one body layer by their ids; only those with a clip are in it.
class LayerStates {
public:
    /// Enters a set under a weapon type's id, unless that has one already.
    template <class State, class Moves>
    void SetupWeaponAnimations(std::string_view weaponTypeId, const LocomotionAnimations<State, Moves>& set);
    void SetupDefaultAnimations(const DefaultAnimations& set);

    /// A state and its id as the table keeps it, which lasts as long as the table.
    struct Entry {
        std::string_view id;
        const AnimWithMaskState* state = nullptr;
    };

    bool IsEmpty() const { return _states.empty(); }
    /// The id as the table keeps it; empty when it has no such set.
    std::string_view KeptSetId(std::string_view weaponTypeId) const;
    const AnimWithMaskState* Find(std::string_view id) const { return _states.Find(id); }
    /// A null state when there is none of that id.
    Entry FindEntry(std::string_view id) const;

private:
    template <class State>
    void AddState(std::string id, const State& state);
    template <class State>
    void SetMoveStates(const std::string& prefix, std::string_view moveType, const DirectionalStates<State>& moves);

    Engine::OrderedSet<std::string> _weaponTypeIds;
    Engine::OrderedMap<std::string, AnimWithMaskState> _states;
};

/// All the move states of one kind of model: its own, and then those that the weapon types bring along.
struct CacheData {
    LayerStates baseStates;
    LayerStates leftHandWieldingStates;

    explicit CacheData(const PlayableCharacterModel& model);

    /// The models of one id share a table for as long as any of them holds it.
    static std::shared_ptr<const CacheData> Of(const PlayableCharacterModel& model);
};

} // namespace Fenwyr::Playables
