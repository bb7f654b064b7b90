#pragma once

#include "engine/base/objects/object.hpp"

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// Named hooks, by which add-ons join in at fixed points of classes that know nothing of them.
///
///     DevExtUtils::AddInstanceMethod<BaseGameNetworkManager>("OnPeerConnected",
///         [](BaseGameNetworkManager& manager, std::int64_t connectionId) { ... });
///     DevExtUtils::InvokeInstanceDevExtMethods(*this, "OnPeerConnected", connectionId);
///
/// Methods run in the order in which they were added, which an `Install...` function does at start-up. A method's
/// parameters must have exactly the types of the arguments; it may change one through a plain reference. A method that
/// throws or does not fit is logged and ends that one raise.
namespace Fenwyr::DevExtUtils {

namespace Detail {

struct Argument {
    const std::type_info* type;
    const void* address;
    bool isConst;
};

using Arguments = std::span<const Argument>;
using Method = std::function<void(Engine::Object* self, Arguments arguments)>;

void AddInstanceMethod(std::string_view name, bool (*appliesTo)(Engine::Object&), Method method);
void AddStaticMethod(std::string_view classType, std::string_view name, Method method);
void InvokeInstance(Engine::Object& object, std::string_view name, Arguments arguments);
void InvokeStatic(std::string_view classType, std::string_view name, Arguments arguments);
/// Throws unless the arguments can be passed as these parameters.
void CheckFit(Arguments arguments, Arguments parameters);

template <typename... Args>
std::array<Argument, sizeof...(Args)> Pack(Args&... arguments) {
    return {Argument{&typeid(Args), &arguments, std::is_const_v<Args>}...};
}

template <typename Parameter>
constexpr bool kOnlyReads = !std::is_reference_v<Parameter> || std::is_const_v<std::remove_reference_t<Parameter>>;

template <typename... Parameters, typename Function>
void Apply(const Function& function, Arguments arguments) {
    CheckFit(arguments, std::array<Argument, sizeof...(Parameters)>{
                            Argument{&typeid(Parameters), nullptr, kOnlyReads<Parameters>}...});
    // CheckFit has refused a const argument for any parameter that writes to it.
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        function(*static_cast<std::remove_cvref_t<Parameters>*>(const_cast<void*>(arguments[Index].address))...);
    }(std::index_sequence_for<Parameters...>{});
}

template <typename T, typename... Parameters>
Method WrapInstance(std::function<void(T&, Parameters...)> method) {
    return [method](Engine::Object* self, Arguments arguments) {
        Apply<Parameters...>([&](auto&... values) { method(dynamic_cast<T&>(*self), values...); }, arguments);
    };
}

template <typename... Parameters>
Method WrapStatic(std::function<void(Parameters...)> method) {
    return [method](Engine::Object*, Arguments arguments) { Apply<Parameters...>(method, arguments); };
}

} // namespace Detail

/// Adds a function `void(T&, ...)` that runs on every `T`, or class derived from it, that raises the hook.
template <typename T, typename Function>
void AddInstanceMethod(std::string_view baseMethodName, Function method) {
    const auto appliesTo = [](Engine::Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    Detail::AddInstanceMethod(baseMethodName, appliesTo, Detail::WrapInstance<T>(std::function(std::move(method))));
}

/// The same for a member function.
template <typename T, typename... Parameters>
void AddInstanceMethod(std::string_view baseMethodName, void (T::*method)(Parameters...)) {
    AddInstanceMethod<T>(baseMethodName, [method](T& self, Parameters... values) { (self.*method)(values...); });
}

/// `classType` is the name of the class or namespace that raises the hook, usually its `ClassType`.
template <typename Function>
void AddStaticMethod(std::string_view classType, std::string_view baseMethodName, Function method) {
    Detail::AddStaticMethod(classType, baseMethodName, Detail::WrapStatic(std::function(std::move(method))));
}

/// Adds a function `void(T&, ...)` that changes a value on its way through `InvokeInstanceDevExtMethodsLoopItself`.
template <typename T, typename Function>
void AddValueMethod(std::string_view baseMethodName, Function method) {
    AddStaticMethod(typeid(T).name(), baseMethodName, std::move(method));
}

template <typename... Args>
void InvokeInstanceDevExtMethods(Engine::Object& object, std::string_view baseMethodName, Args&&... arguments) {
    Detail::InvokeInstance(object, baseMethodName, Detail::Pack(arguments...));
}

template <typename... Args>
void InvokeStaticDevExtMethods(std::string_view classType, std::string_view baseMethodName, Args&&... arguments) {
    Detail::InvokeStatic(classType, baseMethodName, Detail::Pack(arguments...));
}

/// Passes a value through the methods of its type, one after another, and gives the result.
template <typename T, typename... Args>
T InvokeInstanceDevExtMethodsLoopItself(T value, std::string_view baseMethodName, Args&&... arguments) {
    InvokeStaticDevExtMethods(typeid(T).name(), baseMethodName, value, arguments...);
    return value;
}

} // namespace Fenwyr::DevExtUtils
