/*
 * Turns marked-up text into characters with colours. Parse walks the bytes once: at each place it
 * first tries a colour tag, which changes a stack of open colours and yields no character, and
 * otherwise decodes one character and gives it the innermost colour. Strip is built on Parse, so
 * both agree on what counts as a tag.
 */
#include "engine/render/markup.hpp"

#include "engine/base/text/text.hpp"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Fenwyr::Engine::Markup {
namespace {

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";
constexpr std::string_view kLessThan = "<lt>";
// The longest valid tag, with eight digits, takes 17 bytes. The limit keeps a stray opening from
// searching the whole text for its end.
constexpr std::size_t kLongestTag = 20;
constexpr char32_t kReplacement = 0xFFFD;

struct NamedColor {
    std::string_view name;
    Color color;
};

// Lighter than the pure hues, which are hard to read on a dark panel.
constexpr NamedColor kNamedColors[] = {
    {"white", Color::White()},
    {"green", Color::FromBytes(96, 220, 96)},
    {"cyan", Color::FromBytes(80, 230, 240)},
    {"blue", Color::FromBytes(96, 150, 255)},
    {"orange", Color::FromBytes(255, 165, 0)},
    {"red", Color::FromBytes(255, 80, 72)},
};

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        const auto named = std::ranges::find(kNamedColors, text, &NamedColor::name);
        return named == std::end(kNamedColors) ? std::nullopt : std::optional(named->color);
    }
    const std::string_view digits = text.substr(1);
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Checking where parsing stopped rejects text such as "12G456", which would otherwise pass as
    // 12. Eight digits just fill the 32 bits.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    if (digits.size() == 6) {
        // Moves six digits up and makes them opaque: FF8000 becomes FF8000FF.
        value = value << 8 | 0xFF;
    }
    return Color::FromBytes(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

/// Applies the colour tag that the text starts with and gives its length, or 0 when there is none.
std::size_t ReadColorTag(std::string_view text, std::vector<Color>& openColors) {
    if (text.starts_with(kCloseColor)) {
        // A closing tag with nothing open is still swallowed, and changes nothing.
        if (!openColors.empty()) {
            openColors.pop_back();
        }
        return kCloseColor.size();
    }
    if (!text.starts_with(kOpenColor)) {
        return 0;
    }
    const std::size_t end = text.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos) {
        return 0;
    }
    const std::optional<Color> color = ParseColor(text.substr(kOpenColor.size(), end - kOpenColor.size()));
    if (!color) {
        // Nothing has been pushed yet, so the caller shows the "<" and reads on as plain text.
        return 0;
    }
    openColors.push_back(*color);
    return end + 1;
}

/// Gives the first character of a text and its length in bytes.
std::pair<char32_t, std::size_t> ReadCharacter(std::string_view text) {
    // The leading one bits of the first byte tell the length: 0xE2 has three, and ASCII has none.
    // A stray continuation byte gives 1 and then fails the check below. The text must not be
    // empty.
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text[0])));
    if (length == 0) {
        return {static_cast<char32_t>(text[0]), 1};
    }
    const std::string_view bytes = text.substr(0, length);
    if (!Text::IsValidUtf8(bytes)) {
        // Skips a single byte, so that a valid character right after a broken one is not lost.
        return {kReplacement, 1};
    }
    return {Text::ToCodePoints(bytes).front(), length};
}

} // namespace

std::string Literal(std::string_view text) {
    // Both colour tags and the escape itself start with "<", so replacing that one character is
    // enough.
    return Text::Replace(text, "<", kLessThan);
}

std::string Strip(std::string_view markup) {
    std::u32string codes;
    for (const StyledCharacter& character : Parse(markup, true)) {
        codes.push_back(character.code);
    }
    return Text::FromCodePoints(codes);
}

std::vector<StyledCharacter> Parse(std::string_view text, bool readTags) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    std::vector<Color> openColors;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::string_view rest = text.substr(offset);
        if (const std::size_t tagLength = readTags ? ReadColorTag(rest, openColors) : 0; tagLength > 0) {
            offset += tagLength;
            continue;
        }
        const auto [code, length] = ReadCharacter(rest);
        // The offset counts the bytes of the original text, tags included, so it can differ from
        // the character's index.
        characters.push_back({code, static_cast<int>(offset), std::nullopt});
        if (!openColors.empty()) {
            characters.back().color = openColors.back();
        }
        // For `<lt>` the character read is already the "<", so only the step is longer.
        offset += readTags && rest.starts_with(kLessThan) ? kLessThan.size() : length;
    }
    return characters;
}

} // namespace Fenwyr::Engine::Markup
