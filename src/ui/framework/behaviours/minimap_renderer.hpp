#pragma once

#include "core/movement_state.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/scene/component.hpp"
#include "gamedata/maps/base_map_info.hpp"

#include <memory>

namespace Fenwyr {

namespace Engine {
class SpriteRenderer;
}

/// Lays the current map's picture under the world, on a layer that only the minimap's camera sees.
class MinimapRenderer final : public Engine::Component {
public:
    /// From the map's minimap position: upwards on a 3D map, in depth on a 2D one.
    float spriteOffsets3D = -100.0f;
    float spriteOffsets2D = 1.0f;
    std::shared_ptr<Engine::Sprite> noMinimapSprite;
    int layer = 0;
    Engine::Ref<Engine::SpriteRenderer> minimapRendererTemplate;
    /// Takes the two fields below in place of the running game.
    bool isTestMode = false;
    BaseMapInfo* testingMapInfo = nullptr;
    DimensionType testingDimensionType = DimensionType::Dimension3D;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    bool Is2D() const;
    Engine::Task<> ShowMap(const BaseMapInfo* map);

    const BaseMapInfo* _currentMapInfo = nullptr;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Fenwyr
