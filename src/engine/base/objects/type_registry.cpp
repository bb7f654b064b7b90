/*
 * Maps class names to registered types, and C++ types back to names. Register fills both tables.
 * Find and All hand out pointers into the first, which stay valid because map entries do not move
 * and nothing here erases them. NameOf asks the second and falls back on the demangled name.
 */
#include "engine/base/objects/type_registry.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Fenwyr::Engine::Types {
namespace {

std::map<std::string, RegisteredType, std::less<>> s_byName;
std::unordered_map<std::type_index, std::string> s_names;

std::string OwnName(const std::type_info& type) {
    std::string full = ReadableName(type);
    // Searching only before the first '<' keeps a scope inside template arguments from being taken
    // for the last one: A::Box<B::C> gives Box<B::C>.
    const std::size_t lastScope = std::string_view(full).substr(0, full.find('<')).rfind("::");
    return lastScope == std::string::npos ? full : full.substr(lastScope + 2);
}

} // namespace

void Register(RegisteredType type) {
    const auto [entry, isNew] = s_byName.emplace(type.name, type);
    // The same class may register again under its name; the first entry then stays.
    if (!isNew && *entry->second.type != *type.type) {
        throw std::logic_error("Two classes are registered as " + type.name);
    }
    s_names.emplace(*type.type, std::move(type.name));
}

const RegisteredType* Find(std::string_view name) {
    const auto found = s_byName.find(name);
    return found == s_byName.end() ? nullptr : &found->second;
}

std::vector<const RegisteredType*> All() {
    std::vector<const RegisteredType*> all;
    all.reserve(s_byName.size());
    for (const auto& [name, type] : s_byName) {
        all.push_back(&type);
    }
    return all;
}

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates with malloc, so the text must go back through free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

std::string NameOf(const std::type_info& type) {
    const auto found = s_names.find(type);
    return found == s_names.end() ? OwnName(type) : found->second;
}

} // namespace Fenwyr::Engine::Types
