#pragma once

#include "engine/base/math/math.hpp"
#include "engine/render/gpu/gl_object.hpp"

namespace Fenwyr::Engine {

/// A framebuffer with one texture attached, left bound.
GlObject CreateFramebuffer(const GlObject& texture, unsigned attachment);

/// The colour and depth that a camera draws into before its picture is put in place.
class RenderTarget {
public:
    RenderTarget(Vector2Int size, int samples);

    bool Fits(Vector2Int size, int samples) const { return size == _size && samples == _samples; }
    /// Also sets the viewport.
    void Bind() const;
    /// Copies the depth drawn so far into a texture, and goes on drawing.
    const GlObject& CopyDepth();
    /// The finished picture.
    const GlObject& ResolveColor() const;

private:
    GlObject AttachStorage(unsigned format, unsigned attachment) const;
    void CopyTo(const GlObject& framebuffer, unsigned buffers) const;

    Vector2Int _size;
    int _samples;
    GlObject _color;
    GlObject _colorFramebuffer;
    GlObject _sampledColor;
    GlObject _sampledFramebuffer;
    GlObject _depth;
    GlObject _depthCopy;
    GlObject _depthCopyFramebuffer;
};

} // namespace Fenwyr::Engine
