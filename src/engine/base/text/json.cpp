/*
 * Holds a JSON value in one variant and answers typed questions about it. GetKind derives the kind
 * from the active alternative, and the readers probe that alternative, so a wrong kind gives an
 * empty optional, span or string, or a shared null. Set and Push turn a value of another kind into
 * a container and drop what it held. Numbers have three stored forms, and equality compares them
 * through AsInt64, AsUInt64 and AsDouble together.
 */
#include "engine/base/text/json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Fenwyr::Engine {
namespace {

// A static, so the reference that operator[] gives for a missing member outlives the call, and
// body["a"]["b"] can go on through an absent "a".
const Json& NullJson() {
    static const Json s_null;
    return s_null;
}

/// The double that prints as the float does, so that 0.1f is not written as 0.10000000149.
double WidenByDigits(float number) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    double wide = number;
    std::from_chars(digits.data(), end, wide);
    // Narrowing must give the same float back. NaN equals nothing, not even itself, so it takes
    // the plain conversion.
    return static_cast<float>(wide) == number ? wide : static_cast<double>(number);
}

// The upper bound is exclusive because a double can hold 2^63 but not 2^63 - 1. NaN fails the
// comparisons.
bool IsWholeWithin(double number, double lowest, double beyondHighest) {
    return number >= lowest && number < beyondHighest && std::trunc(number) == number;
}

// The readings complement each other: 2^53 and 2^53 + 1 give the same double but differ as
// integers, while 0.5 and 0.25 give no integer and differ as doubles. 3 and 3.0 agree in all
// three.
bool AreEqualNumbers(const Json& left, const Json& right) {
    return left.AsInt64() == right.AsInt64() && left.AsUInt64() == right.AsUInt64() &&
           left.AsDouble() == right.AsDouble();
}

// Keys are unique within an object, so with equal sizes one direction is enough. The linear
// lookups make this quadratic in the number of members.
bool AreEqualObjects(const Json& left, const Json& right) {
    return left.Size() == right.Size() && std::ranges::all_of(left.Members(), [&](const JsonMember& member) {
               const Json* counterpart = right.Find(member.key);
               return counterpart && *counterpart == member.value;
           });
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(std::int64_t number) : _value(number) {}
Json::Json(float number) : _value(WidenByDigits(number)) {}
Json::Json(double number) : _value(number) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// AsInt64 does not look at the unsigned form, so a number that fits the signed one must move
// there: 5 ends up signed, 2^63 stays unsigned.
Json::Json(std::uint64_t number) : _value(number) {
    if (std::in_range<std::int64_t>(number)) {
        _value = static_cast<std::int64_t>(number);
    }
}

Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

// Sets the variant directly: Json(flag) would pick the integral template, which calls this
// function again.
Json Json::FromBool(bool flag) {
    Json json;
    json._value = flag;
    return json;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json json;
    json._value.emplace<std::vector<Json>>(items);
    return json;
}

Json Json::Object() {
    Json json;
    json._value.emplace<std::vector<JsonMember>>();
    return json;
}

// Going through Set merges repeated keys: a=1, b=2, a=3 gives a=3, b=2, in that order.
Json Json::Object(std::initializer_list<JsonMember> members) {
    Json json = Object();
    for (const JsonMember& member : members) {
        json.Set(member.key, member.value);
    }
    return json;
}

Json::Kind Json::GetKind() const {
    // Indexed by the variant's alternative, so it must follow the order in which `_value` lists
    // its types. The three number forms share one kind.
    static constexpr std::array kKinds{Kind::Null,   Kind::Bool,   Kind::Number, Kind::Number,
                                       Kind::Number, Kind::String, Kind::Array,  Kind::Object};
    return kKinds[_value.index()];
}

std::string_view Json::KindName() const {
    static constexpr std::array kNames{"null", "a boolean", "a number", "a text", "a list", "an object"};
    return kNames[static_cast<std::size_t>(GetKind())];
}

std::optional<bool> Json::AsBool() const {
    const bool* flag = std::get_if<bool>(&_value);
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<int> Json::AsInt() const {
    const std::optional<std::int64_t> number = AsInt64();
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<std::int64_t> Json::AsInt64() const {
    if (const auto* number = std::get_if<std::int64_t>(&_value)) {
        return *number;
    }
    const double* real = std::get_if<double>(&_value);
    // 3.0 gives 3, while 3.5 and 1e19 give nothing.
    if (real && IsWholeWithin(*real, -0x1p63, 0x1p63)) {
        return static_cast<std::int64_t>(*real);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> Json::AsUInt64() const {
    if (const auto* number = std::get_if<std::uint64_t>(&_value)) {
        return *number;
    }
    const std::optional<std::int64_t> number = AsInt64();
    return number && *number >= 0 ? std::optional(static_cast<std::uint64_t>(*number)) : std::nullopt;
}

std::optional<float> Json::AsFloat() const {
    // From here on a double rounds to an infinite float.
    constexpr double kBeyondFloat = 0x1.ffffffp127;
    const std::optional<double> number = AsDouble();
    // The range is tested before narrowing, since 1e39 would turn into infinity.
    return number && std::abs(*number) < kBeyondFloat ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

// Integers beyond 2^53 may be rounded here; AsInt64 and AsUInt64 keep them exact.
std::optional<double> Json::AsDouble() const {
    if (const auto* number = std::get_if<std::int64_t>(&_value)) {
        return static_cast<double>(*number);
    }
    if (const auto* number = std::get_if<std::uint64_t>(&_value)) {
        return static_cast<double>(*number);
    }
    const double* real = std::get_if<double>(&_value);
    return real && std::isfinite(*real) ? std::optional(*real) : std::nullopt;
}

const std::string& Json::String() const {
    static const std::string s_empty;
    const auto* text = std::get_if<std::string>(&_value);
    return text ? *text : s_empty;
}

// At most one of the two spans has elements, so the sum is the size of whichever container this
// is, and 0 for other kinds.
std::size_t Json::Size() const {
    return Items().size() + Members().size();
}

std::span<const Json> Json::Items() const {
    const auto* items = std::get_if<std::vector<Json>>(&_value);
    return items ? *items : std::span<const Json>();
}

std::span<const JsonMember> Json::Members() const {
    const auto* members = std::get_if<std::vector<JsonMember>>(&_value);
    return members ? *members : std::span<const JsonMember>();
}

// The pointer leads into the member vector, so adding or removing members can invalidate it.
const Json* Json::Find(std::string_view key) const {
    for (const JsonMember& member : Members()) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

// Without as_const the call would pick this overload again and never end.
Json* Json::Find(std::string_view key) {
    // One search for both; this object is not const, so neither is what it holds.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : NullJson();
}

const Json& Json::operator[](std::size_t index) const {
    const std::span<const Json> items = Items();
    return index < items.size() ? items[index] : NullJson();
}

Json& Json::Set(std::string_view key, Json value) {
    if (Json* existing = Find(key)) {
        return *existing = std::move(value);
    }
    // Copies the key before anything is replaced, because it may view this value's own text, as in
    // json.Set(json.String(), 1).
    JsonMember member{std::string(key), std::move(value)};
    if (!IsObject()) {
        *this = Object();
    }
    return std::get<std::vector<JsonMember>>(_value).emplace_back(std::move(member)).value;
}

bool Json::Remove(std::string_view key) {
    auto* members = std::get_if<std::vector<JsonMember>>(&_value);
    if (!members) {
        return false;
    }
    const auto member = std::ranges::find(*members, key, &JsonMember::key);
    if (member == members->end()) {
        return false;
    }
    // Later members move up by one, which keeps their order but leaves pointers to them stale.
    members->erase(member);
    return true;
}

// The item arrives by value, so list.Push(list[0]) has its copy before the vector grows and moves
// its elements.
Json& Json::Push(Json value) {
    if (!IsArray()) {
        *this = Array();
    }
    return std::get<std::vector<Json>>(_value).emplace_back(std::move(value));
}

// An integer and a real share Kind::Number, so 3 and 3.0 get past the kind check. Arrays and
// objects recurse through this operator for their elements.
bool Json::operator==(const Json& other) const {
    if (GetKind() != other.GetKind()) {
        return false;
    }
    switch (GetKind()) {
    case Kind::Bool:
        return AsBool() == other.AsBool();
    case Kind::Number:
        return AreEqualNumbers(*this, other);
    case Kind::String:
        return String() == other.String();
    case Kind::Array:
        return std::ranges::equal(Items(), other.Items());
    case Kind::Object:
        return AreEqualObjects(*this, other);
    case Kind::Null:
        break;
    }
    return true;
}

} // namespace Fenwyr::Engine
