/*
 * Turns solid shapes into walkable layers, one square tile at a time. It spans a grid of tiles
 * over the sources' bounds, rasterizes the triangles near each tile into Recast's heightfield,
 * filters the spans, erodes the edges by the walker's radius and splits the rest into floors. Each
 * floor then loses the cells inside blocks and gets the true ground heights at its corners. That
 * last stage uses the triangles and volumes gathered while rasterizing, so one tile must be
 * finished before the next begins.
 */
#include "engine/navigation/mesh/baker.hpp"

#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace Fenwyr::Engine::Navigation {
namespace {

using Collision::Convex;
using Collision::Triangle;

constexpr int kMostTiles = 1 << 14;
/// Marks ground that nobody may walk on. Were it left unmarked, Recast would take a low piece of it for a step.
constexpr std::uint8_t kForbiddenArea = RC_WALKABLE_AREA;

/// Bakes one tile after another, reusing its buffers.
class TileBaker {
public:
    // Height and radius round up so that the walker is not taken for smaller than it is. The
    // defaults give 2.0 / 0.1 = 20 cells of height, 0.4 / 0.1 = 4 of climb, 0.5 / 0.25 = 2 of
    // radius and so a border of 5.
    TileBaker(std::span<const BakeSource> sources, const BakeSettings& settings, const Bounds& world)
        : _sources(sources), _settings(settings), _world(world),
          _height(Math::CeilToInt(settings.agentHeight / kCellHeight)),
          _climb(Math::RoundToInt(settings.stepHeight / kCellHeight)),
          _radius(Math::CeilToInt(settings.agentRadius / settings.cellSize)), _border(_radius + 3) {}

    bool BakeTile(const Vector2Int& tile, std::vector<TileLayer>& layers) {
        // The grid begins a border before the tile, so that filters and erosion see the ground
        // next door and neighbouring tiles agree along their edge. With a border of 5, tile 1
        // starts at (32 - 5) * 0.25 = 6.75 m and has 32 + 10 = 42 cells a side.
        const Vector2 corner = Vector2(tile * kTileCells - _border) * _settings.cellSize;
        const int cells = kTileCells + 2 * _border;
        const Vector3 min = Math::FromXZ(corner, _world.Min().y - kCellHeight);
        const Vector3 max = Math::FromXZ(corner + cells * _settings.cellSize, _world.Max().y + _settings.agentHeight);
        rcHeightfield solid;
        if (!rcCreateHeightfield(&_context, solid, cells, cells, glm::value_ptr(min), glm::value_ptr(max),
                                 _settings.cellSize, kCellHeight) ||
            !Rasterize(Bounds::FromMinMax(min, max), solid)) {
            return false;
        }
        if (_ground.empty()) {
            return true;
        }
        FilterSpans(solid);

        rcCompactHeightfield open;
        rcHeightfieldLayerSet floors;
        if (!rcBuildCompactHeightfield(&_context, _height, _climb, solid, open)) {
            return false;
        }
        // Forbidden ground has served the filters and goes now, before the erosion, so that the
        // mesh keeps its distance from it as from a wall.
        std::replace(open.areas, open.areas + open.spanCount, kForbiddenArea, RC_NULL_AREA);
        if (!rcErodeWalkableArea(&_context, _radius, open) ||
            !rcBuildHeightfieldLayers(&_context, open, _border, _height, floors)) {
            return false;
        }
        for (int floor = 0; floor < floors.nlayers; ++floor) {
            layers.push_back(MakeLayer(tile, floor, floors.layers[floor]));
        }
        return true;
    }

private:
    bool Rasterize(const Bounds& region, rcHeightfield& solid) {
        // The tiny allowance keeps a slope of exactly the steepest angle walkable despite
        // rounding; for 45 degrees the least is about 0.707.
        const float leastNormal = std::cos(_settings.maxSlope * Math::kDegreesToRadians) - Math::kTinyLength;
        _ground.clear();
        _volumes.clear();
        for (const BakeSource& source : _sources) {
            _pieces.clear();
            _triangles.clear();
            source.shape.Collect(region, _pieces);
            for (const Convex& piece : _pieces) {
                Collision::Triangulate(piece, _triangles);
                if (!std::holds_alternative<Triangle>(piece)) {
                    _volumes.push_back(piece);
                }
            }
            // One is added because 0 is Recast's mark for ground that cannot be walked on.
            const std::uint8_t groundArea = source.area ? *source.area + 1 : kForbiddenArea;
            for (const Triangle& triangle : _triangles) {
                const bool isGround = triangle.normal.y >= leastNormal;
                if (isGround) {
                    _ground.push_back(triangle);
                }
                const std::uint8_t area = isGround ? groundArea : RC_NULL_AREA;
                // Steep triangles are rasterized too, since they still stand in the way. Where
                // merged spans have tops within the climb of each other, Recast keeps the larger
                // mark, so forbidden ground wins over lower-numbered areas.
                if (!rcRasterizeTriangle(&_context, glm::value_ptr(triangle.a), glm::value_ptr(triangle.b),
                                         glm::value_ptr(triangle.c), area, solid, _climb)) {
                    return false;
                }
            }
        }
        return true;
    }

    void FilterSpans(rcHeightfield& solid) {
        // The ledge test looks at the rise across two cells, and must not take a walkable slope for a ledge.
        const float rise = 2.0f * _settings.cellSize * std::tan(_settings.maxSlope * Math::kDegreesToRadians);
        // At 45 degrees and 0.25 m cells the rise is 0.5 m, so the ledge test allows 5 + 1 = 6
        // steps instead of a climb of 4. The obstacle filter comes first because it can make spans
        // walkable again, which the other two must still judge.
        rcFilterLowHangingWalkableObstacles(&_context, _climb, solid);
        rcFilterLedgeSpans(&_context, _height, std::max(_climb, Math::CeilToInt(rise / kCellHeight) + 1), solid);
        rcFilterWalkableLowHeightSpans(&_context, _height, solid);
    }

    TileLayer MakeLayer(const Vector2Int& tile, int floor, const rcHeightfieldLayer& cells) const {
        TileLayer layer{tile, floor, glm::make_vec3(cells.bmin), glm::make_vec3(cells.bmax)};
        std::copy_n(cells.heights, layer.heights.size(), layer.heights.begin());
        std::copy_n(cells.areas, layer.areas.size(), layer.areas.begin());
        std::copy_n(cells.cons, layer.connections.size(), layer.connections.begin());
        // Recast sees only surfaces, and so finds a room inside every large block.
        const float probeHeight = _settings.stepHeight + kCellHeight;
        // With no margin and equal heights the probe is a single point, by default 0.5 m above the
        // ground: inside a tall block, but above anything low enough to step on. This precedes the
        // measuring, which reads its rough heights from walkable cells only.
        for (const Convex& volume : _volumes) {
            layer.Carve(volume, 0.0f, probeHeight, probeHeight, layer.areas);
        }
        MeasureGround(layer);
        return layer;
    }

    /// The height of the walkable cell nearest to a corner. Polygons cut corners, so they reach a little beyond them.
    static float RoughHeight(const TileLayer& layer, const Vector2Int& corner) {
        constexpr int kFurthest = 3;
        // A corner lies between cells: at reach 1, corner 5 looks at cells 4 and 5 in each
        // direction, corner 0 only at cell 0. Within a reach the first walkable cell in row order
        // is taken.
        for (int reach = 1; reach <= kFurthest; ++reach) {
            const Vector2Int first = glm::max(corner - reach, 0);
            const Vector2Int end = glm::min(corner + reach, kTileCells);
            for (int row = first.y; row < end.y; ++row) {
                for (int column = first.x; column < end.x; ++column) {
                    if (layer.areas[row * kTileCells + column] != RC_NULL_AREA) {
                        return layer.min.y + layer.heights[row * kTileCells + column] * kCellHeight;
                    }
                }
            }
        }
        return layer.min.y;
    }

    void MeasureGround(TileLayer& layer) const {
        constexpr int kCorners = TileLayer::kCorners;
        std::array<float, kCorners * kCorners> rough{};
        for (int corner = 0; corner < kCorners * kCorners; ++corner) {
            rough[corner] = RoughHeight(layer, {corner % kCorners, corner / kCorners});
        }
        // Minus infinity loses against any hit and afterwards marks the corners that no triangle
        // covered.
        layer.groundHeights.fill(-Math::kInfinity);
        const float tolerance = std::max(_settings.stepHeight, 2.0f * _settings.cellSize) + kCellHeight;
        Ray plumb(Math::kZero, Math::kDown);
        for (const Triangle& triangle : _ground) {
            const Bounds bounds = Collision::BoundsOf(triangle);
            const Vector2Int first = layer.CellAt(bounds.Min());
            // CellAt stops at 31, so the added one reaches corner 32, the last of a row.
            const Vector2Int last = layer.CellAt(bounds.Max()) + 1;
            for (int row = first.y; row <= last.y; ++row) {
                for (int column = first.x; column <= last.x; ++column) {
                    const int corner = row * kCorners + column;
                    const Vector2 place = Math::XZ(layer.min) + Vector2(column, row) * _settings.cellSize;
                    plumb.origin = Math::FromXZ(place, rough[corner] + _settings.stepHeight);
                    // By default the tolerance is 0.5 + 0.1 = 0.6 m, so the ray runs from 0.4 m
                    // above the rough height to 0.6 m below it and leaves more distant floors
                    // alone. Of several hits the highest counts.
                    if (const auto impact = Collision::Raycast(plumb, _settings.stepHeight + tolerance, triangle)) {
                        layer.groundHeights[corner] = std::max(layer.groundHeights[corner], impact->point.y);
                    }
                }
            }
        }
        for (std::size_t corner = 0; corner < rough.size(); ++corner) {
            if (!Math::IsFinite(layer.groundHeights[corner])) {
                layer.groundHeights[corner] = rough[corner];
            }
        }
    }

    std::span<const BakeSource> _sources;
    BakeSettings _settings;
    Bounds _world;
    // In cells.
    int _height;
    int _climb;
    int _radius;
    int _border;

    rcContext _context{false};
    std::vector<Convex> _pieces;
    std::vector<Triangle> _triangles;
    /// The tile's walkable triangles, and its pieces that have an inside.
    std::vector<Triangle> _ground;
    std::vector<Convex> _volumes;
};

// A value that is not a number fails the comparisons and is refused. The lower limit on cells
// keeps the divisions finite, and the upper one on slopes the tangent.
bool AreUsable(const BakeSettings& settings) {
    const auto isWithin = [](float value, float least, float most) { return value >= least && value <= most; };
    return isWithin(settings.cellSize, 0.05f, 2.0f) && isWithin(settings.agentRadius, 0.0f, 5.0f) &&
           isWithin(settings.agentHeight, 0.3f, 20.0f) && isWithin(settings.stepHeight, 0.0f, settings.agentHeight) &&
           isWithin(settings.maxSlope, 0.0f, 80.0f);
}

} // namespace

Result<std::vector<TileLayer>> Bake(std::span<const BakeSource> sources, const BakeSettings& settings) {
    if (!AreUsable(settings)) {
        return Failure{"a setting is out of range"};
    }
    std::vector<TileLayer> layers;
    if (sources.empty()) {
        return layers;
    }
    Bounds world = sources.front().shape.GetBounds();
    for (const BakeSource& source : sources) {
        world.Encapsulate(source.shape.GetBounds());
    }
    const float tileSize = settings.cellSize * kTileCells;
    // Tiles are counted from the world's origin: with tiles of 8 m, ground from -1 to 9 m takes
    // tiles -1, 0 and 1.
    const Vector2Int first(glm::floor(Math::XZ(world.Min()) / tileSize));
    const Vector2Int end(glm::ceil(Math::XZ(world.Max()) / tileSize));
    // Multiplied in 64 bits, as two wide spans could overflow an int.
    if (static_cast<std::int64_t>(end.x - first.x) * (end.y - first.y) > kMostTiles) {
        return Failure{"the colliders spread too far for this cell size"};
    }

    TileBaker baker(sources, settings, world);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            if (!baker.BakeTile({column, row}, layers)) {
                return Failure{"a tile holds too much detail"};
            }
        }
    }
    return layers;
}

} // namespace Fenwyr::Engine::Navigation
