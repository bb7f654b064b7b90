#pragma once

#include "engine/base/objects/fields.hpp"

#include <memory>

namespace Fenwyr {

/// Authored data that the copies of one template share until one of them changes it. Instantiating shares the value;
/// writing to it, from code through `Edit` or through its fields (loading, a patch, a designer's change at run time),
/// first gives this holder a copy of its own, so the others never see the change.
///
/// It suits data that a copy would take over as it is: nothing inside may be a `Ref`, an event or a binding, which a
/// copy of a tree redirects to its own nodes.
template <typename T>
class SharedAuthored {
public:
    SharedAuthored() : _value(std::make_shared<T>()) {}
    SharedAuthored(T value) : _value(std::make_shared<T>(std::move(value))) {}

    const T& operator*() const { return *_value; }
    const T* operator->() const { return _value.get(); }
    /// The value to change, no longer shared with any other holder.
    T& Edit() {
        if (_value.use_count() > 1) {
            _value = std::make_shared<T>(std::as_const(*_value));
        }
        return *_value;
    }
    bool IsSharedWith(const SharedAuthored& other) const { return _value == other._value; }

    /// The field type of `T`, reaching the value through the holder. Copying between objects shares, and a size or the
    /// keys are read from the shared value; whatever reaches inside (the fields of a record, an element) may write, so
    /// it first takes a copy of its own.
    static constexpr Engine::FieldType MakeFieldType() {
        Engine::FieldType type = Engine::kFieldType<T>;
        type.assign = [](void* to, const void* from) { Held(to) = Held(from); };
        if (type.describe) {
            type.describe = [](void* field, Engine::Fields& fields) { Of().describe(&Held(field).Edit(), fields); };
        }
        if (type.parse) {
            type.parse = [](void* field, std::string_view text) { return Of().parse(&Held(field).Edit(), text); };
        }
        if (type.size) {
            type.size = [](const void* field) { return Of().size(&*Held(field)); };
        }
        if (type.reset) {
            type.reset = [](void* field, std::size_t size) { Of().reset(&Held(field).Edit(), size); };
        }
        if (type.at) {
            type.at = [](void* field, std::size_t index) { return Of().at(&Held(field).Edit(), index); };
        }
        if (type.keys) {
            type.keys = [](const void* field) { return Of().keys(&*Held(field)); };
        }
        if (type.entry) {
            type.entry = [](void* field, const std::string& key) { return Of().entry(&Held(field).Edit(), key); };
        }
        return type;
    }

private:
    static constexpr const Engine::FieldType& Of() { return Engine::kFieldType<T>; }
    static SharedAuthored& Held(void* field) { return *static_cast<SharedAuthored*>(field); }
    static const SharedAuthored& Held(const void* field) { return *static_cast<const SharedAuthored*>(field); }

    std::shared_ptr<T> _value;
};

} // namespace Fenwyr
