/*
 * Keeps a table of hooks by name and runs the methods added to them. The templates in the header
 * wrap typed functions into one common `Method` form and land in Add; raising a hook picks the
 * methods that apply and passes them to Run. Instance methods are picked by the object's type,
 * static ones by a class name. Before a wrapped function is called, CheckFit compares the packed
 * arguments with its parameters.
 */
#include "core/dev_ext_utils.hpp"

#include "engine/base/guarded.hpp"
#include "engine/base/ordered_map.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Fenwyr::DevExtUtils::Detail {
namespace {

constexpr std::string_view kTag = "DevExtUtils";

struct TaggedMethod {
    /// Null for a static method.
    bool (*appliesTo)(Engine::Object&);
    // Empty for an instance method.
    std::string classType;
    Method method;
};

/// All that was added under one name. Methods may be added while others run, so none of these moves its elements.
struct Hook {
    // Cached lists and running raises point into this. A deque's push_back leaves such pointers
    // valid, where a vector could move the elements.
    std::deque<TaggedMethod> methods;
    // Filled at the first raise by an object of that type. An empty list is kept too, and records
    // that no method applies.
    std::unordered_map<std::type_index, std::vector<const Method*>> methodsByType;
};

std::unordered_map<std::string, Hook, Engine::KeyHash<std::string>, std::equal_to<>> s_hooks;

void Add(std::string_view name, TaggedMethod method) {
    Hook& hook = s_hooks[std::string(name)];
    hook.methods.push_back(std::move(method));
    // The new method may apply to types already cached, so their lists are built again at the next
    // raise.
    hook.methodsByType.clear();
}

// Keeps the order of adding, which is the order of running.
template <typename Test>
std::vector<const Method*> Select(const Hook& hook, Test test) {
    std::vector<const Method*> selected;
    for (const TaggedMethod& tagged : hook.methods) {
        if (test(tagged)) {
            selected.push_back(&tagged.method);
        }
    }
    return selected;
}

/// Takes its own copy of the list, which adding a method would otherwise pull away.
void Run(std::vector<const Method*> methods, Engine::Object* self, Arguments arguments) {
    // The guard is around the whole loop: if the second of three methods throws, the third does
    // not run.
    Engine::Guarded(kTag, [&] {
        for (const Method* method : methods) {
            (*method)(self, arguments);
        }
    });
}

} // namespace

void AddInstanceMethod(std::string_view name, bool (*appliesTo)(Engine::Object&), Method method) {
    Add(name, {appliesTo, {}, std::move(method)});
}

void AddStaticMethod(std::string_view classType, std::string_view name, Method method) {
    Add(name, {nullptr, std::string(classType), std::move(method)});
}

void InvokeInstance(Engine::Object& object, std::string_view name, Arguments arguments) {
    const auto found = s_hooks.find(name);
    if (found == s_hooks.end()) {
        return;
    }
    Hook& hook = found->second;
    // `typeid` gives the object's most derived type. The `appliesTo` test depends on that type
    // alone, so one object's answer serves all others of its type.
    const auto [cached, isNew] = hook.methodsByType.try_emplace(typeid(object));
    if (isNew) {
        cached->second = Select(
            hook, [&object](const TaggedMethod& tagged) { return tagged.appliesTo && tagged.appliesTo(object); });
    }
    Run(cached->second, &object, arguments);
}

void InvokeStatic(std::string_view classType, std::string_view name, Arguments arguments) {
    if (const auto found = s_hooks.find(name); found != s_hooks.end()) {
        const auto isOfClass = [classType](const TaggedMethod& tagged) { return tagged.classType == classType; };
        Run(Select(found->second, isOfClass), nullptr, arguments);
    }
}

void CheckFit(Arguments arguments, Arguments parameters) {
    const auto fits = [](const Argument& argument, const Argument& parameter) {
        // `typeid` ignores const, so that is compared separately: a const argument fits a
        // parameter that only reads, but not a plain reference. Types are not converted; an int
        // does not fit a long.
        return *argument.type == *parameter.type && (parameter.isConst || !argument.isConst);
    };
    if (!std::ranges::equal(arguments, parameters, fits)) {
        throw std::invalid_argument("A hook's method does not take the arguments that the hook is raised with");
    }
}

} // namespace Fenwyr::DevExtUtils::Detail
