#pragma once

#include "engine/base/objects/binding.hpp"
#include "engine/base/objects/object.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace Fenwyr::Engine {

/// Names one listener of an event, for removing a lambda. The default names none.
enum class ListenerId : std::uint64_t {};

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;

    /// Whether raising would reach anybody; worth asking only when the arguments are costly to make.
    bool HasListeners() const;

    void Remove(ListenerId listener);

    /// Removes every listener that was added with this owner.
    template <typename Owner>
    void RemoveAll(const Owner* owner) {
        RemoveMatching(IdentityOf(owner), nullptr);
    }

    /// Removes the listeners added by code. Authored bindings stay.
    void Clear();

    /// The authored calls, which run before the listeners.
    const std::vector<Binding>& Bindings() const;
    void SetBindings(std::vector<Binding> bindings);

protected:
    using Callback = std::function<void(const void* arguments)>;
    /// The bytes of a function or method pointer.
    using MethodKey = std::array<std::byte, 16>;

    template <typename Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    template <typename Owner>
    static const void* IdentityOf(const Owner* owner) {
        const Object* object = AsObject(owner);
        return object ? static_cast<const void*>(object) : owner;
    }

    ListenerId Insert(const void* identity, const Object* owner, const MethodKey* method, Callback callback);
    void RemoveMatching(const void* identity, const MethodKey* method);
    void Dispatch(const void* arguments, ActionArgument (*firstArgument)(const void*)) const;
    bool IsUnused() const { return !_state; }

private:
    struct State;
    State& Used();

    std::shared_ptr<State> _state;
};

/// Calls its listeners in the order in which they were added.
///
/// A listener takes all the arguments or none. One that is added while the event is being raised waits for the next
/// time; one that is removed, or whose owner is destroyed, is not called. A listener that throws is logged and the
/// others still run. The event itself may be destroyed by a listener.
template <typename... Args>
class Event : public EventBase {
    template <typename T>
    using Passed = std::conditional_t<std::is_reference_v<T>, T, const T&>;
    using Arguments = std::tuple<Passed<Args>...>;

public:
    /// Adds a method of `owner`, or a lambda that lasts as long as `owner`. Adding a method again does nothing.
    template <typename Owner, typename Listener>
    ListenerId Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            const MethodKey key = KeyOf(listener);
            return Insert(IdentityOf(owner), AsObject(owner), &key, Adapt(listener, owner));
        } else {
            return Insert(IdentityOf(owner), AsObject(owner), nullptr, Adapt(std::move(listener)));
        }
    }

    /// Adds a listener without an owner. Adding a plain function again does nothing.
    template <typename Listener>
    ListenerId Add(Listener listener) {
        if constexpr (std::is_pointer_v<Listener>) {
            const MethodKey key = KeyOf(listener);
            return Insert(nullptr, nullptr, &key, Adapt(listener));
        } else {
            return Insert(nullptr, nullptr, nullptr, Adapt(std::move(listener)));
        }
    }

    using EventBase::Remove;

    template <typename Owner, typename Method>
    void Remove(const Owner* owner, Method method) {
        const MethodKey key = KeyOf(method);
        RemoveMatching(IdentityOf(owner), &key);
    }

    template <typename Function>
    void Remove(Function* function) {
        const MethodKey key = KeyOf(function);
        RemoveMatching(nullptr, &key);
    }

    void Raise(Passed<Args>... args) const {
        if (!IsUnused()) {
            const Arguments arguments(args...);
            Dispatch(&arguments, &FirstArgument);
        }
    }

private:
    template <typename Listener, typename... Self>
    static Callback Adapt(Listener listener, Self... self) {
        return [listener = std::move(listener), self...](const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Listener&, Self..., Passed<Args>...>) {
                std::apply([&](Passed<Args>... args) { (void)std::invoke(listener, self..., args...); },
                           *static_cast<const Arguments*>(arguments));
            } else {
                (void)std::invoke(listener, self...);
            }
        };
    }

    static ActionArgument FirstArgument(const void* arguments) {
        if constexpr (sizeof...(Args) > 0) {
            return ToActionArgument(std::get<0>(*static_cast<const Arguments*>(arguments)));
        } else {
            return {};
        }
    }
};

} // namespace Fenwyr::Engine
