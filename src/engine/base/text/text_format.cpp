#include "engine/base/math/math.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Fenwyr::Engine::Text {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 20;
constexpr int kDefaultDecimals = 2;
constexpr int kMaxPrecision = 99;
constexpr int kSmallestPlainExponent = -4;

/// A number as decimal digits, so that rounding works on what a reader would see and not on the binary value.
struct Decimal {
    bool isNegative = false;
    /// Without leading or trailing zeros; empty for zero.
    std::string digits;
    /// How many digits lie before the point; it may be negative or exceed the digits.
    int point = 0;
    /// The significant digits of the type that the number came from.
    int precision = kIntegerDigits;

    char DigitAt(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    void DropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) {
            isNegative = false;
            point = 0;
        }
    }

    void RoundToDecimals(int decimals) {
        const int kept = point + decimals;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(static_cast<std::size_t>(std::clamp(kept, 0, static_cast<int>(digits.size()))));
        if (roundsUp) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        DropTrailingZeros();
    }
};

/// How a number is written without an exponent.
struct FixedLayout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

template <std::integral Integer>
Decimal ToDecimal(Integer number) {
    const std::string text = std::to_string(number);
    Decimal decimal;
    decimal.isNegative = text.starts_with('-');
    decimal.digits = text.substr(decimal.isNegative ? 1 : 0);
    decimal.point = static_cast<int>(decimal.digits.size());
    decimal.DropTrailingZeros();
    return decimal;
}

Decimal ToDecimal(double number, int precision) {
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(number),
                              std::chars_format::scientific, precision - 1)
                    .ptr;
    const std::string_view text(buffer.data(), end);
    const std::size_t exponent = text.find('e');
    Decimal decimal;
    decimal.isNegative = number < 0;
    decimal.digits = Replace(text.substr(0, exponent), ".", "");
    decimal.point = ParseInt(text.substr(exponent + 1)).value_or(0) + 1;
    decimal.precision = precision;
    decimal.DropTrailingZeros();
    return decimal;
}

std::string PrintFixed(Decimal number, const FixedLayout& layout, const NumberMarks& marks) {
    number.RoundToDecimals(layout.maxDecimals);
    std::string text = number.isNegative ? "-" : "";
    for (int left = std::max(number.point, layout.minWholeDigits); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        if (layout.isGrouped && left > 1 && left % 3 == 1) {
            text += marks.group;
        }
    }
    const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, layout.minDecimals);
    if (decimals > 0) {
        text += marks.decimal;
    }
    for (int place = 0; place < decimals; ++place) {
        text += number.DigitAt(number.point + place);
    }
    return text;
}

std::string PrintGeneral(Decimal number, const NumberMarks& marks) {
    constexpr FixedLayout kAllDigits{.maxDecimals = kMaxPrecision};
    const int exponent = number.point - 1;
    if (exponent >= kSmallestPlainExponent && exponent < number.precision) {
        return PrintFixed(number, kAllDigits, marks);
    }
    number.point = 1;
    return PrintFixed(number, kAllDigits, marks) + (exponent < 0 ? "E-" : "E+") + ToString(std::abs(exponent), "D2");
}

/// Reads digits alone, with no sign or space.
std::optional<int> ParseCount(std::string_view text) {
    return text.find_first_not_of("0123456789") == text.npos ? ParseInt(text) : std::nullopt;
}

std::optional<FixedLayout> ParseLetterFormat(std::string_view format) {
    const bool hasPrecision = format.size() > 1;
    const std::optional<int> precision = hasPrecision ? ParseCount(format.substr(1)) : kDefaultDecimals;
    if (!precision || *precision > kMaxPrecision) {
        return std::nullopt;
    }
    switch (format.front()) {
    case 'N':
    case 'n':
        return FixedLayout{.minDecimals = *precision, .maxDecimals = *precision, .isGrouped = true};
    case 'F':
    case 'f':
        return FixedLayout{.minDecimals = *precision, .maxDecimals = *precision};
    case 'D':
    case 'd':
        return FixedLayout{.minWholeDigits = hasPrecision ? std::max(*precision, 1) : 1};
    default:
        return std::nullopt;
    }
}

std::optional<FixedLayout> ParseZeroPattern(std::string_view format) {
    if (format.size() > kMaxPrecision || format.find_first_not_of("0#,.") != format.npos) {
        return std::nullopt;
    }
    const std::string_view whole = format.substr(0, format.find('.'));
    const std::string_view fraction = format.substr(whole.size());
    const auto count = [](std::string_view part, char mark) {
        return static_cast<int>(std::ranges::count(part, mark));
    };
    return FixedLayout{.minWholeDigits = count(whole, '0'),
                       .minDecimals = count(fraction, '0'),
                       .maxDecimals = count(fraction, '0') + count(fraction, '#'),
                       .isGrouped = count(whole, ',') > 0};
}

std::string Print(const Decimal& number, std::string_view format, const NumberMarks& marks) {
    if (format.empty()) {
        return PrintGeneral(number, marks);
    }
    std::optional<FixedLayout> layout = ParseLetterFormat(format);
    if (!layout) {
        layout = ParseZeroPattern(format);
    }
    return layout ? PrintFixed(number, *layout, marks) : PrintGeneral(number, marks);
}

std::string PrintReal(double number, int precision, std::string_view format, const NumberMarks& marks) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-Infinity" : "Infinity";
    }
    return Print(ToDecimal(number, precision), format, marks);
}

struct ValuePrinter {
    std::string_view format;
    const NumberMarks& marks;

    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(std::int64_t number) const { return Print(ToDecimal(number), format, marks); }
    std::string operator()(std::uint64_t number) const { return Print(ToDecimal(number), format, marks); }
    std::string operator()(float number) const {
        return PrintReal(static_cast<double>(number), kFloatDigits, format, marks);
    }
    std::string operator()(double number) const { return PrintReal(number, kDoubleDigits, format, marks); }
};

/// Moves the placeholder that `pattern` starts with to `text`, filled in. Does nothing when it cannot be filled.
bool TakePlaceholder(std::string_view& pattern, std::span<const Argument> arguments, const NumberMarks& marks,
                     std::string& text) {
    const std::size_t close = pattern.find_first_of("{}", 1);
    if (close == pattern.npos || pattern[close] != '}') {
        return false;
    }
    const std::string_view inside = pattern.substr(1, close - 1);
    const std::size_t colon = inside.find(':');
    const std::optional<int> index = ParseCount(inside.substr(0, colon));
    if (!index || *index >= std::ssize(arguments)) {
        return false;
    }
    text += ToString(arguments[static_cast<std::size_t>(*index)], colon == inside.npos ? "" : inside.substr(colon + 1),
                     marks);
    pattern.remove_prefix(close + 1);
    return true;
}

} // namespace

std::string ToString(Argument value, std::string_view format) {
    return ToString(value, format, NumberMarks{});
}

std::string ToString(Argument value, std::string_view format, const NumberMarks& marks) {
    return std::visit(ValuePrinter{.format = format, .marks = marks}, value.value);
}

std::optional<std::string> RemarkNumber(std::string_view text, const NumberMarks& marks) {
    const auto isDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == part.npos;
    };
    std::string remarked = text.starts_with('-') ? "-" : "";
    text.remove_prefix(remarked.size());
    const std::size_t point = text.find('.');
    const std::vector<std::string> groups = Split(text.substr(0, point), ',');
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const std::size_t length = groups[index].size();
        const bool fits = groups.size() == 1 || (index == 0 ? length <= 3 : length == 3);
        if (!isDigits(groups[index]) || !fits) {
            return std::nullopt;
        }
        remarked += (index == 0 ? "" : marks.group) + groups[index];
    }
    if (point != text.npos) {
        const std::string_view fraction = text.substr(point + 1);
        if (!isDigits(fraction)) {
            return std::nullopt;
        }
        remarked += marks.decimal;
        remarked += fraction;
    }
    return remarked;
}

std::string N0(Argument value) {
    return ToString(value, "N0");
}

std::string N2(Argument value) {
    return ToString(value, "N2");
}

std::string ToHex(const Color& color) {
    const auto byteOf = [](float channel) { return std::clamp(Math::RoundToInt(channel * 255.0f), 0, 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byteOf(color.r), byteOf(color.g), byteOf(color.b));
}

std::string LocalDateTime(std::int64_t unixSeconds) {
    const DateTime local = Clock::ToLocal(unixSeconds);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.month, local.day, local.year, local.hour,
                       local.minute, local.second);
}

std::string FormatList(std::string_view pattern, std::span<const Argument> arguments) {
    return FormatList(pattern, arguments, NumberMarks{});
}

std::string FormatList(std::string_view pattern, std::span<const Argument> arguments, const NumberMarks& marks) {
    std::string text;
    text.reserve(pattern.size());
    while (!pattern.empty()) {
        const bool isEscapedBrace = pattern.starts_with("{{") || pattern.starts_with("}}");
        if (!isEscapedBrace && pattern.front() == '{' && TakePlaceholder(pattern, arguments, marks, text)) {
            continue;
        }
        text += pattern.front();
        pattern.remove_prefix(isEscapedBrace ? 2 : 1);
    }
    return text;
}

} // namespace Fenwyr::Engine::Text
