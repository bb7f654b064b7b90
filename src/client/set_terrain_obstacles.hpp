#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

/// Keeps walkers out of the active terrain's trees, which are not nodes, by giving each a navigation obstacle.
class SetTerrainObstacles final : public Engine::Component {
private:
    void OnStart() override;
};

} // namespace Fenwyr
