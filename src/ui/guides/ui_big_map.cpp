/*
 * Places a marker on the picture of the current map from where the player stands in the world.
 * Enabling the panel takes hold of the active terrain and starts a coroutine for the picture. The
 * update on each frame leaves the marker alone until a picture has arrived.
 */
#include "ui/guides/ui_big_map.hpp"

#include "engine/render/world/terrain.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UIBigMap::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, bigMapTexture, playerMarker, mapSize);
}

void UIBigMap::OnEnable() {
    _terrain = Engine::Terrain::Active();
    UI::SetActive(playerMarker, true);
    LoadPicture();
}

void UIBigMap::OnDisable() {
    UI::SetActive(playerMarker, false);
}

Engine::Routine UIBigMap::LoadPicture() {
    if (const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo(); map && bigMapTexture) {
        std::shared_ptr<Engine::Sprite> picture = co_await map->GetMinimapSprite();
        _hasPicture = picture != nullptr;
        UI::SetIcon(bigMapTexture, std::move(picture));
    }
}

void UIBigMap::Update() {
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!_hasPicture || !_terrain || !playerMarker || !player || !map || map->minimapBoundsLength == 0 ||
        map->minimapBoundsWidth == 0) {
        return;
    }
    const Vector3 offset = player->Position() - _terrain->Position();
    // With bounds 200 long, an offset of 50 on x gives a share of 0.25; less 0.5 and times a width
    // of 512, that is 128 left of the centre. Clamping holds the marker at the edge when the
    // player is outside the bounds.
    const Vector2 share{Math::Clamp01(offset.x / map->minimapBoundsLength),
                        Math::Clamp01(offset.z / map->minimapBoundsWidth)};
    playerMarker->SetAnchoredPosition((share - 0.5f) * mapSize);
    playerMarker->GetNode().SetLocalRotation(Math::FromEuler(0, 0, -Math::ToEuler(player->GetNode().Rotation()).y));
}

} // namespace Fenwyr
