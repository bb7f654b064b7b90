#include "ui/framework/component_collector.hpp"

#include <algorithm>
#include <map>
#include <typeindex>

namespace Fenwyr::ComponentCollector {

namespace {

/// A component may be destroyed before the register that listed it, so the dead are dropped here.
List& LiveList(const std::type_info& type) {
    static std::map<std::type_index, List> s_cache;
    List& list = s_cache[type];
    std::erase_if(list, [](const Engine::Component* component) { return !component; });
    return list;
}

} // namespace

void Add(Engine::Component& component) {
    LiveList(typeid(component)).emplace_back(component);
}

bool Remove(const Engine::Component& component) {
    List& list = LiveList(typeid(component));
    const auto found = std::ranges::find(list, &component, &Engine::Ref<Engine::Component>::Get);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

const List& Get(const std::type_info& type) {
    return LiveList(type);
}

} // namespace Fenwyr::ComponentCollector
