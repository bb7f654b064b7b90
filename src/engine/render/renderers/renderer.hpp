#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/drawable.hpp"

#include <memory>
#include <vector>

namespace Fenwyr::Engine {

struct Passes;

FENWYR_ENUM(ShadowCastingMode, std::uint8_t, Off, On, ShadowsOnly);

/// What mesh, sprite and line renderers share: materials and shadow flags. Only meshes have shadows.
class Renderer : public Drawable {
public:
    /// One for each sub-mesh; the last also serves those beyond. They are shared with whoever else holds them.
    std::vector<std::shared_ptr<Material>> materials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    void Describe(Fields& fields) override;

    /// Replaces the first material.
    void SetMaterial(std::shared_ptr<Material> material);
    /// Swaps shared materials for copies, so that changing them touches this renderer alone. There is at least one,
    /// and none is null. A renderer with materials of its own no longer shares draw calls.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();

    virtual Bounds WorldBounds() const = 0;

protected:
    Passes PassesFor(const RenderQueue& queue, const Bounds& bounds) const;

private:
    std::vector<std::shared_ptr<Material>> _ownMaterials;
};

} // namespace Fenwyr::Engine
