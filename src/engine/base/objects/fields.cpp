/*
 * Lists what an object or record describes about itself, and uses those lists to call actions by
 * name and to copy authored values. A list is filled by handing it to `Describe` or to a record
 * type's `describe`, and it holds addresses into the described object, not values. `Binding::Call`
 * builds a list with actions, finds one by name and runs it, and `Unpack` turns the argument into
 * the parameter. `FieldCopier` describes both sides and walks the two lists in step, recursing
 * through records and containers down to single values.
 */
#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

using Detail::As;

// A constant set on the binding wins over the offered argument. False means that the target is
// gone, that it has no such action, or that the action itself answered false.
bool Binding::Call(const ActionArgument& offered) const {
    if (!target) {
        return false;
    }
    const Fields fields = Fields::Of(*target, Fields::Wanted::FieldsAndActions);
    const NamedAction* found = fields.FindAction(action);
    return found && found->call(std::holds_alternative<std::monostate>(constant) ? offered : constant);
}

Fields Fields::Of(Object& object, Wanted wanted) {
    Fields fields(wanted);
    object.Describe(fields);
    return fields;
}

Fields Fields::OfRecord(void* record, const FieldType& type) {
    Fields fields;
    type.describe(record, fields);
    return fields;
}

void Fields::Add(const Field& field) {
    constexpr std::size_t kUsualCount = 16;
    // Takes room for sixteen fields on the first call; later calls change nothing, as `reserve`
    // never shrinks.
    _fields.reserve(kUsualCount);
    _fields.push_back(field);
}

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

const NamedAction* Fields::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(_actions, name, &NamedAction::name);
    return found == _actions.end() ? nullptr : &*found;
}

// Field and action names may be views into `_madeNames`, so all three go together. `_wanted`
// stays, so the list can be filled again in the same way.
void Fields::Clear() {
    _fields.clear();
    _actions.clear();
    _madeNames.clear();
    _note = {};
}

std::string_view Fields::Kept(FieldName name) {
    if (!name.Made()) {
        return name.Text();
    }
    // Each string has its own allocation, because a short string keeps its text inside itself and
    // a view of it would break when the vector grows.
    return *_madeNames.emplace_back(std::make_unique<const std::string>(*name.Made()));
}

void Fields::Unpack(const ActionArgument& argument, void* parameter, const FieldType& type) {
    std::visit(
        [&]<typename T>(const T& value) {
            if constexpr (std::is_same_v<T, Ref<Object>>) {
                if (type.setObject) {
                    type.setObject(parameter, value);
                }
            } else if constexpr (std::is_same_v<T, int>) {
                // An integer suits more than integer parameters: 3 arrives as 3.0f in a float.
                if (type.setInteger) {
                    type.setInteger(parameter, value);
                } else if (type.kind == FieldKind::Float) {
                    As<float>(parameter) = static_cast<float>(value);
                }
            } else if (*type.type == typeid(T)) {
                As<T>(parameter) = value;
            }
        },
        argument);
}

void FieldCopier::Copy(Object& from, Object& to) {
    _from.Clear();
    _to.Clear();
    from.Describe(_from);
    to.Describe(_to);
    CopyAll(_from, _to);
}

void FieldCopier::CopyAll(const Fields& from, const Fields& to) {
    for (std::size_t index = 0; index < from.All().size(); ++index) {
        const Field& field = from.All()[index];
        // Fields pair up by position, not by name, so both sides must describe the same fields in
        // the same order. `at` throws if the target's list is shorter.
        CopyValue(field.address, to.All().at(index).address, *field.type);
    }
}

void FieldCopier::CopyValue(void* from, void* to, const FieldType& type) {
    switch (type.kind) {
    case FieldKind::Reference:
        type.setObject(to, Redirected(type.getObject(from)));
        break;
    case FieldKind::Event: {
        std::vector<Binding> bindings;
        for (const Binding& binding : As<EventBase>(from).Bindings()) {
            bindings.push_back(Redirected(binding));
        }
        As<EventBase>(to).SetBindings(std::move(bindings));
        break;
    }
    case FieldKind::Binding:
        As<Binding>(to) = Redirected(As<Binding>(from));
        break;
    default:
        // A type with `assign` is copied whole, so nothing inside it passes through `Redirected`.
        if (type.assign) {
            type.assign(to, from);
        } else {
            CopyParts(from, to, type);
        }
    }
}

void FieldCopier::CopyParts(void* from, void* to, const FieldType& type) {
    switch (type.kind) {
    case FieldKind::Record:
        CopyAll(Fields::OfRecord(from, type), Fields::OfRecord(to, type));
        break;
    case FieldKind::List:
    case FieldKind::Optional:
        // Sizes the target before the loop writes to it by index.
        type.reset(to, type.size(from));
        for (std::size_t index = 0; index < type.size(from); ++index) {
            CopyValue(type.at(from, index), type.at(to, index), *type.element);
        }
        break;
    case FieldKind::Map:
        // Emptied first, so that keys found only in the target do not survive.
        type.reset(to, 0);
        for (const std::string& key : type.keys(from)) {
            CopyValue(type.entry(from, key), type.entry(to, key), *type.element);
        }
        break;
    default:
        break;
    }
}

// Null stays null, and an object for which the function gives null is kept as it is.
Object* FieldCopier::Redirected(Object* object) const {
    Object* replacement = object && _redirect ? _redirect(*object) : nullptr;
    return replacement ? replacement : object;
}

// Works on its own copy, so the source binding keeps its target. An object held as the constant is
// redirected too.
Binding FieldCopier::Redirected(Binding binding) const {
    binding.target = Redirected(binding.target.Get());
    if (auto* object = std::get_if<Ref<Object>>(&binding.constant)) {
        *object = Redirected(object->Get());
    }
    return binding;
}

} // namespace Fenwyr::Engine
