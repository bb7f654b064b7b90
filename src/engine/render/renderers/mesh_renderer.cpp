/*
 * Offers a mesh to the render queue with its node's matrix, for whichever passes `PassesFor`
 * allows, and fills in materials on creation where none were given.
 */
#include "engine/render/renderers/mesh_renderer.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/frame/render_queue.hpp"

namespace Fenwyr::Engine {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", mesh);
}

void MeshRenderer::OnCreate() {
    // Materials already set are kept. A mesh that is assigned after creation gets none from here.
    if (mesh && materials.empty()) {
        materials = Material::OfMesh(*mesh);
    }
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Transformed(GetNode().WorldMatrix());
}

void MeshRenderer::Collect(RenderQueue& queue) {
    if (!mesh) {
        return;
    }
    const Bounds bounds = WorldBounds();
    if (const Passes passes = PassesFor(queue, bounds); passes.Any()) {
        queue.AddMesh({mesh, materials, GetNode().WorldMatrix(), bounds.center, passes, receiveShadows, sortingOrder});
    }
}

} // namespace Fenwyr::Engine
