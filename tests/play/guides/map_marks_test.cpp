#include "engine/assets/picture.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "support/game/play.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

/// The pixel of the map's minimap picture that shows a world place, with +Z at the top.
Pixel PixelAt(const BaseMapInfo& map, const Sprite& sprite, Vector3 place, float right = 0.0f) {
    const Picture& picture = sprite.region.texture->GetPicture();
    const Rect& texels = sprite.region.texels;
    const float size = std::max(map.minimapBoundsWidth, map.minimapBoundsLength);
    const float x = texels.x + texels.width * (0.5f + (place.x - map.minimapPosition.x) / size) + right;
    const float y = texels.y + texels.height * (0.5f - (place.z - map.minimapPosition.z) / size);
    return picture.At(static_cast<int>(x), static_cast<int>(y));
}

// The minimap and the big map both show the map's picture, which marks where each NPC and portal stands.
TEST(MapMarks, TheTownsPictureMarksEveryNpcAndPortalWhereTheyStand) {
    EnterTown("Warrior");
    const BaseMapInfo& map = *BaseGameNetworkManager::CurrentMapInfo();
    ASSERT_TRUE(map.minimapSprite);
    const Sprite& sprite = *map.minimapSprite;

    const auto npcs = Scenes::FindAll<NpcEntity>();
    ASSERT_FALSE(npcs.empty());
    for (const NpcEntity* npc : npcs) {
        const Pixel pixel = PixelAt(map, sprite, npc->Position());
        EXPECT_GT(std::min({pixel.r, pixel.g, pixel.b}), 220) << npc->GetNode().name << " has no mark";
    }
    const auto portals = Scenes::FindAll<WarpPortalEntity>();
    ASSERT_FALSE(portals.empty());
    for (const WarpPortalEntity* portal : portals) {
        // A blue ring around a dark middle.
        const Pixel ring = PixelAt(map, sprite, portal->Position(), 9.0f);
        const Pixel middle = PixelAt(map, sprite, portal->Position());
        EXPECT_GT(ring.b, 220) << portal->GetNode().name << " has no mark";
        EXPECT_GT(ring.b, ring.r + 80);
        EXPECT_LT(middle.r, 80);
    }
    SavePicture("town_minimap");
    PressKey(KeyCode::M);
    PassTime(0.5f);
    SavePicture("town_big_map");
}

} // namespace
} // namespace Fenwyr::Testing
