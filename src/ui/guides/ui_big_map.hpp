#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

namespace Engine {
class RectTransform;
class Terrain;
} // namespace Engine

/// Shows the map's picture with a marker for the player. The picture starts at the terrain's corner.
class UIBigMap final : public Engine::Component {
public:
    ImageRef bigMapTexture;
    /// Hangs at the picture's centre.
    Engine::Ref<Engine::RectTransform> playerMarker;
    /// The picture's size on the screen.
    Vector2 mapSize{512, 512};

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Engine::Routine LoadPicture();

    Engine::Ref<Engine::Terrain> _terrain;
    bool _hasPicture = false;
};

} // namespace Fenwyr
