#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/object.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace Fenwyr::Engine {

/// What an action can be given: nothing, or one value.
using ActionArgument = std::variant<std::monostate, bool, int, float, Vector2, std::string, Ref<Object>>;

/// A call wired in authored data: a named action of an object, perhaps with a constant argument.
struct Binding {
    Ref<Object> target;
    std::string action;
    ActionArgument constant;

    /// Calls the action with the constant or, without one, with `offered`. Gives the action's answer: true for an
    /// action that answers nothing, false when the target is gone.
    bool Call(const ActionArgument& offered = {}) const;
};

/// A value as an action's argument; nothing for a type that actions cannot take.
template <typename T>
ActionArgument ToActionArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, Vector2>) {
        return value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return std::string(value);
    } else {
        return {};
    }
}

} // namespace Fenwyr::Engine
