#pragma once

#include "engine/base/objects/object.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Fenwyr::Engine {

class Component;

using ObjectFactory = std::unique_ptr<Object> (*)();

template <typename T>
std::unique_ptr<Object> MakeObject() {
    return std::make_unique<T>();
}

/// A component or asset class that authored data can name.
struct RegisteredType {
    std::string name;
    const std::type_info* type;
    ObjectFactory make;
    bool isComponent;
};

namespace Types {

void Register(RegisteredType type);
const RegisteredType* Find(std::string_view name);
/// In the order of their names.
std::vector<const RegisteredType*> All();

/// A class's name as the code writes it, with its namespaces.
std::string ReadableName(const std::type_info& type);
/// The name under which a class was first registered, or else its own name without namespaces.
std::string NameOf(const std::type_info& type);

} // namespace Types

/// Makes a class known to authored data, by default under its own name.
template <typename T>
void RegisterType(std::string name = Types::NameOf(typeid(T))) {
    Types::Register({std::move(name), &typeid(T), &MakeObject<T>, std::is_convertible_v<T*, Component*>});
}

template <typename... T>
void RegisterTypes() {
    (RegisterType<T>(), ...);
}

} // namespace Fenwyr::Engine
