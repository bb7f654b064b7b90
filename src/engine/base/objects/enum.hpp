#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

/// Declares an enumeration whose names are known at run time: `FENWYR_ENUM(Side, std::uint8_t, Left, Right = 5);`.
/// A value is a number, `1 << n`, an earlier name, or several of these joined by `|`.
#define FENWYR_ENUM(Name, Underlying, ...) FENWYR_DECLARE_ENUM([[maybe_unused]], false, Name, Underlying, __VA_ARGS__)

/// The same inside a class.
#define FENWYR_MEMBER_ENUM(Name, Underlying, ...) FENWYR_DECLARE_ENUM(friend, false, Name, Underlying, __VA_ARGS__)

/// An enumeration of bits, with `|`, `&`, `~` and `HasFlag`. Authored data gives a name or a list of names.
#define FENWYR_FLAGS(Name, Underlying, ...) FENWYR_DECLARE_ENUM([[maybe_unused]], true, Name, Underlying, __VA_ARGS__)

#define FENWYR_DECLARE_ENUM(prefix, isFlags, Name, Underlying, ...)                                                    \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    prefix constexpr ::Fenwyr::Engine::EnumDeclaration DeclarationOf(Name) {                                           \
        return {#Name, #__VA_ARGS__, isFlags};                                                                         \
    }                                                                                                                  \
    static_assert(true)

namespace Fenwyr::Engine {

/// The source text of an enumeration, as the macros above record it.
struct EnumDeclaration {
    std::string_view name;
    std::string_view members;
    bool isFlags;
};

/// The names and values of one enumeration, in declared order.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    explicit EnumTable(const EnumDeclaration& declaration);

    std::string_view Name() const { return _declaration.name; }
    bool IsFlags() const { return _declaration.isFlags; }
    const std::vector<Member>& Members() const { return _members; }

    /// The first name with this value; empty when there is none.
    std::string_view NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

private:
    std::int64_t Evaluate(std::string_view expression) const;

    EnumDeclaration _declaration;
    std::vector<Member> _members;
    std::unordered_map<std::int64_t, std::string_view> _namesByValue;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DeclarationOf(value); };

template <typename E>
concept FlagsEnum = NamedEnum<E> && DeclarationOf(E{}).isFlags;

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(DeclarationOf(E{}));
    return table;
}

/// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<std::int64_t> value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

/// The number behind an enumeration value.
template <typename E>
constexpr std::underlying_type_t<E> ToNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <FlagsEnum E>
constexpr E operator|(E left, E right) {
    return static_cast<E>(ToNumber(left) | ToNumber(right));
}

template <FlagsEnum E>
constexpr E operator&(E left, E right) {
    return static_cast<E>(ToNumber(left) & ToNumber(right));
}

template <FlagsEnum E>
constexpr E operator~(E flags) {
    return static_cast<E>(~ToNumber(flags));
}

template <FlagsEnum E>
constexpr E& operator|=(E& left, E right) {
    return left = left | right;
}

template <FlagsEnum E>
constexpr E& operator&=(E& left, E right) {
    return left = left & right;
}

/// Whether every bit of `wanted` is set.
template <FlagsEnum E>
constexpr bool HasFlag(E flags, E wanted) {
    return (flags & wanted) == wanted;
}

} // namespace Fenwyr::Engine

namespace Fenwyr {
using Engine::HasFlag;
using Engine::operator|;
using Engine::operator&;
using Engine::operator~;
using Engine::operator|=;
using Engine::operator&=;
} // namespace Fenwyr
