#include "control/camera/follow_camera_controls.hpp"
#include "engine/assets/picture.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "support/game/controls.hpp"
#include "support/game/play.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/framework/settings/minimap_rotation_setting.hpp"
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

/// Where a widget lies on the screen, in pixels with Y up.
Rect OnScreen(Node& widget) {
    Canvas::ForceLayout();
    const Rect local = RectTransform::Of(widget).LocalRect();
    return Rect::FromMinMax(Math::XY(widget.TransformPoint(Math::FromXY(local.Min()))),
                            Math::XY(widget.TransformPoint(Math::FromXY(local.Max()))));
}

/// The player's own colour on both maps.
bool IsPlayersYellow(const Pixel& pixel) {
    return pixel.r > 200 && pixel.g > 160 && pixel.b < 110;
}

// The big map is how a newcomer finds "east of the camp": it must show where he stands and which way he faces.
TEST(MapMarks, TheBigMapPointsFromWhereTheCharacterStandsTheWayHeFaces) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    PressKey(KeyCode::M);
    PassTime(0.5f);
    Node& picture = WidgetNamed("BigMap/MapPicture");
    ASSERT_TRUE(ReachablePoint(picture));
    const BaseMapInfo& map = *BaseGameNetworkManager::CurrentMapInfo();
    const float size = std::max(map.minimapBoundsWidth, map.minimapBoundsLength);

    struct Stand {
        const char* where;
        Vector3 place;
        float yaw;
    };
    for (const auto& [where, place, yaw] :
         {Stand{"at the ore veins", {32, 0, 8}, 90.0f}, Stand{"on the trail to the stones", {-36, 0, 44}, 0.0f},
          Stand{"south-east of the camp", {30, 0, -40}, 225.0f}}) {
        SCOPED_TRACE(where);
        hero.Teleport(place, Math::FromEuler(0, yaw, 0), false);
        PassTime(0.3f);
        // The picture is the map's bounds around its minimap position, north at the top.
        const Rect shown = OnScreen(picture);
        const Vector2 spot{shown.x + shown.width * (0.5f + (hero.Position().x - map.minimapPosition.x) / size),
                           shown.y + shown.height * (0.5f + (hero.Position().z - map.minimapPosition.z) / size)};
        const Vector3 forward = hero.GetNode().Forward();
        const Vector2 heading = Math::Normalized(Vector2{forward.x, forward.z});
        const Picture frame = *Drawing::Capture();
        const auto yellowAt = [&](float along) {
            const Vector2 point = spot + heading * along;
            return IsPlayersYellow(frame.At(static_cast<int>(point.x), frame.height - 1 - static_cast<int>(point.y)));
        };
        // An arrowhead reaches further ahead of its middle than behind it.
        float ahead = 0;
        float behind = 0;
        for (float along = 0; along <= 20; along += 1) {
            ahead = yellowAt(along) ? along : ahead;
            behind = yellowAt(-along) ? along : behind;
        }
        EXPECT_TRUE(yellowAt(0) || yellowAt(1) || yellowAt(-1)) << "no marker where the character stands";
        EXPECT_GE(ahead, behind + 3) << "the marker does not point the way the character faces";
    }
    SavePicture("shoals_big_map");
}

// The minimap's letters turn with its picture, so that N stays on north whichever way the minimap is set to face.
TEST(MapMarks, TheMinimapMarksNorthWhicheverWayItFaces) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    using Mode = MinimapRotationSetting::ECameraRotationMode;
    struct Facing {
        Mode mode;
        /// Where north lies on the minimap, seen from its middle, for a character and a view facing east.
        Vector2 north;
    };
    for (const auto& [mode, north] :
         {Facing{Mode::LockRotation, {0, 1}}, Facing{Mode::FollowCharacterRotation, {-1, 0}},
          Facing{Mode::FollowGameplayCameraRotation, {-1, 0}}}) {
        SCOPED_TRACE(Engine::ToNumber(mode));
        MinimapRotationSetting::SetCameraRotationMode(mode);
        hero.Teleport({0, 0, -20}, Math::LookRotation(Vector3(1, 0, 0)), false);
        CameraRig().yRotation = 90.0f;
        PassTime(0.5f);
        Node& letter = WidgetNamed("Minimap/Compass/NorthMark");
        const std::optional<Vector2> shown = ReachablePoint(letter);
        ASSERT_TRUE(shown) << "the N is hidden";
        const Vector2 offset = *shown - OnScreen(WidgetNamed("Minimap")).Center();
        EXPECT_GT(Math::Dot(offset, north), 60.0f);
        EXPECT_LT(std::abs(Math::Dot(offset, Vector2(-north.y, north.x))), 4.0f);
        SavePicture(fmt::format("shoals_minimap_{}", Engine::ToNumber(mode)));
    }
    MinimapRotationSetting::SetCameraRotationMode(Mode::LockRotation);
}

} // namespace
} // namespace Fenwyr::Testing
