#pragma once

#include "engine/scene/component.hpp"

#include <set>

namespace Fenwyr {

/// Keeps input from the character while its node is switched on.
class UIBlockController final : public Engine::Component {
public:
    /// The nodes whose marker is switched on.
    static inline std::set<const Engine::Node*> EnabledControllerBlockers;

    static bool IsBlockController() { return !EnabledControllerBlockers.empty(); }

private:
    void OnEnable() override { EnabledControllerBlockers.insert(&GetNode()); }
    void OnDisable() override { EnabledControllerBlockers.erase(&GetNode()); }
};

} // namespace Fenwyr
