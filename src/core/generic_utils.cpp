/*
 * Implements shared helpers for key hashes, sums, random draws, UTC instants, readable ages and
 * sizes, address joining and containment tests. Seeded draws use a generator that the caller
 * passes or that is built from the seed, while unseeded ones go through Engine::Random. An age is
 * first split into months, days and seconds, then worded by the second GetPrettyDate from a table
 * of texts. Both size functions let SizeUnit choose the unit before they format a number.
 */
#include "core/generic_utils.hpp"

#include "engine/base/digests.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Fenwyr::GenericUtils {
namespace {

constexpr int kOverflowedSum = 2000000000;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// Months are counted as a flat 30 days, so an age of 360 days already makes 12 months.
constexpr int kDaysInMonth = 30;
constexpr int kDaysInWeek = 7;

constexpr PrettyDateTexts kPastTexts{"a few seconds ago", "1 Minute ago",  "1 Hour ago",   "Yesterday",
                                     "{0} Minutes ago",   "{0} Hours ago", "{0} Days ago", "{0} Weeks ago",
                                     "{0} Months ago",    "Unknown"};
constexpr PrettyDateTexts kFutureTexts{"a few seconds", "1 Minute", "1 Hour",    "Tomorrow",   "{0} Minutes",
                                       "{0} Hours",     "{0} Days", "{0} Weeks", "{0} Months", "Unknown"};

constexpr std::array SIZE_SUFFIXES{"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

// Expects a value of zero or more: 120 seconds make 2 minutes, 121 make 3.
int DivideRoundingUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

/// The unit in which a size shows fewer than four whole digits.
class SizeUnit {
public:
    SizeUnit(double bytes, int decimalPlaces) : _format("n" + std::to_string(decimalPlaces)) {
        if (decimalPlaces < 0) {
            throw std::out_of_range("decimalPlaces");
        }
        // The smallest number that would be shown as 1000 at this precision. With one decimal it
        // is 999.95, so 1000 bytes move on to the next unit and appear as 1.0 KB, although a unit
        // holds 1024 of the one before.
        const double roundsToThousand = 1000.0 - 0.5 * std::pow(10.0, -decimalPlaces);
        while (bytes / _bytesInUnit >= roundsToThousand) {
            _bytesInUnit *= 1024.0;
            ++_magnitude;
        }
    }

    std::string Number(double bytes) const { return Shown::Number(bytes / _bytesInUnit, _format); }
    const char* Suffix() const { return SIZE_SUFFIXES[_magnitude]; }

private:
    std::string _format;
    double _bytesInUnit = 1.0;
    std::size_t _magnitude = 0;
};

} // namespace

// Hashes the UTF-16 units of the id in two interleaved lanes, even positions in one and odd in the
// other, then mixes them. The unsigned arithmetic wraps by design. For "a" the first lane becomes
// 177573 ^ 97 = 177604, and the second keeps its start value.
int GenerateHashId(std::string_view id) {
    if (id.empty()) {
        return 0;
    }
    std::array<std::uint32_t, 2> hashes{5381, 5381};
    std::size_t position = 0;
    for (const char16_t unit : Engine::Text::ToUtf16(id)) {
        // A zero unit ends the key, so text after it does not affect the id.
        if (unit == 0) {
            break;
        }
        std::uint32_t& hash = hashes[position++ % 2];
        hash = (hash * 33) ^ unit;
    }
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941U);
}

std::string GetUniqueId() {
    return Engine::Digests::UniqueId();
}

std::string GetMD5(std::string_view text) {
    return Engine::Digests::Md5Hex(text);
}

int Increase(int a, int b) {
    // Adding in 64 bits cannot overflow, so the range test sees the true sum: 2147483647 + 1 gives
    // 2000000000.
    const std::int64_t sum = std::int64_t{a} + b;
    if (std::in_range<int>(sum)) {
        return static_cast<int>(sum);
    }
    return sum < 0 ? -kOverflowedSum : kOverflowedSum;
}

int RandomInt(Engine::SeededRandom& random, int min, int max) {
    return random.Next(min, max);
}

int RandomInt(int seed, int min, int max) {
    return Engine::SeededRandom(seed).Next(min, max);
}

int RandomInt(int min, int max) {
    if (min > max) {
        throw std::invalid_argument("The lower end of a draw lies above its upper end");
    }
    return Engine::Random::Range(min, max);
}

float RandomFloat(Engine::SeededRandom& random, float min, float max) {
    return min + (max - min) * static_cast<float>(random.NextDouble());
}

float RandomFloat(int seed, float min, float max) {
    Engine::SeededRandom random(seed);
    return RandomFloat(random, min, max);
}

float RandomFloat(float min, float max) {
    return Engine::Random::Range(min, max);
}

int GetNegativePositive() {
    return Engine::Random::Value() > 0.5f ? 1 : -1;
}

Instant GetStartDateTime() {
    // A default instant is the epoch, midnight UTC on 1 January 1970.
    return {};
}

Instant GetDateTimeByMilliseconds(std::int64_t milliseconds) {
    return Instant(std::chrono::milliseconds(milliseconds));
}

Instant GetDateTimeBySeconds(std::int64_t seconds) {
    // Instants count milliseconds in 64 bits. Clamping first keeps the multiplication by 1000 from
    // overflowing.
    constexpr std::int64_t kLimit = INT64_MAX / 1000;
    return Instant(std::chrono::seconds(std::clamp(seconds, -kLimit, kLimit)));
}

Instant StartOfWeek(Instant dateTime, DayOfWeek startOfWeek) {
    const auto midnight = std::chrono::floor<std::chrono::days>(dateTime);
    // Subtracting weekdays gives 0 to 6 days, never a negative count. With weeks starting on
    // Monday, a Wednesday goes back 2 days and a Sunday 6.
    return midnight - (std::chrono::weekday(midnight) - std::chrono::weekday(static_cast<unsigned>(startOfWeek)));
}

std::string GetPrettyDate(std::chrono::seconds dateTimeDiff, bool future) {
    // Days come from the full count, not from the saturated seconds, so long ages stay right: once
    // the seconds saturate, the day count is well above 0 and the seconds are no longer consulted.
    const int days = Math::SaturateToInt(dateTimeDiff.count() / kDay);
    const int seconds = Math::SaturateToInt(dateTimeDiff.count());
    return GetPrettyDate(days / kDaysInMonth, days, seconds, future ? kFutureTexts : kPastTexts);
}

std::string GetPrettyDate(int monthDiff, int dayDiff, int secDiff, const PrettyDateTexts& texts) {
    using Engine::Text::Format;
    if (dayDiff < 0) {
        return std::string(texts.textUnknow);
    }
    // Below two minutes or two hours the fixed singular texts apply; beyond that the count is
    // rounded up, so 7201 seconds read as 3 hours.
    if (dayDiff == 0 && secDiff < kDay) {
        if (secDiff < 2 * kMinute) {
            return std::string(secDiff < kMinute ? texts.textNow : texts.textAMinute);
        }
        if (secDiff < kHour) {
            return Format(texts.formatMinutes, DivideRoundingUp(secDiff, kMinute));
        }
        if (secDiff < 2 * kHour) {
            return std::string(texts.textAHour);
        }
        return Format(texts.formatHours, DivideRoundingUp(secDiff, kHour));
    }
    if (dayDiff == 1) {
        return std::string(texts.textADay);
    }
    if (dayDiff < kDaysInWeek) {
        return Format(texts.formatDays, dayDiff);
    }
    if (dayDiff < kDaysInMonth) {
        // Rounded up as well: 7 days are 1 week, 8 days are 2.
        return Format(texts.formatWeeks, DivideRoundingUp(dayDiff, kDaysInWeek));
    }
    return monthDiff > 11 ? std::string(texts.textUnknow) : Format(texts.formatMonths, monthDiff);
}

std::string SizeSuffix(std::int64_t value, int decimalPlaces) {
    // Converted before taking the absolute value, because the lowest 64-bit integer has no
    // positive counterpart.
    const double bytes = std::abs(static_cast<double>(value));
    const SizeUnit unit(bytes, decimalPlaces);
    return (value < 0 ? "-" : "") + unit.Number(bytes) + " " + unit.Suffix();
}

std::string MinMaxSizeSuffix(std::int64_t min, std::int64_t max, int decimalPlaces) {
    const double total = std::abs(static_cast<double>(max));
    // A max of zero shows zero progress, whatever min holds.
    const double done = max == 0 ? 0.0 : static_cast<double>(min);
    const SizeUnit unit(total, decimalPlaces);
    return (max < 0 ? "-" : "") + unit.Number(done) + "/" + unit.Number(total) + " " + unit.Suffix();
}

std::string Append(std::string_view address, std::initializer_list<std::string_view> paths) {
    std::string joined(address);
    for (std::string_view path : paths) {
        // When nothing but slashes is found, npos + 1 wraps to 0 and the whole text is erased.
        joined.erase(joined.find_last_not_of('/') + 1);
        // The minimum guards a piece that is empty or all slashes, where npos would exceed its
        // length. Such a piece still adds one slash.
        path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
        joined.append("/").append(path);
    }
    return joined;
}

bool ContainsRect(const Rect& rect1, const Rect& rect2, float rect2Scale) {
    const Vector2 half = rect2.Size() * (0.5f * rect2Scale);
    // Both rectangles have sides along the axes, so two opposite corners stand for all four.
    return rect1.Contains(rect2.Center() - half) && rect1.Contains(rect2.Center() + half);
}

bool IsPointInBox(const Vector3& center, const Vector3& half, const Vector3& dirX, const Vector3& dirY,
                  const Vector3& dirZ, const Vector3& point) {
    const Vector3 offset = point - center;
    // The dot products are lengths along the axes only if the directions have unit length. Points
    // on a face count as inside.
    return std::abs(Math::Dot(offset, dirX)) <= half.x && std::abs(Math::Dot(offset, dirY)) <= half.y &&
           std::abs(Math::Dot(offset, dirZ)) <= half.z;
}

} // namespace Fenwyr::GenericUtils
