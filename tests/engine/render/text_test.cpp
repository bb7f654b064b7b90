/*
 * Checks text on its way from markup to vertices: tags become coloured characters, characters
 * become lines, and lines become glyph quads in a draw list. Widths are measured with the default
 * font by laying out sample strings, so the expected line lengths do not depend on the font's size
 * in units. Line lengths count characters, including the blank or line feed that a line ends with.
 */
#include "engine/render/draw_list.hpp"
#include "engine/render/font.hpp"
#include "engine/render/markup.hpp"
#include "engine/render/text_layout.hpp"

#include <gmock/gmock.h>

namespace Fenwyr::Engine {
namespace {

using testing::ElementsAre;

TextLayout Set(std::string_view text, const TextStyle& style = {}) {
    return {*Font::Default(), text, style};
}

std::vector<int> LineLengths(const TextLayout& layout) {
    std::vector<int> lengths;
    for (const TextLayout::Line& line : layout.Lines()) {
        lengths.push_back(line.characterCount);
    }
    return lengths;
}

TEST(Markup, ColoursNest) {
    // Closing a tag returns to the colour around it, so d is red again and e has none. The last
    // two of eight digits are the alpha, which makes c a fully transparent green.
    const auto characters = Markup::Parse("a<color=#FF0000>ğ<color=#00FF0000>c</color>d</color>e", true);
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_EQ(characters[0].color, std::nullopt);
    EXPECT_EQ(characters[1].code, U'ğ');
    EXPECT_EQ(characters[2].color, Color::Green().WithAlpha(0.0f));
    EXPECT_EQ(characters[3].color, Color::Red());
    EXPECT_EQ(characters[4].color, std::nullopt);
}

TEST(Markup, ShowsWhatIsNoTag) {
    // An unknown colour name, five digits, digits that are not hexadecimal and a tag without its
    // end all stay as typed.
    for (const char* text : {"1 < 2 > 0", "<color=plaid>x", "<color=#12345>x", "<color=#GG0000>x", "<color=red", "<"}) {
        EXPECT_EQ(Markup::Strip(text), text);
    }
    // A lead byte without its continuation and a continuation byte without its lead each become
    // one replacement character.
    EXPECT_EQ(Markup::Strip("a\xC4 \x80"), "a\uFFFD \uFFFD");

    const std::string typed = "</color><color=red><lt>";
    EXPECT_EQ(Markup::Strip("<color=cyan>" + Markup::Literal(typed) + "</color>"), typed);
}

TEST(TextLayout, WrapsBetweenWordsAndInsideOverlongOnes) {
    const float width = Set("000 000").Size().x;
    EXPECT_THAT(LineLengths(Set("000 000", {.width = width})), ElementsAre(7));
    // The first line is "000 " with its blank, the second "0000 0" and the line feed, and the line
    // feed opens an empty third.
    EXPECT_THAT(LineLengths(Set("000 0000 0\n", {.width = width})), ElementsAre(4, 7, 0));
    // The width of six zeros and a blank does not hold seven zeros, so the eight part into 6 and
    // 2.
    EXPECT_THAT(LineLengths(Set("0 00000000", {.width = width})), ElementsAre(2, 6, 2));
    // Even without any width a line takes one character, so the layout comes to an end.
    EXPECT_THAT(LineLengths(Set("00", {.width = 0.0f})), ElementsAre(1, 1));
    EXPECT_THAT(LineLengths(Set("000 0000", {.width = width, .wrap = false})), ElementsAre(8));

    const TextLayout right = Set("000 0000", {.width = width, .alignment = 1.0f});
    // The blank at the end of the line does not count when it is aligned: "000" itself touches the
    // right edge.
    EXPECT_EQ(right.Lines()[0].left + Set("000").Size().x, width);
}

// Wherever a line ends, a number stays on the line of its unit or of the word after it ("15 m", "5 sn", "85 %"), in
// either language's notices; numbers in a row still part, and a word too long for any line still breaks inside.
TEST(TextLayout, ANumberIsNeverPartedFromItsUnit) {
    const char* const texts[] = {
        "Show the way leads to Harbourmistress Nuvela, 15 m off.",
        "Harbourmistress Nuvela is 100 m away; you need to be within 3 m.",
        "Taking Kelp Broth from the ground: that takes 5 s.",
        "Beceri henüz hazır değil: 12 sn sonra hazır.",
        "Başarı şansı 85 % idi.",
    };
    for (const char* text : texts) {
        const float full = Set(text).Size().x;
        // From the narrowest line that holds "100 sn", so that no number and unit are too long for a line together.
        for (float width = Set("100 sn").Size().x; width < full; width += 1.0f) {
            const TextLayout layout = Set(text, {.width = width});
            const auto characters = layout.Characters();
            // Starts at the second line, as the first has none before it to be parted from.
            for (std::size_t index = 1; index < layout.Lines().size(); ++index) {
                const TextLayout::Line& line = layout.Lines()[index];
                const char32_t first = characters[line.firstCharacter].code;
                // The last shown character of the line before, past the blank that it was broken at.
                int last = line.firstCharacter - 1;
                while (last > 0 && characters[last].code == U' ') {
                    --last;
                }
                // For "15 " before "m off." the last shown character is 5 and the next line starts
                // with m, which is the forbidden break. A digit on both sides is allowed.
                const bool partsNumber =
                    characters[last].code >= U'0' && characters[last].code <= U'9' && !(first >= U'0' && first <= U'9');
                EXPECT_FALSE(partsNumber) << text << " at " << width << " starts a line at " << line.firstCharacter;
            }
        }
    }
    const float width = Set("000 0").Size().x;
    EXPECT_THAT(LineLengths(Set("000 000", {.width = width})), ElementsAre(4, 3));
    EXPECT_THAT(LineLengths(Set("0 0000000", {.width = width})), ElementsAre(2, 4, 3));
    // The number stays with the start of its word: "5 kilo", "gram", "s".
    EXPECT_THAT(LineLengths(Set("5 kilograms", {.width = width})), ElementsAre(6, 4, 1));
}

TEST(TextLayout, CaretsRoundTrip) {
    const TextLayout layout = Set("şİ\n\nıç");
    // Offsets are bytes of UTF-8. The four letters take two each and the line feeds one, so these
    // are all the places between characters.
    for (const int offset : {0, 2, 4, 5, 6, 8, 10}) {
        EXPECT_EQ(layout.CaretAt(layout.CaretPosition(offset) - Vector2(0.0f, 1.0f)), offset);
    }
    // Far to the right of the first line the caret lands at its end, before the line feed.
    EXPECT_EQ(layout.CaretAt({500.0f, 50.0f}), 4);
    EXPECT_EQ(Set("").CaretAt({5.0f, 5.0f}), 0);
}

TEST(TextLayout, GlyphsFallOnWholePixelsAtAnyScale) {
    DrawList list;
    Set("Çağrı Şöğüt", {.size = 13.0f, .pixelsPerUnit = 1.37f, .width = 200.0f, .alignment = 0.5f})
        .AddTo(list, {}, Color::White());
    // Ten letters of six vertices each; the blank adds none.
    ASSERT_EQ(list.Vertices().size(), 60u);
    for (const DrawVertex& vertex : list.Vertices()) {
        // Positions are in units, so they are multiplied by the pixels per unit before they are
        // compared with whole pixels.
        const Vector2 pixels = vertex.position * 1.37f;
        EXPECT_LT(Math::Distance(pixels, glm::round(pixels)), 0.01f);
    }
}

} // namespace
} // namespace Fenwyr::Engine
