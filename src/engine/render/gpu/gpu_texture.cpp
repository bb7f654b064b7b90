/*
 * Copies pictures from memory into device textures and keeps them current. MarkChanged only widens
 * a pending rectangle; Refresh later sends that rectangle, rebuilds the smaller levels and then
 * applies the quality settings to surfaces. Textures are created and altered through the scratch
 * unit, and the parameter calls act on whatever is bound to the active unit, so binding has to
 * come first. Camera targets are filled once at creation and afterwards drawn into through a
 * framebuffer made on first use.
 */
#include "engine/render/gpu/gpu_texture.hpp"

#include "engine/render/gpu/gl_object.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/texture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace Fenwyr::Engine {
namespace {

constexpr GLenum kMaxAnisotropyParameter = 0x84FE;
/// The atlas keeps its pictures apart down to a quarter of their size.
constexpr int kAtlasLevels = 3;

// A full chain runs down to one texel: for 300 by 200, bit_width(300) is 9, with widths 300, 150,
// 75, 37, 18, 9, 4, 2 and 1.
int LevelsOf(const Texture& texture) {
    switch (texture.GetUsage()) {
    case Texture::Usage::CameraTarget:
        return 1;
    case Texture::Usage::AtlasPage:
        return kAtlasLevels;
    default:
        return std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())));
    }
}

// The high corner is exclusive, and the result starts at (0, 0) whatever the low corner was.
Picture Premultiplied(const Picture& source, Vector2Int low, Vector2Int high) {
    Picture part = Picture::Filled(high.x - low.x, high.y - low.y);
    for (int y = 0; y < part.height; ++y) {
        const Pixel* from = &source.At(low.x, low.y + y);
        Pixel* to = &part.At(0, y);
        for (int x = 0; x < part.width; ++x) {
            const int alpha = from[x].a;
            const auto scaled = [alpha](int channel) {
                // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
                // 100. At alpha 255 a channel comes out unchanged.
                return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
            };
            to[x] = {scaled(from[x].r), scaled(from[x].g), scaled(from[x].b), from[x].a};
        }
    }
    return part;
}

// Averages blocks of two by two pixels. An odd last row or column is dropped, and a side of one
// pixel becomes zero.
Picture Halved(const Picture& source) {
    Picture half = Picture::Filled(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* upper = &source.At(2 * x, 2 * y);
            // This relies on rows following one another without padding.
            const Pixel* lower = upper + source.width;
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                const int sum = upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel;
                // Adding 2 rounds to the nearest value: 10, 11, 12 and 14 sum to 47, and 49 / 4
                // gives 12.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void Send(const Picture& part, int level, Vector2Int corner) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels.data());
}

int WantedAnisotropy() {
    switch (Quality::Settings().anisotropicFiltering) {
    case AnisotropicFiltering::Enable:
        return 2;
    case AnisotropicFiltering::ForceEnable:
        return 8;
    default:
        return 1;
    }
}

/// A software renderer filters anisotropically on a path that can take a minute for one frame where the ground is
/// seen edge-on behind something near the camera, so only graphics hardware is asked for it.
bool SupportsAnisotropy() {
    return !IsSoftwareRenderer() &&
           std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "texture_filter_anisotropic");
}

void SetWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

// Leaves the unit active, which FilterLinearly and other parameter calls depend on.
void BindTexture(TextureUnit unit, const GlObject& texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

GlObject CreateTexture(unsigned format, Vector2Int size, int levels) {
    GlObject texture(GlObject::Kind::Texture);
    BindTexture(TextureUnit::Scratch, texture);
    // This storage is immutable: its size and level count cannot change later, so a different size
    // needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    // Without this the default filter expects mipmaps, and a texture with a single level would be
    // incomplete. Float formats such as that of the bones also cannot be filtered linearly in
    // plain ES 3.0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    SetWrap(GL_CLAMP_TO_EDGE);
    return texture;
}

void FilterLinearly() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GpuTexture::GpuTexture(const Texture& source) : _source(source), _levels(LevelsOf(source)) {
    const Vector2Int size(source.Width(), source.Height());
    _texture = CreateTexture(GL_RGBA8, size, _levels);
    FilterLinearly();
    if (source.GetUsage() == Texture::Usage::CameraTarget) {
        Send(Picture::Filled(size.x, size.y), 0, {});
        return;
    }
    const bool isSurface = source.GetUsage() == Texture::Usage::Surface;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    isSurface ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    SetWrap(isSurface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Marks the whole picture as changed, so the first Refresh sends it. Camera targets have
    // returned by now.
    _changedHigh = size;
}

// Equal corners mean that nothing is pending. Otherwise the rectangle grows to enclose both areas:
// (0, 0) to (4, 4) joined with (8, 8) to (12, 12) becomes (0, 0) to (12, 12), untouched pixels
// included.
void GpuTexture::MarkChanged(Vector2Int low, Vector2Int high) {
    const bool isFirst = _changedLow == _changedHigh;
    _changedLow = isFirst ? low : glm::min(_changedLow, low);
    _changedHigh = isFirst ? high : glm::max(_changedHigh, high);
}

// Sending comes first because it resets the base level of a surface, which ApplyQuality then sets
// again in the same call.
void GpuTexture::Refresh() {
    if (_changedLow != _changedHigh) {
        SendChanges();
    }
    if (_source.GetUsage() == Texture::Usage::Surface) {
        ApplyQuality();
    }
}

void GpuTexture::SendChanges() {
    Bind(TextureUnit::Scratch);
    Picture part = Premultiplied(_source.GetPicture(), _changedLow, _changedHigh);
    Send(part, 0, _changedLow);
    if (_source.GetUsage() == Texture::Usage::AtlasPage) {
        // A new glyph must not cost the mipmaps of a whole page.
        for (int level = 1; level < _levels; ++level) {
            part = Halved(part);
            // The corner is halved along with the patch: (64, 32) goes to (32, 16) and then (16,
            // 8). Patches line up exactly when corners and sizes are multiples of 4.
            Send(part, level, _changedLow >> level);
        }
    } else {
        // Mipmaps are generated from the base level. If a quality limit had left it at 2, level 1
        // would keep its old picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glGenerateMipmap(GL_TEXTURE_2D);
        _appliedQuality.reset();
    }
    _changedLow = _changedHigh;
}

void GpuTexture::ApplyQuality() {
    // Holds the base level in x and the anisotropy in y. The clamp keeps at least the smallest
    // level: with 9 levels, a limit of 20 becomes 8.
    const Vector2Int wanted(std::clamp(Quality::Settings().textureMipmapLimit, 0, _levels - 1), WantedAnisotropy());
    if (_appliedQuality == wanted) {
        return;
    }
    _appliedQuality = wanted;
    Bind(TextureUnit::Scratch);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, wanted.x);
    if (SupportsAnisotropy()) {
        glTexParameteri(GL_TEXTURE_2D, kMaxAnisotropyParameter, wanted.y);
    }
}

unsigned GpuTexture::Framebuffer() {
    if (_framebuffer.Id() == 0) {
        _framebuffer = CreateFramebuffer(_texture, GL_COLOR_ATTACHMENT0);
    }
    return _framebuffer.Id();
}

} // namespace Fenwyr::Engine
