/*
 * Describes warp destinations and picks where a member of a faction is sent. PickWarpPoint chooses
 * at random among the points that WarpPointsFor finds. Both return pointers into the vector passed
 * in, so the results hold only while that vector lives unchanged.
 */
#include "gamedata/maps/warp_destination.hpp"

#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "game/definitions/insignia.hpp"
#include "gamedata/maps/base_map_info.hpp"

namespace Fenwyr {

void WarpDestination::DescribeDestination(Engine::Fields& fields) {
    fields.Add("warpPortalType", warpPortalType);
    fields.Add("warpToMapInfo", warpToMapInfo);
    fields.Add("warpToPosition", warpToPosition);
    fields.Add("warpOverrideRotation", warpOverrideRotation);
    fields.Add("warpToRotation", warpToRotation);
}

void WarpPointByCondition::Describe(Engine::Fields& fields) {
    // The faction leads, also where a point is written as its fields in order.
    fields.Add("forFaction", forFaction);
    DescribeDestination(fields);
}

void WarpPointByCondition::DescribeFormerOrder(Engine::Fields& fields) {
    DescribeDestination(fields);
    fields.Add("forFaction", forFaction);
}

std::vector<const WarpPointByCondition*> WarpPointsFor(const std::vector<WarpPointByCondition>& points, int factionId) {
    // The first pass with a match wins, so the two groups never mix. For points naming faction 7,
    // none and 7, faction 7 gets the first and third, and faction 9 gets the second. A factionId
    // of 0 makes both passes the same.
    for (const int wantedId : {factionId, 0}) {
        std::vector<const WarpPointByCondition*> matches;
        for (const WarpPointByCondition& point : points) {
            if ((point.forFaction ? point.forFaction->DataId() : 0) == wantedId) {
                matches.push_back(&point);
            }
        }
        if (!matches.empty()) {
            return matches;
        }
    }
    return {};
}

const WarpPointByCondition* PickWarpPoint(const std::vector<WarpPointByCondition>& points, int factionId) {
    const std::vector<const WarpPointByCondition*> matches = WarpPointsFor(points, factionId);
    // The upper bound is exclusive: three matches give index 0, 1 or 2.
    return matches.empty() ? nullptr : matches[Engine::Random::Range(0, static_cast<int>(matches.size()))];
}

} // namespace Fenwyr
