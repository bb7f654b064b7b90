#include "engine/base/text/text.hpp"

#include <utf8proc.h>

#include <array>

namespace Fenwyr::Engine::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPairedCodePoint = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr char16_t kSurrogatePayload = 0x3FF;

/// Removes the first character from a text that is not empty; a malformed byte counts as one.
char32_t TakeCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : kReplacement;
}

void Append(std::string& text, char32_t codePoint) {
    const auto value = static_cast<utf8proc_int32_t>(codePoint);
    std::array<utf8proc_uint8_t, 4> bytes{};
    const utf8proc_ssize_t length = utf8proc_encode_char(
        utf8proc_codepoint_valid(value) ? value : static_cast<utf8proc_int32_t>(kReplacement), bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
}

std::string MapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) {
        Append(mapped, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(TakeCodePoint(text)))));
    }
    return mapped;
}

utf8proc_category_t CategoryOf(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

int UnitsOf(char32_t codePoint) {
    return codePoint < kFirstPairedCodePoint ? 1 : 2;
}

bool IsSurrogate(char16_t unit, char16_t half) {
    return (unit & ~kSurrogatePayload) == half;
}

} // namespace

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, utf8proc_toupper);
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return ToLower(left) == ToLower(right);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Trim(std::string_view text) {
    const char* first = nullptr;
    const char* last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (!IsWhiteSpace(TakeCodePoint(text))) {
            first = first ? first : start;
            last = text.data();
        }
    }
    return first ? std::string(first, last) : std::string();
}

bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        if (!IsWhiteSpace(TakeCodePoint(text))) {
            return false;
        }
    }
    return true;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (std::size_t found = text.find(from); !from.empty() && found != text.npos; found = text.find(from)) {
        replaced += text.substr(0, found);
        replaced += to;
        text.remove_prefix(found + from.size());
    }
    replaced += text;
    return replaced;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t found = text.find(separator); found != text.npos; found = text.find(separator)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitSkippingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, std::string());
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) {
            joined += separator;
        }
        joined += piece;
    }
    return joined;
}

bool IsValidUtf8(std::string_view bytes) {
    return ToValidUtf8(bytes) == bytes;
}

std::string ToValidUtf8(std::string_view bytes) {
    // Every text from a peer comes through here, and nearly all are plain ASCII.
    unsigned char allBits = 0;
    for (const char byte : bytes) {
        allBits |= static_cast<unsigned char>(byte);
    }
    if (allBits < 0x80) {
        return std::string(bytes);
    }
    return MapCodePoints(bytes, [](utf8proc_int32_t codePoint) { return codePoint; });
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        Append(text, codePoint);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (UnitsOf(codePoint) == 1) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += static_cast<char16_t>(kHighSurrogate + ((codePoint - kFirstPairedCodePoint) >> 10));
            units += static_cast<char16_t>(kLowSurrogate + (codePoint & kSurrogatePayload));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    while (!units.empty()) {
        if (units.size() >= 2 && IsSurrogate(units[0], kHighSurrogate) && IsSurrogate(units[1], kLowSurrogate)) {
            const int payload = (units[0] & kSurrogatePayload) << 10 | (units[1] & kSurrogatePayload);
            Append(text, kFirstPairedCodePoint + static_cast<char32_t>(payload));
            units.remove_prefix(2);
        } else {
            Append(text, units[0]);
            units.remove_prefix(1);
        }
    }
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        length += UnitsOf(TakeCodePoint(text));
    }
    return length;
}

std::string Truncate(std::string_view text, int maxLength) {
    std::string_view rest = text;
    std::size_t keptBytes = 0;
    int length = 0;
    while (!rest.empty()) {
        length += UnitsOf(TakeCodePoint(rest));
        if (length > maxLength) {
            break;
        }
        keptBytes = text.size() - rest.size();
    }
    return std::string(text.substr(0, keptBytes));
}

bool IsLetter(char32_t codePoint) {
    const utf8proc_category_t category = CategoryOf(codePoint);
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsWhiteSpace(char32_t codePoint) {
    constexpr char32_t kNextLine = 0x85;
    if (codePoint < 0x80) {
        return codePoint == U' ' || (codePoint >= U'\t' && codePoint <= U'\r');
    }
    const utf8proc_category_t category = CategoryOf(codePoint);
    const bool isSeparator = category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
    return isSeparator || (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == kNextLine;
}

} // namespace Fenwyr::Engine::Text
