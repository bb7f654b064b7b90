/*
 * Turns what renderers submit for one camera into batches in drawing order. `Begin` must come
 * first, since culling and depths use its view; then meshes, bones and flats are added, and
 * `Finish` sorts them and fills the output. Instances are first stored once per mesh, then copied
 * into the output batch by batch, so that a batch is one unbroken run. Flats likewise wait in an
 * unsorted store until their place among the transparent meshes is known. The output is reused, so
 * it holds only until the next `Begin`.
 */
#include "engine/render/frame/render_queue.hpp"

#include "engine/assets/mesh_data.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/material.hpp"
#include "engine/render/quality.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

const Material& MaterialFor(std::span<const std::shared_ptr<Material>> materials, std::size_t subMesh) {
    const Material* material = materials.empty() ? nullptr : materials[std::min(subMesh, materials.size() - 1)].get();
    return material ? *material : *Material::Plain();
}

// The list must not be empty, as the first vertex seeds both corners.
Bounds BoundsOf(const DrawList& list) {
    Vector2 low = list.Vertices().front().position;
    Vector2 high = low;
    for (const DrawVertex& vertex : list.Vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Bounds::FromMinMax(Math::FromXY(low), Math::FromXY(high));
}

} // namespace

AffineRows AffineRows::From(const Matrix4& matrix) {
    const auto row = [&matrix](int index) {
        // The matrix is indexed by column first, so a row takes one element from each column.
        return Vector4(matrix[0][index], matrix[1][index], matrix[2][index], matrix[3][index]);
    };
    return {{row(0), row(1), row(2)}};
}

void RenderQueue::Begin(const View& view) {
    _view = view;
    _shadows = ShadowPlan::For(view);
    const Matrix4 rows = glm::transpose(view.viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Each half
        // of that is a plane: row 3 plus or minus the axis row. The planes are not normalised, so
        // only the sign of a result has meaning, not its size.
        _frustum[2 * axis] = rows[3] + rows[axis];
        _frustum[2 * axis + 1] = rows[3] - rows[axis];
    }
    _instances.clear();
    _opaque.clear();
    _transparent.clear();
    _unsortedFlats.Clear();
    _output.instances.clear();
    _output.bones.clear();
    _output.needsSceneDepth = false;
}

bool RenderQueue::IsInView(const Bounds& bounds) const {
    // Written so that bounds that are not a number are out of view, and never reach the sort.
    return std::ranges::all_of(_frustum, [&bounds](const Vector4& plane) {
        const Vector3 normal(plane);
        // The extents along the absolute normal are how far the box reaches towards the plane. For
        // a normal of (1, 0, 0) and w of 10, a box at x = -12 with extent 3 gives -12 + 3 + 10 = 1
        // and is in view. A box near a corner of the view may pass though it is outside.
        return Math::Dot(normal, bounds.center) + Math::Dot(glm::abs(normal), bounds.extents) + plane.w >= 0.0f;
    });
}

Passes RenderQueue::Cull(const Bounds& bounds, bool visible, bool castsShadows) const {
    // Shadows do not depend on the view test, because something off screen can still cast a shadow
    // into the picture.
    return {visible && IsInView(bounds), castsShadows ? _shadows.CascadesTouching(bounds) : 0};
}

// The room must be filled before the next call, which may move the bones; the index stays good.
std::pair<int, std::span<AffineRows>> RenderQueue::AddBones(std::size_t count) {
    const std::size_t first = _output.bones.size();
    _output.bones.resize(first + count);
    return {static_cast<int>(first), std::span(_output.bones).subspan(first)};
}

void RenderQueue::AddMesh(const MeshDraw& draw) {
    // A negative determinant means the transform turns triangles inside out. The flag is part of
    // the style, so mirrored copies never share a batch with the others.
    const bool mirrored = glm::determinant(glm::mat3(draw.transform)) < 0.0f;
    const int instance = static_cast<int>(_instances.size());
    _instances.push_back({AffineRows::From(draw.transform), static_cast<float>(draw.firstBone),
                          draw.receivesShadows ? 1.0f : 0.0f, mirrored ? -1.0f : 1.0f});
    for (std::size_t subMesh = 0; subMesh < draw.mesh->subMeshes.size(); ++subMesh) {
        const Material& material = MaterialFor(draw.materials, subMesh);
        const MeshStyle style{&material, draw.mesh.get(), static_cast<int>(subMesh), draw.firstBone >= 0, mirrored};
        const MeshItem item{style, &draw.mesh, instance, draw.passes};
        // Opaque items are queued whatever their passes, and `BatchOpaque` picks among them.
        // Transparent ones are queued for the camera alone and so cast no shadow.
        if (!material.IsTransparent()) {
            _opaque.push_back(item);
        } else if (draw.passes.camera) {
            // A sheet of water is too wide for its centre to say what is in front of it: it goes under the rest.
            const bool isWater = material.shading == Shading::Water;
            _transparent.push_back({draw.sortingOrder, isWater ? Math::kInfinity : _view.DepthOf(draw.center), item});
            _output.needsSceneDepth |= isWater;
        }
    }
}

// Gives the batches added since `firstBatch` one common depth, so they sort as a single thing.
void RenderQueue::NoteFlatsFrom(std::size_t firstBatch, const Vector3& center, int sortingOrder) {
    for (std::size_t batch = firstBatch; batch < _unsortedFlats.batches.size(); ++batch) {
        _transparent.push_back({sortingOrder, _view.DepthOf(center), batch});
    }
}

std::span<FlatVertex> RenderQueue::AddFlat(FlatStyle style, int vertexCount, const Vector3& center, int sortingOrder) {
    // Settled before the style is stored, so that flats differing only in a disabled softness can
    // still share a batch.
    style.soft = style.soft && Quality::Settings().softParticles;
    _output.needsSceneDepth |= style.soft;
    const std::size_t firstBatch = _unsortedFlats.batches.size();
    // Starting at the current end forces a new batch: two calls of equal style may need different
    // places in the sort.
    const std::span<FlatVertex> room = _unsortedFlats.Extend(style, vertexCount, firstBatch);
    NoteFlatsFrom(firstBatch, center, sortingOrder);
    return room;
}

void RenderQueue::AddList(const DrawList& list, const WorldPlacement& placement) {
    // The empty check must come first, as `BoundsOf` needs a vertex.
    if (list.IsEmpty() || !_view.SeesLayer(placement.layer) ||
        !IsInView(BoundsOf(list).Transformed(placement.transform))) {
        return;
    }
    const std::size_t firstBatch = _unsortedFlats.batches.size();
    _unsortedFlats.AddList(list, placement.transform, placement.depthTest, firstBatch);
    NoteFlatsFrom(firstBatch, Vector3(placement.transform[3]), placement.sortingOrder);
}

MeshBatch RenderQueue::StartBatch(const MeshItem& item) const {
    return {item.style, item.owner, static_cast<int>(_output.instances.size()), 0};
}

void RenderQueue::AddInstance(MeshBatch& batch, const MeshItem& item) {
    _output.instances.push_back(_instances[item.instance]);
    ++batch.instanceCount;
}

// Needs `_opaque` sorted by style, since only neighbours are merged. An item seen by the camera
// and by cascades 0 and 1 has its instance copied three times, once for each pass.
void RenderQueue::BatchOpaque(std::vector<MeshBatch>& batches, const Passes& pass) {
    batches.clear();
    for (const MeshItem& item : _opaque) {
        if ((pass.camera && item.passes.camera) || (pass.cascades & item.passes.cascades) != 0) {
            if (batches.empty() || batches.back().style != item.style) {
                batches.push_back(StartBatch(item));
            }
            AddInstance(batches.back(), item);
        }
    }
}

void RenderQueue::BatchTransparent() {
    // Lower sorting orders go first, then greater depths: at equal order, 30 is drawn before 5.
    // The sort is stable so that the batches of one list, which tie, keep their drawing order.
    std::ranges::stable_sort(_transparent, [](const TransparentItem& left, const TransparentItem& right) {
        return left.sortingOrder != right.sortingOrder ? left.sortingOrder < right.sortingOrder
                                                       : left.depth > right.depth;
    });
    auto& steps = _output.transparent;
    FlatGeometry& flats = _output.flats;
    steps.clear();
    flats.Clear();
    std::size_t firstOpenFlat = 0;
    for (const TransparentItem& item : _transparent) {
        if (const auto* mesh = std::get_if<MeshItem>(&item.content)) {
            const MeshBatch* last = steps.empty() ? nullptr : std::get_if<MeshBatch>(&steps.back());
            if (!last || last->style != mesh->style) {
                steps.emplace_back(StartBatch(*mesh));
            }
            AddInstance(std::get<MeshBatch>(steps.back()), *mesh);
            // Closes the flat batches so far. Otherwise a flat behind this mesh and one in front
            // of it, if alike in style, would merge and both be drawn before the mesh.
            firstOpenFlat = flats.batches.size();
            continue;
        }
        const FlatBatch& source = _unsortedFlats.batches[std::get<std::size_t>(item.content)];
        const std::size_t nextBatch = flats.batches.size();
        const std::span<FlatVertex> room = flats.Extend(source.style, source.vertexCount, firstOpenFlat);
        std::copy_n(_unsortedFlats.vertices.begin() + source.firstVertex, room.size(), room.begin());
        // If the flats joined the open batch, the step already listed for it covers them.
        if (flats.batches.size() > nextBatch) {
            steps.emplace_back(nextBatch);
        }
    }
}

const RenderQueue::Output& RenderQueue::Finish() {
    // Brings equal styles together; this must precede the batching below.
    std::ranges::sort(_opaque, {}, &MeshItem::style);
    for (int cascade = 0; cascade < kMostCascades; ++cascade) {
        BatchOpaque(_output.shadows[cascade], {.cascades = 1u << cascade});
    }
    BatchOpaque(_output.opaque, {.camera = true});
    BatchTransparent();
    return _output;
}

} // namespace Fenwyr::Engine
