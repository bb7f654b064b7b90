#pragma once

#include "engine/base/math/math.hpp"
#include "engine/render/gpu/gl_object.hpp"

#include <optional>

namespace Fenwyr::Engine {

class Texture;

/// What each texture unit is for.
enum class TextureUnit : int { Color, Shadows, Bones, SceneDepth, Noise, Scratch };

void BindTexture(TextureUnit unit, const GlObject& texture);
/// An unfiltered texture with clamped edges, left bound to the scratch unit.
GlObject CreateTexture(unsigned format, Vector2Int size, int levels = 1);
/// Gives the texture that was bound last linear filtering.
void FilterLinearly();

/// The device's copy of a texture. Its colours are multiplied by their alpha, so that edges filter without fringes.
class GpuTexture {
public:
    explicit GpuTexture(const Texture& source);

    bool IsLost() const { return _texture.IsLost(); }
    void MarkChanged(Vector2Int low, Vector2Int high);
    /// Sends what has changed and follows the quality settings.
    void Refresh();

    void Bind(TextureUnit unit) const { BindTexture(unit, _texture); }
    /// For drawing into it.
    unsigned Framebuffer();

private:
    void SendChanges();
    void ApplyQuality();

    const Texture& _source;
    int _levels = 1;
    GlObject _texture;
    GlObject _framebuffer;
    Vector2Int _changedLow;
    Vector2Int _changedHigh;
    /// The mipmap limit and anisotropy last set.
    std::optional<Vector2Int> _appliedQuality;
};

} // namespace Fenwyr::Engine
