/*
 * Turns a styled string into placed characters and lines, then answers caret queries and emits
 * glyph images from them. The constructor runs three passes whose order matters: characters get
 * glyphs and advances, the advances are summed into lines, and lines are shifted once the longest
 * is known. Glyphs are measured in pixels at `_pixelSize`, and `_unitsPerPixel` brings those
 * measures back to the caller's units. The methods called afterwards read this result and change
 * nothing in it.
 */
#include "engine/render/text_layout.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/font.hpp"
#include "engine/render/markup.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

/// Larger text is stretched from glyphs of this size, which still fit the atlas.
constexpr int kLargestPixelSize = 160;
constexpr int kWidestOutline = 16;
constexpr float kSpacesInTab = 4.0f;
/// A text given exactly its own width must not wrap over a rounding error.
constexpr float kWrapTolerance = 0.01f;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t';
}

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

} // namespace

TextLayout::TextLayout(Font& font, std::string_view text, const TextStyle& style)
    : _byteCount(static_cast<int>(text.size())) {
    const int wantedSize = Math::RoundToInt(style.size * style.pixelsPerUnit);
    _pixelSize = std::clamp(wantedSize, 1, kLargestPixelSize);
    // At size 16 and 2 pixels to a unit, 32 pixels are wanted and a pixel is 0.5 units. At size
    // 200 and 1 pixel to a unit, the glyphs stop at 160 pixels, and each pixel is stretched to 200
    // / 160 = 1.25 units.
    _unitsPerPixel =
        wantedSize == _pixelSize ? 1.0f / style.pixelsPerUnit : style.size / static_cast<float>(_pixelSize);
    const FontMetrics metrics = font.Metrics(_pixelSize);
    _ascent = metrics.ascent * _unitsPerPixel;
    // Rounded while still in pixels, so that every line starts a whole number of pixels below the
    // one before.
    _lineHeight = Math::Round(metrics.lineHeight * style.lineSpacing) * _unitsPerPixel;

    PlaceCharacters(font, Markup::Parse(text, style.markup), style);
    // Without a limit, lines end at line feeds alone.
    BreakLines(style.wrap && style.width ? *style.width + kWrapTolerance : Math::kInfinity);
    AlignLines(style);
}

void TextLayout::PlaceCharacters(Font& font, const std::vector<StyledCharacter>& characters, const TextStyle& style) {
    // At least one pixel, so that a thin outline does not round away to nothing; an outline width
    // of 0 is sorted out below.
    const int outline = std::clamp(Math::RoundToInt(style.outlineWidth / _unitsPerPixel), 1, kWidestOutline);
    _characters.reserve(characters.size());
    for (const StyledCharacter& source : characters) {
        Character character{.code = source.code, .byteOffset = source.byteOffset, .color = source.color};
        if (source.code == U'\t') {
            // A fixed advance, not a tab stop: the tab is equally wide wherever it stands in the
            // line.
            character.advance = kSpacesInTab * font.GetGlyph(U' ', _pixelSize).advance * _unitsPerPixel;
        } else if (source.code >= U' ') {
            character.glyph = &font.GetGlyph(source.code, _pixelSize);
            character.advance = character.glyph->advance * _unitsPerPixel;
            if (style.outlineWidth > 0.0f) {
                character.outline = &font.GetGlyph(source.code, _pixelSize, outline);
            }
            // Kerning widens or narrows the character before, as that moves the pen for this one.
            // Tabs and line feeds have no glyph and so break the pair.
            if (!_characters.empty() && _characters.back().glyph) {
                _characters.back().advance +=
                    font.Kerning(_characters.back().code, source.code, _pixelSize) * _unitsPerPixel;
            }
        }
        // Control characters are kept too, with no glyph and no advance, because line breaking
        // looks for the line feed and carets need its byte offset.
        _characters.push_back(character);
    }
}

// Fills each line greedily. With characters 10 wide and a limit of 35, "ab cd" reaches 40 at the
// "c", goes back to the start of that word and closes "ab " as a line.
void TextLayout::BreakLines(float widthLimit) {
    const int count = static_cast<int>(_characters.size());
    int lineStart = 0;
    int wordStart = 0;
    float width = 0.0f;
    for (int index = 0; index < count;) {
        const Character& character = _characters[index];
        // A number keeps the word after it, so that "15 m" or "85 %" is never parted at a line's end; a number that
        // follows still starts a word of its own.
        const bool joinsNumberToWord = index > 0 && index + 1 < count && IsDigit(_characters[index - 1].code) &&
                                       !IsDigit(_characters[index + 1].code) && !IsBlank(_characters[index + 1].code);
        width += character.advance;
        const bool isLineFeed = character.code == U'\n';
        // A line takes its first character however wide it is, or the loop would never advance.
        // Blanks may hang over the limit, so a break never puts them at the start of a line by
        // themselves.
        const bool overflows = width > widthLimit && index > lineStart && !isLineFeed && !IsBlank(character.code);
        if (!overflows) {
            // A line feed is consumed here and so belongs to the line that it ends.
            ++index;
        } else if (wordStart > lineStart) {
            // The word moves to the next line whole, and its characters are measured again there.
            // If it started the line, `index` stays and the word is split before this character.
            index = wordStart;
        }
        if (isLineFeed || overflows) {
            CloseLine(lineStart, index, overflows);
            lineStart = index;
            width = 0.0f;
        } else if (IsBlank(character.code) && !joinsNumberToWord) {
            wordStart = index;
        }
    }
    // Closes a last line even when it has no characters: an empty text gets one line, and "a" with
    // a line feed gets two.
    CloseLine(lineStart, count, false);
}

// Places a run from x = 0 and adds it below the lines so far. `_size.y` must grow after `top` has
// been read from it.
void TextLayout::CloseLine(int first, int end, bool wrapped) {
    Line line{.firstCharacter = first, .characterCount = end - first, .top = -_size.y};
    float pen = 0.0f;
    for (int index = first; index < end; ++index) {
        Character& character = _characters[index];
        character.line = static_cast<int>(_lines.size());
        character.x = pen;
        pen += character.advance;
        // In a wrapped line the width stops at the last character that is not blank; blanks
        // between words are covered by the character after them. Other lines count their trailing
        // blanks, so a caret can stand behind them.
        if (!wrapped || !IsBlank(character.code)) {
            line.width = pen;
        }
    }
    _lines.push_back(line);
    _size = {std::max(_size.x, line.width), _size.y + _lineHeight};
}

void TextLayout::AlignLines(const TextStyle& style) {
    for (Line& line : _lines) {
        // A line of 60 in a box of 100 moves by 20 when centred. A line of 120 gets -10 and sticks
        // out equally on both sides.
        const float slack = (style.width.value_or(_size.x) - line.width) * style.alignment;
        // Snapped to whole pixels: at 0.5 units to a pixel, 10.3 becomes 21 pixels, or 10.5 units.
        line.left = _unitsPerPixel > 0.0f ? Math::Round(slack / _unitsPerPixel) * _unitsPerPixel : slack;
    }
    for (Character& character : _characters) {
        character.x += _lines[character.line].left;
    }
}

Vector2 TextLayout::CaretPosition(int byteOffset) const {
    // The binary search relies on byte offsets that ascend. An offset inside a tag finds the next
    // character that is shown.
    const auto next = std::ranges::lower_bound(_characters, byteOffset, {}, &Character::byteOffset);
    if (next != _characters.end()) {
        return {next->x, _lines[next->line].top};
    }
    return _lines.empty() ? Vector2() : Vector2(_lines.back().left + _lines.back().width, _lines.back().top);
}

int TextLayout::CaretAt(const Vector2& point) const {
    if (_lines.empty()) {
        // A default-constructed layout has no lines; one made from a text has at least one.
        return 0;
    }
    const int lastLine = static_cast<int>(_lines.size()) - 1;
    const int lineIndex = std::clamp(Math::FloorToInt(-point.y / _lineHeight), 0, lastLine);
    const auto characters = Characters().subspan(_lines[lineIndex].firstCharacter, _lines[lineIndex].characterCount);
    for (const Character& character : characters) {
        // The caret goes to the nearer side of a character: one at x = 0 with an advance of 10 is
        // chosen for 4, while 6 passes on to the next.
        if (point.x < character.x + 0.5f * character.advance) {
            return character.byteOffset;
        }
    }
    // The place after a line's last character belongs to the next line.
    return lineIndex == lastLine ? _byteCount : characters.back().byteOffset;
}

// Draws all outlines before any fill, so that no outline covers the neighbouring character.
void TextLayout::AddTo(DrawList& list, const Vector2& origin, const Color& color, const Color& outlineColor) const {
    for (const Character& character : _characters) {
        AddGlyph(list, character, character.outline, origin, outlineColor.WithAlpha(outlineColor.a * color.a));
    }
    for (const Character& character : _characters) {
        const Color tint = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
        AddGlyph(list, character, character.glyph, origin, tint);
    }
}

void TextLayout::AddGlyph(DrawList& list, const Character& character, const Glyph* glyph, const Vector2& origin,
                          const Color& color) const {
    // Tabs, line feeds and characters without an outline arrive here with a null glyph.
    if (!glyph || !glyph->region.texture) {
        return;
    }
    // The pen stands on the baseline: a line top of -20 and an ascent of 12 put it 32 below the
    // origin.
    const Vector2 pen = origin + Vector2(character.x, _lines[character.line].top - _ascent);
    const Vector2 corner = pen + glyph->offset * _unitsPerPixel;
    list.AddImage(Rect::FromMinMax(corner, corner + glyph->region.texels.Size() * _unitsPerPixel), glyph->region,
                  color);
}

} // namespace Fenwyr::Engine
