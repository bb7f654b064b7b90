#pragma once

#include "engine/base/result.hpp"
#include "engine/render/atlas.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Fenwyr::Engine {

/// One character of a font at one size, in pixels.
struct Glyph {
    /// Has no texture for a blank.
    TextureRegion region;
    /// From the pen on the baseline to the picture's bottom left corner.
    Vector2 offset;
    float advance = 0.0f;
};

/// The heights of a font at one size, in pixels.
struct FontMetrics {
    /// From the top of a line down to its baseline.
    float ascent = 0.0f;
    float lineHeight = 0.0f;
};

/// A typeface whose glyphs are drawn into the atlas at each size on first use. `TextLayout` sets text with it.
class Font {
public:
    ~Font();

    /// From a TrueType or OpenType file such as "fonts/bold.ttf"; `Resources::Get` shares it.
    static Result<std::shared_ptr<Font>> Load(std::string_view key);
    static Result<std::shared_ptr<Font>> Decode(std::string bytes);
    /// "fonts/regular.ttf"; throws when the content lacks it.
    static const std::shared_ptr<Font>& Default();

    /// With an `outline` the glyph is that many pixels fatter all round.
    const Glyph& GetGlyph(char32_t character, int pixelSize, int outline = 0);
    /// What to add to the pen between two characters.
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    FontMetrics Metrics(int pixelSize) const;

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> _face;
};

} // namespace Fenwyr::Engine
