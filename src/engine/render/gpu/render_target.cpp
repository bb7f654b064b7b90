/*
 * Draws into a colour and a depth of one size and hands both out as textures. Without samples the
 * colour texture is drawn into directly; with samples, drawing goes to multisampled renderbuffers
 * and a blit resolves them into the texture on request. Attachments go to whichever framebuffer is
 * bound at the time, so the order of calls matters.
 */
#include "engine/render/gpu/render_target.hpp"

#include "engine/render/gpu/gpu_texture.hpp"

#include <GLES3/gl3.h>

namespace Fenwyr::Engine {

GlObject CreateFramebuffer(const GlObject& texture, unsigned attachment) {
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
    return framebuffer;
}

RenderTarget::RenderTarget(Vector2Int size, int samples) : _size(size), _samples(samples) {
    _color = CreateTexture(GL_RGBA8, size);
    FilterLinearly();
    _colorFramebuffer = CreateFramebuffer(_color, GL_COLOR_ATTACHMENT0);
    if (samples > 0) {
        _sampledFramebuffer = GlObject(GlObject::Kind::Framebuffer);
        Bind();
        _sampledColor = AttachStorage(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Lands in the sampled framebuffer that Bind has just bound, or without samples in the colour
    // one that CreateFramebuffer left bound.
    _depth = AttachStorage(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

GlObject RenderTarget::AttachStorage(unsigned format, unsigned attachment) const {
    GlObject storage(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    return storage;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, (_samples > 0 ? _sampledFramebuffer : _colorFramebuffer).Id());
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyTo(const GlObject& framebuffer, unsigned buffers) const {
    // Binds the source for both reading and drawing, so the draw target has to be replaced after
    // it.
    Bind();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
    // Depth can only be blitted with GL_NEAREST, and a multisampled source needs equal rectangles.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, buffers, GL_NEAREST);
}

const GlObject& RenderTarget::CopyDepth() {
    if (_depthCopy.Id() == 0) {
        _depthCopy = CreateTexture(GL_DEPTH_COMPONENT24, _size);
        _depthCopyFramebuffer = CreateFramebuffer(_depthCopy, GL_DEPTH_ATTACHMENT);
    }
    CopyTo(_depthCopyFramebuffer, GL_DEPTH_BUFFER_BIT);
    // The blit left the copy as the draw target; without this, later draws would land in it.
    Bind();
    return _depthCopy;
}

const GlObject& RenderTarget::ResolveColor() const {
    if (_samples > 0) {
        // This leaves _colorFramebuffer as the draw target, so Bind is needed before more is drawn
        // into the samples.
        CopyTo(_colorFramebuffer, GL_COLOR_BUFFER_BIT);
    }
    return _color;
}

} // namespace Fenwyr::Engine
