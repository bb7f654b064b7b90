#pragma once

#include "engine/base/result.hpp"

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

struct JsonMember;

/// A JSON value. Objects keep their keys in order and 64-bit integers are exact.
/// Reading never throws: a missing member is null, and a value of the wrong kind reads as nothing.
///
///     const Json body = Json::Object({{"id", id}, {"tags", Json::Array({"a", "b"})}});
///     const int gold = answer["wallet"]["gold"].AsInt().value_or(0);
class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
    enum class Layout : std::uint8_t { Compact, Indented };
    enum class DuplicateKeys : std::uint8_t { LastWins, Refuse };

    /// Text that nests deeper than this is refused.
    static constexpr int kMaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(std::int64_t number);
    Json(std::uint64_t number);
    /// Prints with the fewest digits that read back as the same float.
    Json(float number);
    Json(double number);
    template <std::integral Integer>
    Json(Integer value)
        : Json(std::same_as<Integer, bool> ? FromBool(value != 0) : Json(static_cast<std::int64_t>(value))) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    /// Takes its argument by value, so a value can be assigned one of its own parts.
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<JsonMember> members);

    /// A failure reads "line 3, column 14: ...". A byte-order mark is skipped.
    static Result<Json> Parse(std::string_view text, DuplicateKeys duplicateKeys = DuplicateKeys::LastWins);
    /// Always valid JSON: malformed UTF-8 becomes U+FFFD and a non-finite number null.
    std::string Dump(Layout layout = Layout::Compact) const;

    Kind GetKind() const;
    /// For messages: "null", "a boolean", "a number", "a text", "a list" or "an object".
    std::string_view KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    std::optional<bool> AsBool() const;
    /// A whole number that fits the type, also when it is written as 3.0.
    std::optional<int> AsInt() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<std::uint64_t> AsUInt64() const;
    /// Any number that is finite in the type.
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    /// The text; empty for any other kind.
    const std::string& String() const;

    /// The number of items or members.
    std::size_t Size() const;
    /// Empty unless this is an array.
    std::span<const Json> Items() const;
    /// Empty unless this is an object.
    std::span<const JsonMember> Members() const;

    /// An object's member, or null when there is none. The search is linear.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// A member or an item; the null value when there is none.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Replaces a member in its place or adds it last, and gives it. A value of another kind becomes an object first.
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);
    /// Appends an item and gives it. A value of another kind becomes an array first.
    Json& Push(Json value);

    /// Numbers compare by value, and the order of an object's members does not matter.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;
    friend class JsonPrinter;

    static Json FromBool(bool flag);

    /// The unsigned form holds only what the signed one cannot.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, std::vector<Json>,
                 std::vector<JsonMember>>
        _value;
};

/// One named value of a JSON object.
struct JsonMember {
    std::string key;
    Json value;
};

} // namespace Fenwyr::Engine
