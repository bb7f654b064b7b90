#pragma once

#include "engine/assets/terrain_data.hpp"
#include "engine/render/world/terrain.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace Fenwyr {

/// Keeps walkers out of the active terrain's trees, which are not nodes, by giving each a navigation obstacle.
class SetTerrainObstacles final : public Engine::Component {
private:
    void OnStart() override;

    // What the last start found. The sizes are the terrain's along x, z and y.
    Engine::Ref<Engine::Terrain> terrain;
    std::vector<Engine::TreeInstance> Obstacle;
    float width = 0;
    float lenght = 0;
    float hight = 0;
    /// Some tree got no shape of its own.
    bool isError = false;
};

} // namespace Fenwyr
