#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/math/math.hpp"
#include "gamedata/maps/warp_destination.hpp"

#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseMapInfo;
class BaseNpcDialog;
class NpcDialogGraph;
class NpcEntity;
class WarpPortalEntity;

/// An NPC that the server places on a map.
struct Npc {
    NpcEntity* entityPrefab = nullptr;
    AssetReferenceNpcEntity addressableEntityPrefab;
    Vector3 position;
    Vector3 rotation;
    std::string title;
    BaseNpcDialog* startDialog = nullptr;
    NpcDialogGraph* graph = nullptr;

    void Describe(Engine::Fields& fields);
};

struct Npcs {
    BaseMapInfo* mapInfo = nullptr;
    std::vector<Npc> npcs;

    void Describe(Engine::Fields& fields);
};

/// The NPCs of each map.
class NpcDatabase : public Engine::Asset {
public:
    std::vector<Npcs> maps;

    void Describe(Engine::Fields& fields) override;
};

/// A portal that the server places on a map.
struct WarpPortal : WarpDestination {
    WarpPortalEntity* entityPrefab = nullptr;
    AssetReferenceWarpPortalEntity addressableEntityPrefab;
    Vector3 position;
    Vector3 rotation;
    std::vector<WarpPointByCondition> warpPointsByCondition;

    void Describe(Engine::Fields& fields);
    /// Where it leads, then its place.
    void DescribeFormerOrder(Engine::Fields& fields);
};

struct WarpPortals {
    BaseMapInfo* mapInfo = nullptr;
    std::vector<WarpPortal> warpPortals;

    void Describe(Engine::Fields& fields);
};

/// The portals of each map.
class WarpPortalDatabase : public Engine::Asset {
public:
    std::vector<WarpPortals> maps;

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr
