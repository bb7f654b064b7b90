/*
 * Turns terrain data into ground blocks and placed trees once, then offers those in view to the
 * render queue on each collection. `Collect` first rebuilds if another data object has been
 * assigned, and then adds the ground and the trees. Everything built is relative to the terrain,
 * and the node's position is added on use, so moving the node needs no rebuild. Tree numbers index
 * the built list and hold until the next rebuild.
 */
#include "engine/render/world/terrain.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/enabled_list.hpp"
#include "engine/render/frame/render_queue.hpp"
#include "engine/render/material.hpp"

namespace Fenwyr::Engine {
namespace {

constexpr int kCellsInBlock = 32;

// Returns a reference to one lasting pointer, because `CollectGround` makes a span over its
// address.
const std::shared_ptr<Material>& FacetedGround() {
    static const auto s_ground = std::make_shared<Material>(Material{.shading = Shading::Faceted});
    return s_ground;
}

} // namespace

Terrain* Terrain::Active() {
    return EnabledList<Terrain>::First();
}

void Terrain::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("data", data);
    fields.Add("material", material);
    fields.Add("treeDistance", treeDistance);
}

void Terrain::OnEnable() {
    Drawable::OnEnable();
    EnabledList<Terrain>::Add(*this);
}

// Undoes `OnEnable` in reverse order.
void Terrain::OnDisable() {
    EnabledList<Terrain>::Remove(*this);
    Drawable::OnDisable();
}

int Terrain::TreeCount() {
    // The count must match the current data, so this comes before the methods that take a tree
    // number.
    RebuildWhenChanged();
    return static_cast<int>(_trees.size());
}

Bounds Terrain::TreeBounds(int tree) const {
    const Bounds& bounds = _trees.at(tree).bounds;
    return {Position() + bounds.center, bounds.extents};
}

const TreePrototype& Terrain::TreeKind(int tree) const {
    // Reads the data that the trees were built from, as `data` may already point to another
    // object.
    return _builtFrom->treePrototypes[_trees.at(tree).prototype];
}

void Terrain::SetTreeHidden(int tree, bool isHidden) {
    _trees.at(tree).isHidden = isHidden;
}

bool Terrain::IsTreeHidden(int tree) const {
    return _trees.at(tree).isHidden;
}

void Terrain::Rebuild() {
    // Holding the old data keeps its address from being reused, so comparing pointers reliably
    // tells a new object from it.
    _builtFrom = data;
    _blocks.clear();
    _trees.clear();
    _treeMaterials.clear();
    for (int row = 0; row < data->rows - 1; row += kCellsInBlock) {
        // Columns are points, with one cell fewer between them: 100 columns give blocks that start
        // at 0, 32, 64 and 96.
        for (int column = 0; column < data->columns - 1; column += kCellsInBlock) {
            _blocks.push_back(std::make_shared<MeshData>(data->BuildMesh(column, row, kCellsInBlock, kCellsInBlock)));
        }
    }
    for (const TreePrototype& prototype : data->treePrototypes) {
        // A prototype without a mesh still gets an empty entry, so that prototype numbers index
        // this list directly.
        std::vector<std::shared_ptr<Material>>& materials = _treeMaterials.emplace_back();
        if (prototype.mesh) {
            materials = Material::OfMesh(*prototype.mesh);
        }
    }
    for (const TreeInstance& tree : data->treeInstances) {
        // Trees without a mesh are skipped, so a tree's number can be lower than its index in the
        // data.
        if (const MeshData* mesh = data->treePrototypes[tree.prototypeIndex].mesh.get()) {
            const Quaternion turn = Math::AngleAxis(tree.rotation * Math::kRadiansToDegrees, Math::kUp);
            // Positions are fractions of the terrain's size: 0.5 along a side of 500 is 250.
            const Matrix4 transform =
                Math::Compose(tree.position * data->size, turn, {tree.widthScale, tree.heightScale, tree.widthScale});
            _trees.push_back({transform, mesh->bounds.Transformed(transform), tree.prototypeIndex});
        }
    }
}

void Terrain::RebuildWhenChanged() {
    // Compares the objects, not their contents: a change made inside the same data does not cause
    // a rebuild.
    if (data && data != _builtFrom) {
        Rebuild();
    }
}

void Terrain::Collect(RenderQueue& queue) {
    if (!data) {
        return;
    }
    RebuildWhenChanged();
    CollectGround(queue);
    CollectTrees(queue);
}

void Terrain::CollectGround(RenderQueue& queue) const {
    const Vector3 origin = Position();
    const Matrix4 transform = Math::Compose(origin, Math::kIdentity, Math::kOne);
    // A span of one over the pointer itself, which saves building a list.
    const std::span materials(material ? &material : &FacetedGround(), 1);
    for (const std::shared_ptr<MeshData>& block : _blocks) {
        const Bounds bounds{origin + block->bounds.center, block->bounds.extents};
        if (const Passes passes = queue.Cull(bounds, true, true); passes.Any()) {
            queue.AddMesh({block, materials, transform, bounds.center, passes});
        }
    }
}

void Terrain::CollectTrees(RenderQueue& queue) const {
    const Vector3 origin = Position();
    for (const PlacedTree& tree : _trees) {
        const Bounds bounds{origin + tree.bounds.center, tree.bounds.extents};
        // Compares squared distances, which spares a square root for each tree.
        if (tree.isHidden || Math::SqrDistance(bounds.center, queue.GetView().position) > treeDistance * treeDistance) {
            continue;
        }
        if (const Passes passes = queue.Cull(bounds, true, true); passes.Any()) {
            Matrix4 transform = tree.transform;
            // Moves the translation column; the 0 leaves its last component at 1.
            transform[3] += Vector4(origin, 0.0f);
            queue.AddMesh({data->treePrototypes[tree.prototype].mesh, _treeMaterials[tree.prototype], transform,
                           bounds.center, passes});
        }
    }
}

} // namespace Fenwyr::Engine
