/*
 * Draws characters into the atlas with FreeType and computes the distances that text needs.
 * `Decode` opens a face over bytes it keeps in memory, and `GetGlyph` looks in the face's cache
 * before it has `Render` draw. Drawing changes the pixel size of the one FreeType face, so
 * `Kerning` and `Metrics` work from unscaled font units and do not depend on what was drawn last.
 */
#include "engine/render/font.hpp"

#include "engine/assets/picture.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <unordered_map>

namespace Fenwyr::Engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

float ToPixels(FT_Pos length) {
    return static_cast<float>(length) / kSubpixels;
}

/// The transparent rim lets filtering fade the glyph's edge out.
Picture ToRimmedPicture(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Picture picture = Picture::Filled(width + 2, height + 2, {255, 255, 255, 0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are `pitch` bytes apart, which may be more than `width`. Each byte is the
            // coverage of one pixel and becomes its alpha.
            picture.At(x + 1, y + 1).a = bitmap.buffer[y * bitmap.pitch + x];
        }
    }
    return picture;
}

} // namespace

struct Font::Face {
    /// FreeType reads from these for as long as the face lives.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<std::uint64_t, Glyph> glyphs;

    // This also frees the faces opened from the library. It runs before the members go, so `bytes`
    // is still there.
    ~Face() { FT_Done_FreeType(library); }

    float ScaleFor(int pixelSize) const { return static_cast<float>(pixelSize) / face->units_per_EM; }

    Glyph Render(char32_t character, int pixelSize, int outline) const {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        if (FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
            return {};
        }
        const FT_GlyphSlot slot = face->glyph;
        Glyph glyph;
        // Taken before the outline is fattened, so an outlined glyph advances as far as the plain
        // one.
        glyph.advance = Math::Round(ToPixels(slot->advance.x));
        if (outline > 0) {
            // Emboldening grows the shape to the right and up only, so it is moved back by half
            // the growth. An outline of 2 adds 256 units, or 4 pixels, and the shift of 128 leaves
            // 2 on each side.
            FT_Outline_Embolden(&slot->outline, 2 * outline * kSubpixels);
            FT_Outline_Translate(&slot->outline, -outline * kSubpixels, -outline * kSubpixels);
        }
        // A blank such as a space ends here and keeps its advance.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0 || slot->bitmap.rows == 0) {
            return glyph;
        }
        const Picture picture = ToRimmedPicture(slot->bitmap);
        if (std::max(picture.width, picture.height) <= Atlas::kLargestSide) {
            glyph.region = Atlas::Add(picture);
            // The rim moves the corner out by one pixel. With 10 rows and a top of 8, the picture
            // is 12 high and its bottom is at 8 + 1 - 12 = -3.
            glyph.offset = Vector2(slot->bitmap_left - 1, slot->bitmap_top + 1 - picture.height);
        }
        return glyph;
    }
};

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face)) {}

Font::~Font() = default;

Result<std::shared_ptr<Font>> Font::Decode(std::string bytes) {
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    // Taken after the move, because moving a short string can change its address.
    const auto* data = reinterpret_cast<const FT_Byte*>(face->bytes.data());
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, data, std::ssize(face->bytes), 0, &face->face) != 0 ||
        !FT_IS_SCALABLE(face->face)) {
        return Failure{"not a scalable font"};
    }
    return std::shared_ptr<Font>(new Font(std::move(face)));
}

// The key holds the character in the low 32 bits, the size from bit 32 and the outline from bit
// 48, so sizes must stay below 65536. The reference outlives later insertions, since a rehash does
// not move the map's elements. A glyph that failed to load is cached too, as an empty one.
const Glyph& Font::GetGlyph(char32_t character, int pixelSize, int outline) {
    const std::uint64_t key =
        character | static_cast<std::uint64_t>(pixelSize) << 32 | static_cast<std::uint64_t>(outline) << 48;
    const auto [entry, isNew] = _face->glyphs.try_emplace(key);
    if (isNew) {
        entry->second = _face->Render(character, pixelSize, outline);
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    const FT_Face face = _face->face;
    FT_Vector kerning{};
    // The result is in font units: -100 at 1000 units per em and 20 pixels gives -2.
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &kerning);
    return Math::Round(static_cast<float>(kerning.x) * _face->ScaleFor(pixelSize));
}

FontMetrics Font::Metrics(int pixelSize) const {
    const float scale = _face->ScaleFor(pixelSize);
    return {Math::Round(_face->face->ascender * scale), Math::Round(_face->face->height * scale)};
}

} // namespace Fenwyr::Engine
