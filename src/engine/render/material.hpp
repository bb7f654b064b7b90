#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Fenwyr::Engine {

class Fields;
class Texture;
struct MeshData;

/// How light falls on a surface. `Faceted` is for ground, mottled and lit flat; `Water` ripples, clears in the shallows
/// and foams at the shore.
FENWYR_ENUM(Shading, std::uint8_t, Lit, Faceted, Unlit, Water);

/// How a surface covers what is behind it. Only the first two cast shadows.
FENWYR_ENUM(Blending, std::uint8_t, Opaque, Cutout, Fade, Additive);

/// The look of a surface: vertex colours times `color` times `texture`. A change shows wherever it is used; see
/// `Renderer::OwnMaterials`. It is authored in place or in a JSON file of its own.
struct Material {
    Color color = Color::White();
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    std::shared_ptr<Texture> texture;
    Vector2 textureScale{1.0f};
    Vector2 textureOffset;
    /// Light of its own, added on top.
    Color emission = Color::Black();
    /// From 0 (matt) to 1 (a sharp highlight, and the sky mirrored).
    float smoothness = 0.0f;
    /// A cutout shows nothing where its alpha is below this.
    float alphaCutoff = 0.5f;
    bool doubleSided = false;

    /// White and matt: what an empty slot draws with.
    static const std::shared_ptr<Material>& Plain();
    /// What its model file gives each sub-mesh; empty for a mesh from no file.
    static std::vector<std::shared_ptr<Material>> OfMesh(const MeshData& mesh);

    void Describe(Fields& fields);

    bool IsTransparent() const {
        return blending == Blending::Fade || blending == Blending::Additive || shading == Shading::Water;
    }
};

} // namespace Fenwyr::Engine
