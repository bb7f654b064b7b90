/*
 * Gathers flat triangles into one vertex array and splits it into runs of equal style. `Extend`
 * reserves the vertices and decides whether a run goes on, and `AddList` uses it to put a draw
 * list into the world.
 */
#include "engine/render/frame/flat_geometry.hpp"

#include "engine/render/draw_list.hpp"

namespace Fenwyr::Engine {

void FlatGeometry::Clear() {
    vertices.clear();
    batches.clear();
}

// Batches before `firstOpenBatch` are closed, so passing the current number of batches forces a
// new one. The returned room must be filled before the next call, which may move the vertices.
std::span<FlatVertex> FlatGeometry::Extend(const FlatStyle& style, int vertexCount, std::size_t firstOpenBatch) {
    const std::size_t first = vertices.size();
    if (batches.size() <= firstOpenBatch || batches.back().style != style) {
        batches.push_back({style, static_cast<int>(first), 0});
    }
    batches.back().vertexCount += vertexCount;
    vertices.resize(first + vertexCount);
    return std::span(vertices).subspan(first);
}

void FlatGeometry::AddList(const DrawList& list, const Matrix4& transform, bool depthTest, std::size_t firstOpenBatch) {
    const Vector3 right(transform[0]);
    const Vector3 up(transform[1]);
    const Vector3 origin(transform[3]);
    for (const DrawList::Batch& batch : list.Batches()) {
        const FlatStyle style{.texture = batch.texture.get(), .depthTest = depthTest};
        const DrawVertex* source = &list.Vertices()[batch.firstVertex];
        for (FlatVertex& vertex : Extend(style, batch.vertexCount, firstOpenBatch)) {
            // List positions are flat, so the transform's X and Y axes and its origin are enough.
            vertex = {origin + right * source->position.x + up * source->position.y, source->texel, source->color};
            ++source;
        }
    }
}

} // namespace Fenwyr::Engine
