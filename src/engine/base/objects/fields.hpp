#pragma once

#include "engine/base/objects/field_type.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Fenwyr::Engine {

/// Whether what is authored under a name changes the game. A name without effect is still authored, so that content
/// may carry it, and the reference says that the game ignores it.
enum class Effect : std::uint8_t { Some, None };

/// One authored value of one object.
struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;
    Effect effect = Effect::Some;

    /// Null when the field is of another type.
    template <typename T>
    T* As() const {
        return type == &kFieldType<T> ? static_cast<T*>(address) : nullptr;
    }
};

/// The name given to a field or action. Literals and other text that lives as long as the program are kept as a
/// view; a `std::string` is copied into the list, so names made while describing are safe.
class FieldName {
public:
    FieldName(const char* text) : _text(text) {}
    FieldName(std::string_view text) : _text(text) {}
    FieldName(const std::string& text) : _text(text), _made(&text) {}

    std::string_view Text() const { return _text; }
    /// The text to copy, or null when it may be kept as a view.
    const std::string* Made() const { return _made; }

private:
    std::string_view _text;
    const std::string* _made = nullptr;
};

/// A method that authored data can call.
struct NamedAction {
    std::string_view name;
    /// Null for an action without a parameter.
    const FieldType* parameter;
    std::function<bool(const ActionArgument&)> call;
    Effect effect = Effect::Some;
};

/// Collects the fields and actions of an object or record, in order. The one list serves loading, copying, wiring,
/// patching and the reference; docs/authoring.md shows how each kind is written.
///
/// A field is a bool, number, text, named enumeration, vector, rotation, colour, event, `Binding`, `Ref`, plain pointer
/// (to an asset or a template), `std::shared_ptr` (to a resource), a record, or a vector, optional or text-keyed map of
/// those. A record has a `Describe(Fields&)` of its own, and may add `static Result<T> FromText(std::string_view)`.
/// A name given as a view must outlive the list, as literals and static tables do; a `std::string` is copied.
class Fields {
public:
    enum class Wanted : std::uint8_t { FieldsOnly, FieldsAndActions };

    explicit Fields(Wanted wanted = Wanted::FieldsOnly) : _wanted(wanted) {}

    static Fields Of(Object& object, Wanted wanted = Wanted::FieldsOnly);
    static Fields OfRecord(void* record, const FieldType& type);

    template <typename T>
    void Add(FieldName name, T& value, Effect effect = Effect::Some) {
        Add(Field{Kept(name), &value, &kFieldType<T>, effect});
    }
    void Add(const Field& field);

    /// The method takes nothing, or one bool, number, enumeration, `Vector2`, text, or pointer to an object.
    template <typename Owner, typename Class, typename Answer, typename... Parameter>
    void Action(FieldName name, Owner* owner, Answer (Class::*method)(Parameter...), Effect effect = Effect::Some) {
        AddAction<Answer, Parameter...>(name, owner, method, effect);
    }
    template <typename Owner, typename Class, typename Answer, typename... Parameter>
    void Action(FieldName name, Owner* owner, Answer (Class::*method)(Parameter...) const,
                Effect effect = Effect::Some) {
        AddAction<Answer, Parameter...>(name, owner, method, effect);
    }

    /// A sentence for the reference on how the game takes what is authored for the class. It must outlive the list.
    void Explain(std::string_view note) { _note = note; }
    std::string_view Note() const { return _note; }

    const std::vector<Field>& All() const { return _fields; }
    const std::vector<NamedAction>& Actions() const { return _actions; }
    const Field* Find(std::string_view name) const;
    const NamedAction* FindAction(std::string_view name) const;

    void Clear();

private:
    template <typename T>
    using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

    /// Sets a parameter from an argument that fits it, and leaves it alone otherwise.
    static void Unpack(const ActionArgument& argument, void* parameter, const FieldType& type);

    template <typename T>
    static T Unpacked(const ActionArgument& argument) {
        T parameter{};
        Unpack(argument, &parameter, kFieldType<T>);
        return parameter;
    }

    template <typename Answer, typename... Parameter, typename Owner, typename Method>
    void AddAction(FieldName name, Owner* owner, Method method, Effect effect) {
        static_assert(sizeof...(Parameter) <= 1, "an action takes at most one argument");
        if (_wanted == Wanted::FieldsOnly) {
            return;
        }
        const FieldType* parameter = nullptr;
        ((parameter = &kFieldType<Stored<Parameter>>), ...);
        _actions.push_back({Kept(name), parameter,
                            [owner, method](const ActionArgument& argument) {
                                if constexpr (std::is_same_v<Answer, bool>) {
                                    return (owner->*method)(Unpacked<Stored<Parameter>>(argument)...);
                                } else {
                                    (void)(owner->*method)(Unpacked<Stored<Parameter>>(argument)...);
                                    return true;
                                }
                            },
                            effect});
    }

    /// The name as the list may keep it: a made name is copied to a place that moves with the list.
    std::string_view Kept(FieldName name);

    std::vector<Field> _fields;
    std::vector<NamedAction> _actions;
    std::vector<std::unique_ptr<const std::string>> _madeNames;
    std::string_view _note;
    Wanted _wanted;
};

/// Copies authored fields between objects of one class, sending each `Ref` through a function.
class FieldCopier {
public:
    /// Gives what a copied reference points at instead, or null to keep it.
    using Redirect = std::function<Object*(Object&)>;

    explicit FieldCopier(Redirect redirect = {}) : _redirect(std::move(redirect)) {}

    void Copy(Object& from, Object& to);

private:
    void CopyAll(const Fields& from, const Fields& to);
    void CopyValue(void* from, void* to, const FieldType& type);
    /// A record or container that has no assignment of its own, part by part.
    void CopyParts(void* from, void* to, const FieldType& type);
    Object* Redirected(Object* object) const;
    Binding Redirected(Binding binding) const;

    Redirect _redirect;
    // Kept between objects so that copying a tree does not allocate for each of them.
    Fields _from;
    Fields _to;
};

} // namespace Fenwyr::Engine
