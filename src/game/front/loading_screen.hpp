#pragma once

#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/task.hpp"

#include <string>

namespace Fenwyr {

/// Covers the view while a scene is loaded.
class ILoadingScreen {
public:
    /// Filled by the loading screen while it exists.
    static inline Engine::Ref<ILoadingScreen> Instance;

    virtual ~ILoadingScreen() = default;

    /// Loads the scene of this name or key as the only one.
    virtual Engine::Task<> LoadScene(std::string scene) = 0;
};

} // namespace Fenwyr
