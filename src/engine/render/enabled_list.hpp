#pragma once

#include <vector>

namespace Fenwyr::Engine {

/// The enabled components of one class, oldest first. They enter and leave it themselves.
template <typename T>
class EnabledList {
public:
    static void Add(T& component) { s_components.push_back(&component); }
    static void Remove(T& component) { std::erase(s_components, &component); }

    static const std::vector<T*>& All() { return s_components; }
    static T* First() { return s_components.empty() ? nullptr : s_components.front(); }

private:
    static inline std::vector<T*> s_components;
};

} // namespace Fenwyr::Engine
