#pragma once

#include "engine/base/math/math.hpp"
#include "gamedata/maps/map_enums.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseMapInfo;
class Faction;

/// Where a portal, scroll or respawn rule sends a player.
struct WarpDestination {
    WarpPortalType warpPortalType = WarpPortalType::Default;
    BaseMapInfo* warpToMapInfo = nullptr;
    Vector3 warpToPosition;
    bool warpOverrideRotation = false;
    Vector3 warpToRotation;

    void DescribeDestination(Engine::Fields& fields);
};

/// A destination for the members of one faction, or for everyone else when it names none.
struct WarpPointByCondition : WarpDestination {
    Faction* forFaction = nullptr;

    void Describe(Engine::Fields& fields);
    /// The destination, then the faction.
    void DescribeFormerOrder(Engine::Fields& fields);
};

/// The points that a member of the faction may be sent to: the faction's own, or else those that name no faction; none
/// when there is neither, and the owner's own destination then holds.
std::vector<const WarpPointByCondition*> WarpPointsFor(const std::vector<WarpPointByCondition>& points, int factionId);
/// A random one of the faction's points, or else of those that name no faction; null when there is neither.
const WarpPointByCondition* PickWarpPoint(const std::vector<WarpPointByCondition>& points, int factionId);

} // namespace Fenwyr
