#pragma once

#include "engine/base/lifetime.hpp"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace Fenwyr::Engine {

class Fields;

/// Anything that a `Ref` can watch, that can own listeners and tasks, and whose fields can be authored.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Lists the authored fields and callable actions. An override calls its base first.
    virtual void Describe(Fields& fields) {}

    /// True once destroyed; the memory stays valid until the frame ends.
    bool IsDestroyed() const { return _isDestroyed; }

    /// Lasts until the object is destroyed. References and listeners watch this.
    LifeToken Existence() const { return _existence.Watch(); }

    /// Lasts until the object is destroyed or goes back to its pool. Tasks and timers watch this.
    LifeToken Life() const { return _life.Watch(); }

protected:
    void MarkDestroyed() {
        _isDestroyed = true;
        _existence.EndForGood();
        _life.EndForGood();
    }
    void RestartLife() { _life.Restart(); }

private:
    Lifetime _existence;
    Lifetime _life;
    bool _isDestroyed = false;
};

/// The object behind a pointer to a class or an interface, const for a pointer to const; null when it is no `Object`.
template <typename T>
auto AsObject(T* pointer) {
    using Found = std::conditional_t<std::is_const_v<T>, const Object*, Object*>;
    static_assert(sizeof(T) > 0, "include the class's header here");
    if constexpr (std::is_base_of_v<Object, std::remove_const_t<T>>) {
        return static_cast<Found>(pointer);
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<Found>(pointer);
    } else {
        return static_cast<Found>(nullptr);
    }
}

/// A weak handle that reads as null once its object is destroyed. It converts to and from a plain pointer.
///
/// `T` may be an interface, and need only be complete where a handle is made from a pointer. What implements the
/// interface must be an `Object`; a handle to anything else reads as null.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* pointer) : _pointer(pointer) {
        if (const Object* object = AsObject(pointer)) {
            _existence = object->Existence();
        }
    }

    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <typename U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _pointer(other.Get()), _existence(other._existence) {}

    T* Get() const { return _existence.IsAlive() ? _pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// The address that the handle was made from, also once the object is gone. Good as a key, not to follow.
    const void* Address() const { return _pointer; }

private:
    template <typename U>
    friend class Ref;

    T* _pointer = nullptr;
    LifeToken _existence;
};

template <typename T>
Ref(T*) -> Ref<T>;

/// `dynamic_cast` for a pointer or a handle.
template <typename To, typename From>
To* Cast(From* pointer) {
    return dynamic_cast<To*>(pointer);
}

template <typename To, typename From>
To* Cast(const Ref<From>& handle) {
    return dynamic_cast<To*>(handle.Get());
}

} // namespace Fenwyr::Engine
