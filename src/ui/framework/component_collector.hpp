#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <typeinfo>
#include <vector>

namespace Fenwyr {

/// An index of the components that have announced themselves, by their exact class.
namespace ComponentCollector {

using List = std::vector<Engine::Ref<Engine::Component>>;

void Add(Engine::Component& component);
/// Removes the first listing; false when there is none.
bool Remove(const Engine::Component& component);
/// Later additions appear in the same list.
const List& Get(const std::type_info& type);

} // namespace ComponentCollector

/// Lists every `T` of its node in the `ComponentCollector` for as long as the node exists.
template <typename T>
class BaseComponentRegister final : public Engine::Component {
private:
    void OnCreate() override {
        for (T* component : FindComponents<T>()) {
            ComponentCollector::Add(*component);
            _components.emplace_back(component);
        }
    }

    void OnDestroy() override {
        for (const T* component : _components) {
            if (component) {
                ComponentCollector::Remove(*component);
            }
        }
    }

    std::vector<Engine::Ref<T>> _components;
};

using TextWrapperRegister = BaseComponentRegister<TextWrapper>;
using InputFieldWrapperRegister = BaseComponentRegister<InputFieldWrapper>;
using DropdownWrapperRegister = BaseComponentRegister<DropdownWrapper>;

} // namespace Fenwyr
