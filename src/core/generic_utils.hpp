#pragma once

#include "core/text/shown.hpp"
#include "engine/base/math/geometry.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/text/text.hpp"

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Fenwyr {

/// The values are those of `Engine::DateTime::weekday`.
FENWYR_ENUM(DayOfWeek, int, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// The words of a relative time; each format has the number as "{0}".
struct PrettyDateTexts {
    std::string_view textNow;
    std::string_view textAMinute;
    std::string_view textAHour;
    std::string_view textADay;
    std::string_view formatMinutes;
    std::string_view formatHours;
    std::string_view formatDays;
    std::string_view formatWeeks;
    std::string_view formatMonths;
    std::string_view textUnknow;
};

/// Small helpers that everything uses. Those that need a scene are in "core/scene_utils.hpp".
namespace GenericUtils {

/// The id by which a key is registered, sent and stored; 0 for the empty key. It must never change.
int GenerateHashId(std::string_view id);
/// 32 lowercase hexadecimal digits.
std::string GetUniqueId();
std::string GetMD5(std::string_view text);
/// The sum, or 2000000000 with the sum's sign when it does not fit.
int Increase(int a, int b);

// Draws lie in [min, max). The same seed gives the same draw on every peer. For integers, `min` above `max` throws.
int RandomInt(Engine::SeededRandom& random, int min, int max);
int RandomInt(int seed, int min, int max);
int RandomInt(int min, int max);
float RandomFloat(Engine::SeededRandom& random, float min, float max);
float RandomFloat(int seed, float min, float max);
float RandomFloat(float min, float max);
/// 1 or -1.
int GetNegativePositive();

template <typename List>
void Shuffle(List& list, Engine::SeededRandom& random) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count - 1; ++index) {
        std::swap(list[index], list[random.Next(index, count)]);
    }
}

template <typename List>
void Shuffle(List& list) {
    Engine::Random::Shuffle(list);
}

/// A moment in UTC.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
Instant GetStartDateTime();
Instant GetDateTimeByMilliseconds(std::int64_t milliseconds);
Instant GetDateTimeBySeconds(std::int64_t seconds);
/// Midnight of the latest `startOfWeek` that is not after `dateTime`.
Instant StartOfWeek(Instant dateTime, DayOfWeek startOfWeek);
/// "5 Minutes ago" or, for the future, "5 Minutes".
std::string GetPrettyDate(std::chrono::seconds dateTimeDiff, bool future = false);
std::string GetPrettyDate(int monthDiff, int dayDiff, int secDiff, const PrettyDateTexts& texts);

/// "1.5 KB", in the marks of the current language. Negative `decimalPlaces` throw `std::out_of_range`.
std::string SizeSuffix(std::int64_t value, int decimalPlaces = 1);
/// "0.5/1.5 KB", in the unit of `max`.
std::string MinMaxSizeSuffix(std::int64_t min, std::int64_t max, int decimalPlaces = 1);

/// The formatted number as the player reads it, with "+" in front unless it is negative.
template <typename Number>
std::string ToBonusString(Number value, std::string_view format = "N0") {
    return (value >= 0 ? "+" : "") + Shown::Number(value, format);
}

/// Joins path pieces to a web address with one slash each.
std::string Append(std::string_view address, std::initializer_list<std::string_view> paths);

/// Whether `rect1` holds all corners of `rect2` once that is scaled about its centre.
bool ContainsRect(const Rect& rect1, const Rect& rect2, float rect2Scale = 1.0f);
/// The box has the given half size along its three axes.
bool IsPointInBox(const Vector3& center, const Vector3& half, const Vector3& dirX, const Vector3& dirY,
                  const Vector3& dirZ, const Vector3& point);

inline Color SetAlpha(const Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

inline Vector3 GetXZ(const Vector3& value) {
    return {value.x, 0.0f, value.z};
}

inline Vector3 GetXY(const Vector3& value) {
    return {value.x, value.y, 0.0f};
}

} // namespace GenericUtils
} // namespace Fenwyr
