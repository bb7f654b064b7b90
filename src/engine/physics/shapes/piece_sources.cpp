/*
 * Turns lists of pieces, meshes and terrains into sources that hand out their pieces by region.
 * Piece lists, and meshes once reduced to triangles, are searched through a box tree. A terrain
 * instead builds its triangles from the heights under the region at the time of the query, and
 * uses a tree only to find its planted trees, which are whole shapes placed in terrain space.
 * Queries write to scratch lists inside const objects, so one source must not be queried twice at
 * the same moment.
 */
#include "engine/physics/shapes/piece_sources.hpp"

#include "engine/assets/terrain_data.hpp"
#include "engine/physics/shapes/box_tree.hpp"

#include <algorithm>
#include <unordered_map>

namespace Fenwyr::Engine::Collision {
namespace {

/// Any pieces, found through a tree.
class PieceList final : public PieceSource {
public:
    // The list must not be empty, because the bounds start from its first piece. `_pieces` is
    // declared before `_bounds`, so it is already filled when the bounds read it.
    explicit PieceList(std::vector<Convex> pieces) : _pieces(std::move(pieces)), _bounds(BoundsOf(_pieces.front())) {
        for (std::size_t index = 0; index < _pieces.size(); ++index) {
            const Bounds bounds = BoundsOf(_pieces[index]);
            _bounds.Encapsulate(bounds);
            // The tree knows a piece only by its index, so the order of `_pieces` must not change
            // from here on.
            _tree.Insert(bounds, static_cast<int>(index));
        }
    }

    Bounds GetBounds() const override { return _bounds; }

    void Collect(const Bounds& region, std::vector<Convex>& pieces) const override {
        _found.clear();
        _tree.FindIn(region, _found);
        for (const int index : _found) {
            pieces.push_back(_pieces[index]);
        }
    }

private:
    std::vector<Convex> _pieces;
    Bounds _bounds;
    BoxTree _tree;
    mutable std::vector<int> _found;
};

// Builds the collider in the prototype's own space, then poses it. A prototype without a collider,
// or whose mesh gives no source, ends as an empty shape, which `PlantTrees` leaves out.
Shape TreeShape(const TreePrototype& prototype, const Matrix4& pose) {
    const TreeCollider& collider = prototype.collider;
    const auto placed = [&pose](Convex piece) {
        Transform(piece, pose);
        return Shape(piece);
    };
    switch (collider.shape) {
    case TreeCollider::Shape::Capsule:
        return placed(Capsule::Around(collider.center, Math::kUp, collider.radius, collider.height));
    case TreeCollider::Shape::Sphere:
        return placed(Capsule::Sphere(collider.center, collider.radius));
    case TreeCollider::Shape::Box:
        return placed(Box{collider.center, glm::mat3(1.0f), collider.size * 0.5f});
    case TreeCollider::Shape::Mesh:
        return {MakeMeshSource(prototype.mesh), pose};
    case TreeCollider::Shape::None:
        break;
    }
    return {};
}

/// A height field, whose triangles are made on demand, and its trees.
class TerrainPieces final : public PieceSource {
public:
    // Cells lie between heights, so there is one fewer of them each way: 5 columns make 4 cells,
    // numbered 0 to 3, and a size of 100 makes each 25 wide. The members are declared in the order
    // in which they need each other.
    TerrainPieces(std::shared_ptr<const TerrainData> terrain, bool withTrees)
        : _terrain(std::move(terrain)), _lastCell(_terrain->columns - 2, _terrain->rows - 2),
          _cellSize(Math::XZ(_terrain->size) / Vector2(_lastCell + 1)) {
        const auto [lowest, highest] = std::ranges::minmax(_terrain->heights);
        _bounds = Bounds::FromMinMax({0.0f, lowest, 0.0f}, {_terrain->size.x, highest, _terrain->size.z});
        if (withTrees) {
            PlantTrees();
        }
    }

    Bounds GetBounds() const override { return _bounds; }

    void Collect(const Bounds& region, std::vector<Convex>& pieces) const override {
        const Vector2Int first = CellAt(region.Min());
        const Vector2Int last = CellAt(region.Max());
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                CollectCell(column, row, region, pieces);
            }
        }
        _found.clear();
        _treeIndex.FindIn(region, _found);
        // Each tree appends pieces already placed in terrain space, like the triangles above.
        for (const int index : _found) {
            _trees[index].Collect(region, pieces);
        }
    }

private:
    void PlantTrees() {
        for (const TreeInstance& tree : _terrain->treeInstances) {
            // Positions are shares of the terrain's size: 0.5 on a terrain 200 wide stands at 100.
            const Matrix4 pose = Math::Compose(tree.position * _terrain->size, glm::angleAxis(tree.rotation, Math::kUp),
                                               {tree.widthScale, tree.heightScale, tree.widthScale});
            const Shape shape = TreeShape(_terrain->treePrototypes.at(tree.prototypeIndex), pose);
            if (!shape.IsEmpty()) {
                _treeIndex.Insert(shape.GetBounds(), static_cast<int>(_trees.size()));
                // A tree may rise above the highest ground or reach past the border.
                // `Shape::Collect` turns away regions outside these bounds, so without this such
                // parts would never be found.
                _bounds.Encapsulate(shape.GetBounds());
                _trees.push_back(shape);
            }
        }
    }

    // With cells 25 wide, 60 falls in cell 2. The far edge, 100, would give cell 4 and is held to
    // 3, so `Corner` can always read one further column and row. Clamping comes before the
    // conversion to whole numbers, so distant points cannot overflow it.
    Vector2Int CellAt(const Vector3& point) const {
        return Vector2Int(glm::clamp(Math::XZ(point) / _cellSize, Vector2(0.0f), Vector2(_lastCell)));
    }

    Vector3 Corner(int column, int row) const {
        return Math::FromXZ(Vector2(column, row) * _cellSize, _terrain->heights[row * _terrain->columns + column]);
    }

    void CollectCell(int column, int row, const Bounds& region, std::vector<Convex>& pieces) const {
        const Vector3 first = Corner(column, row);
        const Vector3 across = Corner(column + 1, row);
        const Vector3 along = Corner(column, row + 1);
        const Vector3 opposite = Corner(column + 1, row + 1);
        const auto [lowest, highest] = std::minmax({first.y, across.y, along.y, opposite.y});
        // Skips cells wholly above or below the region. Both triangles share one diagonal and run
        // the same way round, so their fronts lie on the same side of the ground.
        if (lowest <= region.Max().y && highest >= region.Min().y) {
            pieces.emplace_back(Triangle::Between(first, along, opposite));
            pieces.emplace_back(Triangle::Between(first, opposite, across));
        }
    }

    std::shared_ptr<const TerrainData> _terrain;
    Vector2Int _lastCell;
    Vector2 _cellSize;
    Bounds _bounds;
    std::vector<Shape> _trees;
    BoxTree _treeIndex;
    mutable std::vector<int> _found;
};

std::vector<Convex> TrianglesOf(const MeshData& mesh) {
    std::vector<Convex> triangles;
    triangles.reserve(mesh.indices.size() / 3);
    // Indices left over after the last full triple are ignored: 7 of them give two triangles.
    // Adding to `first`, not subtracting from the unsigned size, keeps an empty mesh from wrapping
    // round.
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t step) { return mesh.positions[mesh.indices[first + step]]; };
        const Triangle triangle = Triangle::Between(corner(0), corner(1), corner(2));
        if (triangle.normal != Math::kZero) {
            triangles.emplace_back(triangle);
        }
    }
    return triangles;
}

} // namespace

std::shared_ptr<const PieceSource> MakePieceSource(std::vector<Convex> pieces) {
    // Bounds that are not finite fail the comparison too and go with the rest. Checking for
    // emptiness only afterwards upholds what `PieceList` needs.
    std::erase_if(pieces, [](const Convex& piece) { return !IsInWorld(BoundsOf(piece)); });
    return pieces.empty() ? nullptr : std::make_shared<PieceList>(std::move(pieces));
}

// Sources are kept by the mesh's address, and the weak pointer tells whether the mesh at that
// address is still the same one. The triangles are copied on the first request, so later changes
// to the mesh do not reach its source.
std::shared_ptr<const PieceSource> MakeMeshSource(const std::shared_ptr<MeshData>& mesh) {
    struct Known {
        std::weak_ptr<MeshData> mesh;
        std::shared_ptr<const PieceSource> source;
    };
    static std::unordered_map<const MeshData*, Known> s_known;

    if (!mesh) {
        return nullptr;
    }
    const auto known = s_known.find(mesh.get());
    if (known != s_known.end() && !known->second.mesh.expired()) {
        return known->second.source;
    }
    // Dead entries must go first: a new mesh may reuse an old address, and `emplace` would keep
    // the entry already there.
    std::erase_if(s_known, [](const auto& entry) { return entry.second.mesh.expired(); });
    return s_known.emplace(mesh.get(), Known{mesh, MakePieceSource(TrianglesOf(*mesh))}).first->second.source;
}

std::shared_ptr<const PieceSource> MakeTerrainSource(const std::shared_ptr<TerrainData>& terrain, bool withTrees) {
    // Two columns and two rows bound the single cell that the constructor needs at least, and a
    // positive size keeps the cell size from being zero.
    const bool hasSurface =
        terrain && terrain->columns >= 2 && terrain->rows >= 2 && terrain->size.x > 0.0f && terrain->size.z > 0.0f;
    return hasSurface ? std::make_shared<TerrainPieces>(terrain, withTrees) : nullptr;
}

} // namespace Fenwyr::Engine::Collision
