/*
 * Keeps the materials and shadow flags that several kinds of drawable share, and turns those flags
 * into a culling request. `OwnMaterials` remembers the copies it made, so repeated calls give back
 * the same ones.
 */
#include "engine/render/renderers/renderer.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/frame/render_queue.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

void Renderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("materials", materials);
    fields.Add("shadowCastingMode", shadowCastingMode);
    fields.Add("receiveShadows", receiveShadows);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    for (std::shared_ptr<Material>& material : materials) {
        // A material that is already a copy is kept. One assigned since the last call is copied
        // now, and a null slot gets a copy of the plain material.
        if (std::ranges::count(_ownMaterials, material) == 0) {
            material = std::make_shared<Material>(material ? *material : *Material::Plain());
        }
    }
    _ownMaterials = materials;
    return materials;
}

Passes Renderer::PassesFor(const RenderQueue& queue, const Bounds& bounds) const {
    return queue.Cull(bounds, shadowCastingMode != ShadowCastingMode::ShadowsOnly,
                      shadowCastingMode != ShadowCastingMode::Off);
}

} // namespace Fenwyr::Engine
