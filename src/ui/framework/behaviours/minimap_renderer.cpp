/*
 * Shows the current map's picture in the world through one sprite renderer, made at the start and
 * reused for every map. Update looks for a change of map each frame and starts ShowMap, which
 * waits for the picture and then places, turns and scales the renderer to the map's bounds.
 */
#include "ui/framework/behaviours/minimap_renderer.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/instantiate.hpp"
#include "game/game_instance.hpp"
#include "net/base_game_network_manager.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

namespace Fenwyr {

void MinimapRenderer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, spriteOffsets3D, spriteOffsets2D, noMinimapSprite, layer, minimapRendererTemplate, isTestMode,
                  testingMapInfo, testingDimensionType);
}

void MinimapRenderer::OnStart() {
    if (minimapRendererTemplate) {
        _spriteRenderer = Engine::Instantiate(*minimapRendererTemplate);
    } else {
        _spriteRenderer = Engine::Node::Create("__MinimapRenderer").AddComponent<Engine::SpriteRenderer>();
    }
    _spriteRenderer->GetNode().SetLayer(layer);
}

void MinimapRenderer::OnDestroy() {
    if (_spriteRenderer) {
        // The renderer was made in OnStart on a node of its own, so it is destroyed here
        // explicitly.
        Engine::Destroy(_spriteRenderer->GetNode());
    }
}

void MinimapRenderer::Update() {
    const BaseMapInfo* map = isTestMode ? testingMapInfo : BaseGameNetworkManager::CurrentMapInfo();
    // While there is no map, the last picture stays.
    if (map && map != _currentMapInfo) {
        // Set before the call, because ShowMap compares its map with this field once the picture
        // is there.
        _currentMapInfo = map;
        ShowMap(map);
    }
}

bool MinimapRenderer::Is2D() const {
    const GameInstance* game = GameInstance::Singleton();
    return isTestMode || !game ? testingDimensionType == DimensionType::Dimension2D : game->Is2D();
}

Engine::Task<> MinimapRenderer::ShowMap(const BaseMapInfo* map) {
    const std::shared_ptr<Engine::Sprite> picture = co_await map->GetMinimapSprite();
    // During the wait the renderer may have been destroyed or another map may have become current,
    // whose own ShowMap then does the work.
    if (!_spriteRenderer || map != _currentMapInfo) {
        co_return;
    }
    Engine::Node& node = _spriteRenderer->GetNode();
    if (Is2D()) {
        node.SetPositionAndRotation(map->minimapPosition + Vector3(0.0f, 0.0f, spriteOffsets2D), {});
    } else {
        // On a 3D map, the quarter turn about the x axis lays the upright sprite flat along the
        // ground.
        node.SetPositionAndRotation(map->minimapPosition + Vector3(0.0f, spriteOffsets3D, 0.0f),
                                    Math::FromEuler({90.0f, 0.0f, 0.0f}));
    }
    _spriteRenderer->sprite = picture ? picture : noMinimapSprite;
    if (const Engine::Sprite* sprite = _spriteRenderer->sprite.get()) {
        const float size = std::max(map->minimapBoundsWidth, map->minimapBoundsLength);
        // Makes the sprite's longer side as long as the map's longer side. A sprite of 500 by 250
        // at 100 pixels per unit is 5 units long; for bounds of 200 by 100 the scale is 200 * 100
        // / 500 = 40, and 5 * 40 = 200.
        const float scale = size * sprite->pixelsPerUnit / std::max(sprite->Size().x, sprite->Size().y);
        node.SetLocalScale({scale, scale, 1.0f});
    }
}

} // namespace Fenwyr
