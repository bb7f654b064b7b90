#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

/// Keeps input from the character while its node is switched on.
class UIBlockController final : public Engine::Component {
public:
    static bool IsBlockController() { return s_enabledCount > 0; }

private:
    void OnEnable() override { ++s_enabledCount; }
    void OnDisable() override { --s_enabledCount; }

    static inline int s_enabledCount = 0;
};

} // namespace Fenwyr
