/*
 * Turns baked tile layers into Detour navigation polygons and cuts obstacles out of them. Setting
 * or removing an obstacle only updates the lists and notes the layers it reaches;
 * `RebuildChangedTiles` then does the work, once for each noted layer. A rebuild drops the layer's
 * old tile, carves a copy of its areas, runs Detour's regions, contours and polygons in turn, and
 * adds the result as a new tile. The constructor notes every layer, so there are no polygons until
 * the first rebuild.
 */
#include "engine/navigation/mesh/tiled_mesh.hpp"

#include "engine/base/log.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <bit>

namespace Fenwyr::Engine::Navigation {
namespace {

/// The polygons of one layer, made by the steps of Detour's tile cache.
class LayerPolygons {
public:
    LayerPolygons() = default;
    // The destructor frees two raw pointers, so a copy would free them a second time.
    LayerPolygons(const LayerPolygons&) = delete;
    LayerPolygons& operator=(const LayerPolygons&) = delete;

    ~LayerPolygons() {
        dtFreeTileCacheContourSet(&_allocator, _contours);
        dtFreeTileCachePolyMesh(&_allocator, _mesh);
    }

    bool Build(TileLayer& layer, TileLayer::Cells<std::uint8_t>& walkable, const BakeSettings& settings) {
        constexpr float kOutlineErrorInCells = 1.1f;
        dtTileCacheLayerHeader header{};
        header.width = kTileCells;
        header.height = kTileCells;
        TileLayer::Cells<std::uint8_t> regions{};
        dtTileCacheLayer cells{&header,       0, layer.heights.data(), walkable.data(), layer.connections.data(),
                               regions.data()};
        const int climb = Math::RoundToInt(settings.stepHeight / kCellHeight);
        // Each step reads what the one before it wrote, so the first failure ends the chain.
        return dtStatusSucceed(dtBuildTileCacheRegions(&_allocator, cells, climb)) &&
               dtStatusSucceed(dtBuildTileCacheContours(&_allocator, cells, climb, kOutlineErrorInCells, *_contours)) &&
               dtStatusSucceed(dtBuildTileCachePolyMesh(&_allocator, *_contours, *_mesh));
    }

    bool AddTo(dtNavMesh& polygons, const TileLayer& layer, int layerIndex, const BakeSettings& settings) {
        // A layer whose ground is all carved away has no polygons. That is a success that leaves
        // no tile.
        if (_mesh->npolys == 0) {
            return true;
        }
        // A polygon's index shares its reference with the tile's, so one past the grid's limit has
        // no reference of its own.
        if (_mesh->npolys > polygons.getParams()->maxPolys) {
            return false;
        }
        for (int polygon = 0; polygon < _mesh->npolys; ++polygon) {
            // Area 1 gives bit 0 and area 16 gives bit 15, the last that fits. Area 0 is Detour's
            // mark for cells that cannot be walked, so no polygon has it.
            _mesh->flags[polygon] = static_cast<std::uint16_t>(1 << (_mesh->areas[polygon] - 1));
        }
        dtNavMeshCreateParams tile{};
        tile.verts = _mesh->verts;
        tile.vertCount = _mesh->nverts;
        tile.polys = _mesh->polys;
        tile.polyAreas = _mesh->areas;
        tile.polyFlags = _mesh->flags;
        tile.polyCount = _mesh->npolys;
        tile.nvp = DT_VERTS_PER_POLYGON;
        tile.userId = layerIndex;
        tile.tileX = layer.tile.x;
        tile.tileY = layer.tile.y;
        tile.tileLayer = layer.floor;
        std::copy_n(glm::value_ptr(layer.min), 3, tile.bmin);
        std::copy_n(glm::value_ptr(layer.max), 3, tile.bmax);
        tile.walkableHeight = settings.agentHeight;
        tile.walkableRadius = settings.agentRadius;
        // Tiles join where their edges are within twice this in height. On a hill two straight edges along the same
        // ground can be far apart, so all that is less than a whole floor is allowed.
        tile.walkableClimb = 0.45f * settings.agentHeight;
        tile.cs = settings.cellSize;
        tile.ch = kCellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &data, &size)) {
            return false;
        }
        // With this flag Detour owns the data once the tile is added, and frees it on removal. A
        // refused tile leaves the data with the caller.
        const bool isAdded = dtStatusSucceed(polygons.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
        if (!isAdded) {
            dtFree(data);
        }
        return isAdded;
    }

private:
    // Declared first, because the initialisers of the two members below allocate through it.
    dtTileCacheAlloc _allocator;
    dtTileCacheContourSet* _contours = dtAllocTileCacheContourSet(&_allocator);
    dtTileCachePolyMesh* _mesh = dtAllocTileCachePolyMesh(&_allocator);
};

} // namespace

// The layers must come sorted by `tile.y`, as `LayersNear` searches them by row. `_layerObstacles`
// takes its size from the member, which is declared earlier and so already filled, not from the
// emptied parameter.
TiledMesh::TiledMesh(std::vector<TileLayer> layers, const BakeSettings& settings)
    : _layers(std::move(layers)), _settings(settings), _polygons(std::make_unique<dtNavMesh>()),
      _layerObstacles(_layers.size()) {
    // A polygon's reference has this many values to share between its tile and itself.
    constexpr int kReferences = 1 << 22;
    constexpr int kMostPolygons = 1 << 10;
    // The grid's origin stays at zero, which `LayersNear` relies on when it divides positions by
    // the tile size.
    dtNavMeshParams grid{};
    grid.tileWidth = TileSize();
    grid.tileHeight = TileSize();
    // 300 layers give 512 tiles of up to 1024 polygons; 5000 give 8192 tiles of up to 512. No
    // layers still give one tile, so the division below holds.
    grid.maxTiles = static_cast<int>(std::bit_ceil(_layers.size()));
    grid.maxPolys = std::min(kReferences / grid.maxTiles, kMostPolygons);
    if (dtStatusFailed(_polygons->init(&grid))) {
        throw std::bad_alloc();
    }
    _layerOfTile.resize(static_cast<std::size_t>(grid.maxTiles));
    // Starting from a corner of the first layer keeps the origin out of the bounds of a mesh that
    // lies far from it.
    _bounds.center = _layers.empty() ? Math::kZero : _layers.front().min;
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        _bounds.Encapsulate(Bounds::FromMinMax(_layers[index].min, _layers[index].max));
        _changedLayers.insert(static_cast<int>(index));
        _places.push_back(_layers[index].GetPlace());
    }
}

// Defined here because the header only declares `dtNavMesh`, and the pointer needs the whole type
// to delete it.
TiledMesh::~TiledMesh() = default;

void TiledMesh::SetObstacle(std::int64_t id, const Collision::Convex& shape) {
    // Takes the old shape out of the layers it reached, which may not be those of the new one.
    // `emplace` would also keep an old entry.
    RemoveObstacle(id);
    _obstacles.emplace(id, shape);
    for (const int index : LayersNear(shape)) {
        _layerObstacles[index].push_back(id);
        _changedLayers.insert(index);
    }
}

void TiledMesh::RemoveObstacle(std::int64_t id) {
    const auto obstacle = _obstacles.find(id);
    if (obstacle == _obstacles.end()) {
        return;
    }
    // The stored shape finds the same layers as when it was set, so no list keeps an id that
    // `_obstacles` has lost.
    for (const int index : LayersNear(obstacle->second)) {
        std::erase(_layerObstacles[index], id);
        _changedLayers.insert(index);
    }
    _obstacles.erase(obstacle);
}

bool TiledMesh::RebuildChangedTiles() {
    if (_changedLayers.empty()) {
        return false;
    }
    for (const int index : _changedLayers) {
        if (!RebuildLayer(index)) {
            const Vector3& corner = _layers[index].min;
            Log::Error("NavMesh", "The tile at ({}, {}) holds too much detail and is left out", corner.x, corner.z);
        }
    }
    // A layer that failed is cleared too, and is tried again only after an obstacle near it
    // changes.
    _changedLayers.clear();
    return true;
}

float TiledMesh::GroundHeight(std::uint32_t polygon, const Vector3& point) const {
    const auto layer = static_cast<std::size_t>(_layerOfTile[_polygons->decodePolyIdTile(polygon)]);
    return TileLayer::GroundHeightAt(_places[layer], _layers[layer].groundHeights, point);
}

std::vector<int> TiledMesh::LayersNear(const Collision::Convex& shape) const {
    Bounds reach = Collision::BoundsOf(shape);
    reach.extents += Vector3(_settings.agentRadius, _settings.agentHeight, _settings.agentRadius);
    // Rounds down, not towards zero: with tiles of 16 metres, a reach from -3 to 18 covers rows -1
    // to 1.
    const Vector2Int first(glm::floor(Math::XZ(reach.Min()) / TileSize()));
    const Vector2Int last(glm::floor(Math::XZ(reach.Max()) / TileSize()));
    // Layers are baked row by row.
    const auto rowOf = [](const TileLayer& layer) { return layer.tile.y; };
    std::vector<int> indexes;
    // Jumps to the first row in reach and stops after the last. Within the rows, the bounds test
    // sorts out the columns and floors.
    for (auto layer = std::ranges::lower_bound(_layers, first.y, {}, rowOf);
         layer != _layers.end() && layer->tile.y <= last.y; ++layer) {
        if (reach.Intersects(Bounds::FromMinMax(layer->min, layer->max))) {
            indexes.push_back(static_cast<int>(layer - _layers.begin()));
        }
    }
    return indexes;
}

bool TiledMesh::RebuildLayer(int index) {
    TileLayer& layer = _layers[index];
    // Detour refuses a tile where one already lies, so the old one goes first. If the rebuild then
    // fails, the layer is left without ground.
    if (const dtTileRef old = _polygons->getTileRefAt(layer.tile.x, layer.tile.y, layer.floor)) {
        _polygons->removeTile(old, nullptr, nullptr);
    }
    // Carving a copy keeps the baked areas whole, so the ground returns when an obstacle goes.
    TileLayer::Cells<std::uint8_t> walkable = layer.areas;
    const float top = std::max(_settings.agentHeight - _settings.agentRadius, kCellHeight);
    for (const std::int64_t id : _layerObstacles[index]) {
        layer.Carve(_obstacles.at(id), _settings.agentRadius, kCellHeight, top, walkable);
    }
    LayerPolygons polygons;
    if (!polygons.Build(layer, walkable, _settings) || !polygons.AddTo(*_polygons, layer, index, _settings)) {
        return false;
    }
    // The new tile may get another slot than the old one, and `GroundHeight` finds the layer by
    // slot. A layer without polygons has no tile to record.
    if (const dtTileRef added = _polygons->getTileRefAt(layer.tile.x, layer.tile.y, layer.floor)) {
        _layerOfTile[_polygons->decodePolyIdTile(added)] = index;
    }
    return true;
}

} // namespace Fenwyr::Engine::Navigation
