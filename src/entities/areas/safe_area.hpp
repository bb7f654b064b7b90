#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

/// A zone, made of its node's triggers, in which entities can neither harm nor be harmed.
class SafeArea final : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Fenwyr
