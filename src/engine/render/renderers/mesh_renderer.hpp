#pragma once

#include "engine/assets/mesh_data.hpp"
#include "engine/render/renderers/renderer.hpp"

namespace Fenwyr::Engine {

/// Shows a rigid mesh at its node. Created without materials, it takes those of the mesh's model file.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<MeshData> mesh;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;

protected:
    void OnCreate() override;
    void Collect(RenderQueue& queue) override;
};

} // namespace Fenwyr::Engine
