/*
 * Files warp portals and NPCs under the id of their map and registers the templates and dialogs
 * that they refer to. Placements accumulate, so passing the same list twice stores each placement
 * twice, while a template or dialog already registered under its key is kept. Groups without a map
 * are passed over whole, templates included.
 */
#include "game/instance/game_registry.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

namespace Fenwyr {

void GameRegistry::AddMapWarpPortals(const std::vector<WarpPortals>& maps) {
    for (const WarpPortals& map : maps) {
        if (!map.mapInfo) {
            continue;
        }
        for (const WarpPortal& portal : map.warpPortals) {
            // The map's entry is created by its first portal, so an empty list leaves none.
            MapWarpPortals[map.mapInfo->Id()].push_back(portal);
            AddGameEntity(WarpPortalEntities, portal.entityPrefab);
            AddAssetReference(AddressableWarpPortalEntities, portal.addressableEntityPrefab);
        }
    }
}

void GameRegistry::AddMapNpcs(const std::vector<Npcs>& maps) {
    for (const Npcs& map : maps) {
        if (!map.mapInfo) {
            continue;
        }
        for (const Npc& npc : map.npcs) {
            MapNpcs[map.mapInfo->Id()].push_back(npc);
            AddGameEntity(NpcEntities, npc.entityPrefab);
            AddAssetReference(AddressableNpcEntities, npc.addressableEntityPrefab);
            // The graph comes first: it names its nodes, one of which may be the start dialog.
            if (npc.graph) {
                AddManyGameData(NpcDialogs, npc.graph->GetDialogs());
            }
            AddGameData(NpcDialogs, npc.startDialog);
        }
    }
}

} // namespace Fenwyr
