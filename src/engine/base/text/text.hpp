#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Fenwyr::Engine {
struct Color;
}

/// UTF-8 text: formatting, case, cutting and parsing. Nothing here depends on the locale.
namespace Fenwyr::Engine::Text {

/// A value for a placeholder. It only views a text, so it must not outlive the call that it is passed to.
struct Argument {
    std::variant<std::string_view, std::int64_t, std::uint64_t, float, double> value;

    Argument(const char* text) : value(std::string_view(text)) {}
    Argument(std::string_view text) : value(text) {}
    Argument(const std::string& text) : value(std::string_view(text)) {}
    Argument(float number) : value(number) {}
    Argument(double number) : value(number) {}
    template <std::signed_integral Integer>
    Argument(Integer number) : value(static_cast<std::int64_t>(number)) {}
    template <std::unsigned_integral Integer>
    Argument(Integer number) : value(static_cast<std::uint64_t>(number)) {}
    /// Prints "True" or "False".
    template <std::same_as<bool> Bool>
        requires std::unsigned_integral<Bool>
    Argument(Bool flag) : value(std::string_view(flag ? "True" : "False")) {}
};

/// The marks with which digits are grouped and decimals set off. The defaults are the fixed form of files, messages and
/// logs; a screen may write numbers with the marks of its reader's language.
struct NumberMarks {
    std::string group = ",";
    std::string decimal = ".";
};

/// One value as text. Halves round away from zero, and a text ignores the format.
///
///     ""      1234.5  "1234.5"    (a float shows at most 7 digits)
///     "N2"    1234.5  "1,234.50"
///     "F1"    1234.5  "1234.5"
///     "D3"    7       "007"
///     "00.0"  7.25    "07.3"      ('#' is an optional digit, ',' asks for groups)
std::string ToString(Argument value, std::string_view format = {});
std::string ToString(Argument value, std::string_view format, const NumberMarks& marks);
/// The two formats that most screens use.
std::string N0(Argument value);
std::string N2(Argument value);
/// "RRGGBB", as markup wants it after its '#'.
std::string ToHex(const Color& color);
/// "MM/dd/yyyy HH:mm:ss" in the local time zone.
std::string LocalDateTime(std::int64_t unixSeconds);

/// `Format` for arguments gathered at run time.
std::string FormatList(std::string_view pattern, std::span<const Argument> arguments);
std::string FormatList(std::string_view pattern, std::span<const Argument> arguments, const NumberMarks& marks);

/// Fills numbered placeholders such as "{0}" and "{1:N2}"; "{{" and "}}" are braces. Surplus arguments are ignored,
/// and a placeholder that is malformed or has no argument stays as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::initializer_list<Argument> list{Argument(arguments)...};
    return FormatList(pattern, list);
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
bool Contains(std::string_view text, std::string_view part);

/// Without the white space (of any script) at both ends.
std::string Trim(std::string_view text);
/// Whether the text is empty or only white space.
bool IsBlank(std::string_view text);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitSkippingEmpty(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Every conversion is lossy: what is not well formed becomes U+FFFD.
bool IsValidUtf8(std::string_view bytes);
std::string ToValidUtf8(std::string_view bytes);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
/// The length in UTF-16 units, which is what the game's length limits count.
int Length(std::string_view text);
/// The start of the text that fits in so many UTF-16 units, never cut inside a character.
std::string Truncate(std::string_view text, int maxLength);

bool IsLetter(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);

/// Strict: white space around one optionally signed number that fits the type, and nothing else.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Also refuses infinities and not-a-number.
std::optional<float> ParseFloat(std::string_view text);
/// A number as `ToString` writes it with the default marks, groups and all ("-1,234.50"), as its digits in the same
/// format written with other marks; none for any other text.
std::optional<std::string> RemarkNumber(std::string_view text, const NumberMarks& marks);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);
/// The bare address of "name@host" or "Some Name <name@host>".
std::optional<std::string> ParseEmailAddress(std::string_view text);

} // namespace Fenwyr::Engine::Text
