#pragma once

#include "engine/base/math/geometry.hpp"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

class DrawList;
class Font;
struct Glyph;
struct StyledCharacter;

/// How a text is set. Lengths are in the caller's units.
struct TextStyle {
    float size = 16.0f;
    /// Screen pixels to a unit: glyphs are made for, and placed on, that pixel grid.
    float pixelsPerUnit = 1.0f;
    /// The width of the box that lines are aligned in; without one, that of the longest line.
    std::optional<float> width;
    /// Breaks lines that are longer than `width`: between words, or inside a word that fits no line.
    bool wrap = true;
    /// 0 sets lines to the left, 0.5 in the centre and 1 to the right.
    float alignment = 0.0f;
    float lineSpacing = 1.0f;
    /// Reads colour tags (see `Markup`).
    bool markup = true;
    float outlineWidth = 0.0f;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed. The origin is the box's top left corner and Y points up, so all of the text
/// lies below 0. The font must outlive the layout.
class TextLayout {
public:
    /// A character that is shown; tags are not among them, line feeds are.
    struct Character {
        char32_t code = 0;
        int byteOffset = 0;
        int line = 0;
        float x = 0.0f;
        float advance = 0.0f;
        std::optional<Color> color;
        const Glyph* glyph = nullptr;
        const Glyph* outline = nullptr;
    };

    /// A run of characters on one baseline.
    struct Line {
        int firstCharacter = 0;
        int characterCount = 0;
        float left = 0.0f;
        /// Without the blank at which it was broken.
        float width = 0.0f;
        float top = 0.0f;
    };

    TextLayout() = default;
    TextLayout(Font& font, std::string_view text, const TextStyle& style);

    /// The longest line's width and the height of all lines; an empty text is one line tall.
    Vector2 Size() const { return _size; }
    float LineHeight() const { return _lineHeight; }
    std::span<const Character> Characters() const { return _characters; }
    std::span<const Line> Lines() const { return _lines; }

    /// The top of a caret that stands before the character at a byte offset, or after the last one.
    Vector2 CaretPosition(int byteOffset) const;
    /// The byte offset of the caret place nearest to a point.
    int CaretAt(const Vector2& point) const;

    /// Adds the glyphs with the box's top left corner at `origin`, which is crispest on a whole pixel. Tags replace
    /// the hue of `color` and keep its alpha.
    void AddTo(DrawList& list, const Vector2& origin, const Color& color,
               const Color& outlineColor = Color::Black()) const;

private:
    void PlaceCharacters(Font& font, const std::vector<StyledCharacter>& characters, const TextStyle& style);
    void BreakLines(float widthLimit);
    void CloseLine(int first, int end, bool wrapped);
    void AlignLines(const TextStyle& style);
    void AddGlyph(DrawList& list, const Character& character, const Glyph* glyph, const Vector2& origin,
                  const Color& color) const;

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    Vector2 _size;
    int _byteCount = 0;
    int _pixelSize = 0;
    float _unitsPerPixel = 1.0f;
    float _ascent = 0.0f;
    float _lineHeight = 0.0f;
};

} // namespace Fenwyr::Engine
