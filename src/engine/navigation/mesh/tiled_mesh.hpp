#pragma once

#include "engine/navigation/mesh/bake_settings.hpp"
#include "engine/navigation/mesh/tile_layer.hpp"

#include <map>
#include <memory>
#include <set>
#include <vector>

class dtNavMesh;

namespace Fenwyr::Engine::Navigation {

/// Detour's polygons for a set of baked layers, less the obstacles that are carved out of them.
class TiledMesh {
public:
    TiledMesh(std::vector<TileLayer> layers, const BakeSettings& settings);
    ~TiledMesh();

    /// Neither changes the polygons before `RebuildChangedTiles`.
    void SetObstacle(std::int64_t id, const Collision::Convex& shape);
    void RemoveObstacle(std::int64_t id);
    /// Rebuilds each tile once, however many of its obstacles changed, and tells whether there was one.
    bool RebuildChangedTiles();

    const dtNavMesh& Polygons() const { return *_polygons; }
    float TileSize() const { return _settings.cellSize * kTileCells; }
    const Bounds& GetBounds() const { return _bounds; }
    /// The height of the ground at a point of a valid polygon.
    float GroundHeight(std::uint32_t polygon, const Vector3& point) const;

private:
    /// The indexes of the layers that an obstacle may carve.
    std::vector<int> LayersNear(const Collision::Convex& shape) const;
    bool RebuildLayer(int index);

    std::vector<TileLayer> _layers;
    /// Where each layer lies, side by side: a walking agent's height is then found from one line of its layer, which
    /// is some kilobytes long.
    std::vector<TileLayer::Place> _places;
    /// The layer of each of Detour's tiles, so that a height is found without reading the tile.
    std::vector<int> _layerOfTile;
    BakeSettings _settings;
    Bounds _bounds;
    std::unique_ptr<dtNavMesh> _polygons;
    std::map<std::int64_t, Collision::Convex> _obstacles;
    /// For each layer, the obstacles near it.
    std::vector<std::vector<std::int64_t>> _layerObstacles;
    std::set<int> _changedLayers;
};

} // namespace Fenwyr::Engine::Navigation
