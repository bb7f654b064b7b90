/*
 * Names the fields of NPC and warp portal placements for the engine. The two databases hold
 * entries per map, and each entry pairs a map with its placements, so the data nests from database
 * to map to single NPC or portal.
 */
#include "gamedata/maps/map_placements.hpp"

#include "engine/base/objects/fields.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

namespace Fenwyr {

void Npc::Describe(Engine::Fields& fields) {
    fields.Add("entityPrefab", entityPrefab);
    fields.Add("addressableEntityPrefab", addressableEntityPrefab);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("title", title);
    fields.Add("startDialog", startDialog);
    fields.Add("graph", graph);
}

void Npcs::Describe(Engine::Fields& fields) {
    fields.Add("mapInfo", mapInfo);
    fields.Add("npcs", npcs);
}

void NpcDatabase::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("maps", maps);
}

// The destination fields come from WarpDestination and stand between the placement and the
// conditional points. The order counts wherever values are written as a plain sequence.
void WarpPortal::Describe(Engine::Fields& fields) {
    fields.Add("entityPrefab", entityPrefab);
    fields.Add("addressableEntityPrefab", addressableEntityPrefab);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    DescribeDestination(fields);
    fields.Add("warpPointsByCondition", warpPointsByCondition);
}

// Names the same fields as Describe but with the destination first, for data whose values are laid
// out in that sequence.
void WarpPortal::DescribeFormerOrder(Engine::Fields& fields) {
    DescribeDestination(fields);
    fields.Add("entityPrefab", entityPrefab);
    fields.Add("addressableEntityPrefab", addressableEntityPrefab);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("warpPointsByCondition", warpPointsByCondition);
}

void WarpPortals::Describe(Engine::Fields& fields) {
    fields.Add("mapInfo", mapInfo);
    fields.Add("warpPortals", warpPortals);
}

void WarpPortalDatabase::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("maps", maps);
}

} // namespace Fenwyr
