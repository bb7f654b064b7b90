#include "control/base_player_character_controller.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world/terrain.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "models/character_model_manager.hpp"
#include "net/base_game_network_manager.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/hud/ui_entity_plates.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Fenwyr {
namespace {

using namespace Testing;

const Engine::Node& NodeWithColliderNamed(std::string_view name) {
    for (const Engine::Collider* collider : Engine::Scenes::FindAll<Engine::Collider>()) {
        if (collider->GetNode().name == name) {
            return collider->GetNode();
        }
    }
    throw std::runtime_error("The map has no collider named " + std::string(name));
}

// Turning the view with the right button, along the side of a warehouse, turns the heading and keeps the pitch chosen,
// which is also the one kept for the next start. Where the wall comes behind the character, the view rises over him
// no steeper than the player could turn it, instead of coming into his body.
TEST(Camera, ARightDragAlongAWallTurnsOnlyTheHeading) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const Engine::Node& warehouse = NodeWithColliderNamed("Warehouse");
    const Vector3 front = warehouse.Rotation() * Math::kForward;
    hero.Teleport(warehouse.Position() + front * 3.0f, Math::LookRotation(front), false);
    PassTime(1);
    const FollowCameraControls& rig = CameraRig();
    const Engine::Node& camera = rig.GetNode();
    const float pitch = rig.xRotation;
    const Vector2 middle = Engine::Screen::Size() / 2.0f;
    for (int turn = 0; turn < 12; ++turn) {
        const float heading = rig.yRotation;
        Drag(middle, middle + Vector2(120, 0), 1);
        SCOPED_TRACE(testing::Message() << "turned from " << heading << " to " << rig.yRotation);
        EXPECT_GT(std::abs(Math::DeltaAngle(heading, rig.yRotation)), 10.0f);
        EXPECT_EQ(rig.xRotation, pitch);
        const float shownPitch = pitch + Math::DeltaAngle(pitch, camera.EulerAngles().x);
        EXPECT_GE(shownPitch, pitch - 0.01f);
        EXPECT_LE(shownPitch, rig.maxXRotation);
        EXPECT_GT(Math::Length(camera.Position() - hero.Position()), 1.5f) << "the camera is in the character";
        if (turn == 3) {
            SavePicture("camera_turned_by_the_warehouse");
        }
    }
    EXPECT_EQ(Engine::Preferences::GetFloat("GAMEPLAY_XRotation", 0.0f), pitch);
}

/// Whether every part of a figure is drawn.
bool IsDrawn(const Engine::Node& figure) {
    const std::vector<Engine::Renderer*> parts = figure.FindAllInChildren<Engine::Renderer>();
    return !parts.empty() &&
           std::ranges::none_of(parts, [](const Engine::Renderer* part) { return part->forceRenderingOff; });
}

// A lantern post blocks nothing, so it does not pull the camera in; where it stands between the camera and the
// character it is not drawn, or a camera that came to rest behind it would see little else.
TEST(Camera, ALanternBetweenTheCameraAndTheCharacterIsNotDrawn) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const Engine::Node& lantern = LanternPost();
    ASSERT_FALSE(lantern.FindAllInChildren<Engine::Renderer>().empty());
    const auto isDrawn = [&] { return IsDrawn(lantern); };
    FollowCameraControls& rig = CameraRig();
    rig.xRotation = 8;
    rig.zoomDistance = 5;
    const Vector3 ahead = Math::FromEuler(0, rig.yRotation, 0) * Math::kForward;
    hero.Teleport(lantern.Position() + ahead * 2.0f, Math::LookRotation(ahead), false);
    PassTime(0.5f);
    SavePicture("camera_behind_a_lantern");
    EXPECT_NEAR(rig.ArmLength(), 5.0f, 0.01f) << "the post pulled the camera in";
    EXPECT_FALSE(isDrawn());

    hero.Teleport(lantern.Position() + ahead * 2.0f + Vector3(3, 0, 0), Math::LookRotation(ahead), false);
    PassTime(0.5f);
    EXPECT_TRUE(isDrawn());
}

/// Whether the character shows where he stands on the screen: leaving his model out changes the picture there.
bool IsSeen(BasePlayerCharacterEntity& hero) {
    constexpr int kAround = 6;
    const Vector2 body = OnScreen(hero);
    const auto look = [&] {
        const Engine::Picture picture = *Engine::Drawing::Capture();
        std::vector<Engine::Pixel> patch;
        for (int y = -kAround; y <= kAround; ++y) {
            for (int x = -kAround; x <= kAround; ++x) {
                patch.push_back(
                    picture.At(static_cast<int>(body.x) + x, picture.height - 1 - static_cast<int>(body.y) - y));
            }
        }
        return patch;
    };
    const std::vector<Engine::Pixel> shown = look();
    hero.ModelManager().SetIsHide(CharacterModelManager::HIDE_SETTER_CONTROLLER, true);
    const std::vector<Engine::Pixel> hidden = look();
    hero.ModelManager().SetIsHide(CharacterModelManager::HIDE_SETTER_CONTROLLER, false);
    return shown != hidden;
}

/// The terrain's clump of sea grass at a place; throws when there is none within a metre.
int SeaGrassAt(Engine::Terrain& land, const Vector3& place) {
    for (int tree = 0; tree < land.TreeCount(); ++tree) {
        const Vector3 middle = land.TreeBounds(tree).center;
        if (land.TreeKind(tree).name == "wrack" &&
            Math::Length(Vector3(middle.x - place.x, 0, middle.z - place.z)) < 1) {
            return tree;
        }
    }
    throw std::runtime_error("No sea grass grows there");
}

// Sea grass blocks nothing, so a camera low over the ground may swing into a clump of it, which would fill the view.
// The clump that holds the camera is not drawn, and the character is seen.
TEST(Camera, ASeaGrassClumpThatTheCameraSwingsIntoIsNotDrawn) {
    constexpr float kPitch = -5.0f;
    constexpr float kZoom = 3.0f;
    // A tall clump on a rise east of the second of the stones, with a dip on its north-east side.
    constexpr Vector3 kClump{10.7f, 0, 76.2f};
    constexpr float kFromTheDip = 225.0f;
    // How far from the clump's middle the camera comes to rest, on the side away from the character.
    constexpr float kInTheClump = 0.3f;
    EnterTown().SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    Engine::Terrain& land = *Engine::Terrain::Active();
    const int clump = SeaGrassAt(land, kClump);
    const Vector3 grass = land.TreeBounds(clump).center;
    // The character stands in the dip, looking away from the clump, so that the camera behind him stands in it; the
    // view starts turned away from it.
    const float heading = kFromTheDip - 180.0f;
    const Vector3 ahead = Math::FromEuler(0, heading, 0) * Math::kForward;
    Vector3 feet = grass + ahead * (kZoom * std::cos(Math::kDegreesToRadians * kPitch) - kInTheClump);
    feet.y = land.Position().y + land.data->HeightAt(feet.x - land.Position().x, feet.z - land.Position().z);
    hero.Teleport(feet, Math::LookRotation(ahead), false);
    FollowCameraControls& rig = CameraRig();
    rig.xRotation = kPitch;
    rig.zoomDistance = kZoom;
    rig.yRotation = heading + 40.0f;
    PassTime(0.5f);
    EXPECT_TRUE(IsSeen(hero)) << "before the swing";
    EXPECT_FALSE(land.IsTreeHidden(clump)) << "before the swing";
    const Vector2 middle = Engine::Screen::Size() / 2.0f;
    for (int step = 0; step < 40 && std::abs(Math::DeltaAngle(rig.yRotation, heading)) > 3.0f; ++step) {
        Drag(middle, middle + Vector2(Math::DeltaAngle(rig.yRotation, heading) > 0 ? 10 : -10, 0), 1);
    }
    const Vector3 camera = rig.GetNode().Position();
    SCOPED_TRACE(testing::Message() << "the camera at " << camera.x << ", " << camera.y << ", " << camera.z
                                    << ", the clump at " << grass.x << ", " << grass.y << ", " << grass.z);
    ASSERT_TRUE(land.TreeBounds(clump).Contains(camera)) << "the view did not swing into the clump";
    SavePicture("camera_in_sea_grass");
    EXPECT_TRUE(land.IsTreeHidden(clump));
    EXPECT_TRUE(IsSeen(hero));

    // A step aside, the camera comes out of the clump, which shows again.
    hero.Teleport(feet + Math::FromEuler(0, heading + 90.0f, 0) * Math::kForward * 2.0f, Math::LookRotation(ahead),
                  false);
    PassTime(0.5f);
    EXPECT_FALSE(land.IsTreeHidden(clump));
}

// The Shoals' biggest boulders block nothing, so they do not pull the camera in, and are bigger than the loose
// scenery that gave way to the line of sight before. Walking away from one toward the ore veins, low, the camera comes
// to rest behind it and a wall of grey rock filled the view. The boulder is not drawn while it stands in the way, and
// shows again once he has walked on.
TEST(Camera, ABigBoulderBetweenTheCameraAndTheCharacterIsNotDrawn) {
    constexpr float kPitch = 5.0f;
    constexpr float kZoom = 9.0f;
    constexpr Vector3 kOreVeins{32, 0, 8};
    EnterTown().SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    Engine::Terrain& land = *Engine::Terrain::Active();
    const auto fromTheVeins = [&](int tree) {
        return Math::Length(Math::XZ(land.TreeBounds(tree).center - kOreVeins));
    };
    std::optional<int> boulder;
    for (int tree = 0; tree < land.TreeCount(); ++tree) {
        const Vector3 size = land.TreeBounds(tree).Size();
        if (land.TreeKind(tree).name == "boulder" && std::max({size.x, size.y, size.z}) > 4.0f &&
            (!boulder || fromTheVeins(tree) < fromTheVeins(*boulder))) {
            boulder = tree;
        }
    }
    ASSERT_TRUE(boulder) << "the Shoals have no boulder that big";
    const Engine::Bounds rock = land.TreeBounds(*boulder);
    // He stands a little way off the boulder, walking away from it toward the veins, with the camera behind it.
    const Vector3 ahead = Math::Normalized(Vector3(kOreVeins.x - rock.center.x, 0, kOreVeins.z - rock.center.z));
    Vector3 feet = rock.center + ahead * (std::max(rock.extents.x, rock.extents.z) + 2.5f);
    feet.y = land.Position().y + land.data->HeightAt(feet.x - land.Position().x, feet.z - land.Position().z);
    hero.Teleport(feet, Math::LookRotation(ahead), false);
    FollowCameraControls& rig = CameraRig();
    rig.xRotation = kPitch;
    rig.zoomDistance = kZoom;
    rig.yRotation = std::atan2(ahead.x, ahead.z) * Math::kRadiansToDegrees;
    PassTime(0.5f);
    const Vector3 camera = rig.GetNode().Position();
    SCOPED_TRACE(testing::Message() << "the camera at " << camera.x << ", " << camera.y << ", " << camera.z
                                    << ", the boulder at " << rock.center.x << ", " << rock.center.y << ", "
                                    << rock.center.z);
    ASSERT_GT(Math::Dot(Math::XZ(rock.center - camera), Math::XZ(ahead)), 0.0f) << "the camera is not behind it";
    SavePicture("camera_behind_a_boulder");
    EXPECT_TRUE(land.IsTreeHidden(*boulder));
    EXPECT_TRUE(IsSeen(hero));

    HoldKey(Engine::KeyCode::W);
    PassTime(2.0f);
    ReleaseKey(Engine::KeyCode::W);
    PassTime(0.5f);
    EXPECT_FALSE(land.IsTreeHidden(*boulder)) << "he walked on and the boulder is still not drawn";
}

// A Thirsting Dravok Stone stands as still and as tall as a pillar. A camera swung round behind it comes in front of
// it, as before a wall, so the character beside it stays in sight, and the stone stays drawn as a wall does; a click on
// the stone still starts the fight.
TEST(Camera, AStoneBehindTheCharacterPullsTheCameraInFrontOfIt) {
    EnterTown("Warrior").SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    BaseMonsterCharacterEntity* stone = nullptr;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (monster->GetNode().name == "Near Stone") {
            stone = monster;
        }
    }
    ASSERT_TRUE(stone);
    Engine::Collider& body = *stone->FindComponent<Engine::Collider>();
    FollowCameraControls& rig = CameraRig();
    const Engine::Node& camera = rig.GetNode();
    const Vector3 away(1, 0, 0);
    for (const float swing : {-20.0f, 0.0f, 20.0f}) {
        hero.SetCurrentHp(hero.MaxHp());
        hero.Teleport(stone->Position() + away * 3.0f, Math::LookRotation(-away), false);
        // Looking from behind the stone, low, at the character.
        rig.xRotation = 10;
        rig.zoomDistance = 9;
        rig.yRotation = 90 + swing;
        PassTime(0.5f);
        const Vector3 eye = camera.Position();
        const Vector3 chest = hero.Position() + Vector3(0, 1.2f, 0);
        const Vector3 sight = chest - eye;
        SCOPED_TRACE(testing::Message() << "swung by " << swing << ", camera at " << eye.x << ", " << eye.y << ", "
                                        << eye.z);
        EXPECT_FALSE(body.Raycast(Ray(eye, Math::Normalized(sight)), Math::Length(sight))) << "the stone hides him";
        EXPECT_GT(Math::Distance(body.ClosestPoint(eye), eye), 0.3f) << "the camera is in the stone";
        EXPECT_GT(Math::Length(sight), 1.0f) << "the camera is in the character";
        EXPECT_FALSE(hero.ModelManager().IsHide());
        EXPECT_TRUE(IsDrawn(stone->GetNode())) << "the stone is left out of the picture";
        if (swing == 0.0f) {
            SavePicture("camera_before_a_stone");
        }
    }
    Click(OnScreen(*stone));
    WaitUntil([&] { return stone->CurrentHp() < stone->MaxHp(); }, 10);
}

/// A narrow place of a map, where walls stand close round the character.
struct NarrowPlace {
    std::string_view map;
    const char* what;
    const char* picture;
    Vector3 place;
};

constexpr NarrowPlace kNarrowPlaces[] = {
    {"Ninefold Sluice", "against the first room's east wall", "sluice_east_wall", {13.2f, 0, 2}},
    {"Ninefold Sluice", "in the first room's south-west corner", "sluice_corner", {-13.2f, 0, -13.2f}},
    {"Ninefold Sluice", "in the first room's north-east corner, by the gate", "sluice_north_east", {13, 0, 19}},
    {"Ninefold Sluice", "behind the tinker's barrels", "sluice_barrels", {-12.3f, 0, 1.3f}},
    {"Ninefold Sluice", "behind the tinker's crates", "sluice_crates", {-12, 0, 7.5f}},
    {"Ninefold Sluice", "in the first gate", "sluice_gate", {0, 0, 20}},
    {"Ninefold Sluice", "beside the first gate's pier", "sluice_pier", {-4.6f, 0, 21}},
    {"Ninefold Sluice", "beside a pillar by the gate", "sluice_pillar", {9.6f, 0, 17}},
    {"Ninefold Sluice", "in the second gate", "sluice_second_gate", {2.4f, 0, 56}},
    {"Cormorant Weir", "in the gatehouse", "weir_gatehouse", {0, 0, 26}},
    {"Cormorant Weir", "against the weir inside the yard", "weir_yard_wall", {-16, 0, 27.4f}},
    {"Cormorant Weir", "in the yard's far corner", "weir_yard_corner", {24.5f, 0, 54.5f}},
};

/// By the Sluice's two gate walls, where each gate's piers and lintel, and the pillars before the first, close in round
/// the way through. The Sluice's clock leaves time for no more places in one run than each table holds.
constexpr NarrowPlace kSluiceGateWalls[] = {
    {"Ninefold Sluice", "between the first gate wall and the pillar before it", "sluice_gate_pillar", {11, 0, 18.6f}},
    {"Ninefold Sluice", "coming up to the first gate, by its pier", "sluice_gate_coming", {2.6f, 0, 19.05f}},
    {"Ninefold Sluice", "in the first gate, under its lintel", "sluice_gate_lintel", {1.5f, 0, 20}},
    {"Ninefold Sluice", "through the first gate, by its pier", "sluice_gate_through", {-2.6f, 0, 21.6f}},
    {"Ninefold Sluice", "coming up to the second gate, by its pier", "sluice_second_gate_coming", {-2.6f, 0, 55.05f}},
    {"Ninefold Sluice", "in the second gate, under its lintel", "sluice_second_gate_lintel", {-1.5f, 0, 56}},
    {"Ninefold Sluice", "through the second gate, by its pier", "sluice_second_gate_through", {2.6f, 0, 57.6f}},
};

/// How far the corners of the near clip plane lie from the camera: any nearer, a surface is cut open on the screen.
float NearPlaneReach(const Engine::Camera& camera) {
    const float halfHeight = camera.nearClipPlane * std::tan(Math::kDegreesToRadians * camera.fieldOfView / 2.0f);
    const float halfWidth = halfHeight * camera.Aspect();
    return Math::Length(Vector3(halfWidth, halfHeight, camera.nearClipPlane));
}

/// What stands between two points, other than the character's own body.
std::optional<std::string> Blocker(const Vector3& from, const Vector3& to, int layerMask,
                                   const BasePlayerCharacterEntity& hero) {
    std::array<Engine::RaycastHit, 16> hits;
    const Vector3 way = to - from;
    const int count = Engine::Physics::RaycastAll(Ray(from, Math::Normalized(way)), Math::Length(way), hits, layerMask,
                                                  Engine::QueryTriggerInteraction::Ignore);
    for (const Engine::RaycastHit& hit : std::span(hits).first(count)) {
        if (hit.node->FindInParents<BasePlayerCharacterEntity>() != &hero) {
            return hit.node->name;
        }
    }
    return std::nullopt;
}

/// Whether the character shows in the middle part of the screen.
bool IsInTheFrame(BasePlayerCharacterEntity& hero) {
    const Vector3 chest = hero.Position() + Vector3(0, 1.2f, 0);
    const Engine::Node& camera = CameraRig().GetNode();
    const Vector2 at = OnScreen(chest);
    const Vector2 size = Engine::Screen::Size();
    return Math::Dot(chest - camera.Position(), camera.Forward()) > 0 && at.x > size.x * 0.1f && at.x < size.x * 0.9f &&
           at.y > size.y * 0.1f && at.y < size.y * 0.9f;
}

/// How much of the screen's height the character's head takes, with his hair or hat.
float HeadShareOfTheView(const BasePlayerCharacterEntity& hero) {
    constexpr float kHeadRadius = 0.3f;
    const Engine::Camera& camera = *CameraRig().CacheCamera();
    const float distance =
        Math::Distance(camera.GetNode().Position(), hero.GetNode().FindDescendant("HeadSocket")->Position());
    return 2.0f * std::asin(std::min(1.0f, kHeadRadius / distance)) * Math::kRadiansToDegrees / camera.fieldOfView;
}

/// What the view shows of the character wherever the player has turned it: the character himself, in the middle part
/// of the screen, from a camera out of the walls and out of him, and far enough from him that his head leaves room for
/// the place round him. Where walls stand too close behind him for that, the view is his own: he is not drawn, and the
/// view heads and tilts the way that the player chose, so that the way out shows.
void ExpectToSeeTheCharacter(BasePlayerCharacterEntity& hero) {
    const FollowCameraControls& rig = CameraRig();
    const Engine::Node& camera = rig.GetNode();
    const Vector3 eye = camera.Position();
    const Vector3 chest = hero.Position() + Vector3(0, 1.2f, 0);
    if (rig.ArmLength() < 0.01f) {
        EXPECT_TRUE(hero.ModelManager().IsHide()) << "the camera stands in a character who is drawn";
        EXPECT_NEAR(Math::DeltaAngle(camera.EulerAngles().y, rig.yRotation), 0.0f, 0.1f);
        EXPECT_NEAR(Math::DeltaAngle(camera.EulerAngles().x, rig.xRotation), 0.0f, 0.1f);
        const Vector3 back = Math::FromEuler(0, rig.yRotation, 0) * Math::kBack;
        std::array<Engine::RaycastHit, 16> walls;
        EXPECT_GT(Engine::Physics::SphereCast(Ray(chest, back), 0.5f, 1.5f, walls, rig.wallHitLayerMask,
                                              Engine::QueryTriggerInteraction::Ignore),
                  0)
            << "the view is his own with room behind him";
        return;
    }
    EXPECT_FALSE(Engine::Physics::CheckSphere(eye, NearPlaneReach(*rig.CacheCamera()), rig.wallHitLayerMask,
                                              Engine::QueryTriggerInteraction::Ignore))
        << "the camera is in a wall";
    EXPECT_EQ(Blocker(eye, chest, rig.wallHitLayerMask, hero), std::nullopt)
        << "the character is hidden from " << eye.x << ", " << eye.y << ", " << eye.z;
    EXPECT_GT(Math::Length(eye - chest), 1.0f) << "the camera is in the character";
    EXPECT_LT(HeadShareOfTheView(hero), 0.4f) << "his head fills the view";
    EXPECT_FALSE(hero.ModelManager().IsHide()) << "the character is not drawn";
    EXPECT_TRUE(IsInTheFrame(hero)) << "the view looks past the character";
}

/// Out to the farthest, then in to the nearest; steep, then level: whichever way the player turns the view with the
/// right button and however far the wheel takes it.
void LookRound(BasePlayerCharacterEntity& hero, const char* where) {
    const FollowCameraControls& rig = CameraRig();
    const Vector2 middle = Engine::Screen::Size() / 2.0f;
    for (const auto [notches, lift] : {std::pair(-8.0f, 0.0f), {8.0f, -80.0f}, {-3.0f, 160.0f}}) {
        TurnWheel(middle, notches);
        Drag(middle, middle + Vector2(0, lift), 1);
        for (int turn = 0; turn < 8; ++turn) {
            // The Weir's garrison fights him while he stands; he is kept whole.
            hero.SetCurrentHp(hero.MaxHp());
            Drag(middle, middle + Vector2(100, 0), 1);
            SCOPED_TRACE(testing::Message() << where << ", heading " << rig.yRotation << ", pitch " << rig.xRotation
                                            << ", zoom " << rig.zoomDistance);
            ExpectToSeeTheCharacter(hero);
        }
    }
}

/// At the narrow places of a map, the camera stays out of the walls and sees the character.
void LookRoundTheNarrowPlacesOf(std::string_view map, std::span<const NarrowPlace> places = kNarrowPlaces) {
    EnterTown().SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo(std::string(map));
    for (const NarrowPlace& narrow : places) {
        if (narrow.map != map) {
            continue;
        }
        hero.Teleport(narrow.place, Math::kIdentity, false);
        PassTime(0.5f);
        LookRound(hero, narrow.what);
        SavePicture(std::string("camera_") + narrow.picture);
    }
}

TEST(Camera, AtTheNarrowPlacesOfTheSluiceTheCameraStaysOutOfTheWallsAndSeesTheCharacter) {
    LookRoundTheNarrowPlacesOf("Ninefold Sluice");
}

// Coming up to either of the Sluice's gates, in it and through it, the view shows the character from far enough that
// his head leaves room for the way on, or from his own eyes; never from just over his head, nor from inside it.
TEST(Camera, AtTheSluicesGateWallsTheViewShowsTheCharacterAndTheWayOn) {
    LookRoundTheNarrowPlacesOf("Ninefold Sluice", kSluiceGateWalls);
}

// Turned round in a corner a frame at a time, the view goes into the character's eyes and out again: he is hidden in
// just the frames in which the camera stands in him, so that no frame shows the inside of his head, nor leaves him out
// of a view from behind.
TEST(Camera, InACornerTheCharacterIsHiddenInTheFramesInWhichTheCameraStandsInHim) {
    EnterTown().SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Ninefold Sluice");
    FollowCameraControls& rig = CameraRig();
    hero.Teleport({-13.2f, 0, -13.2f}, Math::kIdentity, false);
    PassTime(0.5f);
    int inHim = 0;
    for (int turn = 0; turn < 72; ++turn) {
        rig.yRotation += 5.0f;
        StepFrames(1);
        const bool isInHim = rig.ArmLength() < 0.01f;
        inHim += isInHim ? 1 : 0;
        EXPECT_EQ(hero.ModelManager().IsHide(), isInHim) << "heading " << rig.yRotation;
    }
    ASSERT_GT(inHim, 0) << "the view never went into his eyes";
    ASSERT_LT(inHim, 72) << "the view never came out of his eyes";
}

// A newcomer walks into each corner of the Sluice's first room, the corners by the way in first, and holds W, then A
// with it, into the walls. However he then turns the view with the right button and the wheel, the view shows him, or
// from his own eyes the way out; turned away from the walls, W walks him out.
TEST(Camera, FromEveryCornerOfTheSluicesFirstRoomThePlayerTurnsTheViewAndWalksOut) {
    EnterTown().SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Ninefold Sluice");
    const FollowCameraControls& rig = CameraRig();
    const Vector2 middle = Engine::Screen::Size() / 2.0f;
    const auto turnTo = [&](float heading) {
        for (int step = 0; step < 80; ++step) {
            const float left = Math::DeltaAngle(rig.yRotation, heading);
            if (std::abs(left) < 4.0f) {
                return;
            }
            Drag(middle, middle + Vector2(std::copysign(std::abs(left) > 15.0f ? 20.0f : 5.0f, left), 0), 1);
        }
        FAIL() << "the view did not turn to " << heading;
    };
    const auto hold = [&](std::initializer_list<Engine::KeyCode> keys, float seconds) {
        for (const Engine::KeyCode key : keys) {
            HoldKey(key);
        }
        for (float held = 0; held < seconds; held += 0.5f) {
            hero.SetCurrentHp(hero.MaxHp());
            PassTime(0.5f);
        }
        for (const Engine::KeyCode key : keys) {
            ReleaseKey(key);
        }
    };
    const Vector3 room(0, 0, 3);
    for (const auto& [what, corner] : {std::pair("south-east", Vector3(14, 0, -14)),
                                       {"south-west", {-14, 0, -14}},
                                       {"north-east", {14, 0, 20}},
                                       {"north-west", {-14, 0, 20}}}) {
        SCOPED_TRACE(what);
        hero.Teleport(room, Math::kIdentity, false);
        PassTime(0.5f);
        const Vector3 in = corner - room;
        turnTo(std::atan2(in.x, in.z) * Math::kRadiansToDegrees);
        hold({Engine::KeyCode::W}, 7);
        hold({Engine::KeyCode::A, Engine::KeyCode::W}, 1);
        const Vector3 pinned = hero.Position();
        ASSERT_LT(Math::Length(Math::XZ(pinned - corner)), 2.5f) << "he did not reach the corner";
        LookRound(hero, what);
        SavePicture(std::string("camera_sluice_pinned_") + what);
        turnTo(std::atan2(-in.x, -in.z) * Math::kRadiansToDegrees);
        hold({Engine::KeyCode::W}, 1.5f);
        EXPECT_GT(Math::Length(Math::XZ(hero.Position() - pinned)), 3.0f) << "W did not walk him out";
    }
}

// Whoever walks into a gate with the view turned to it arrives facing into the map, away from the gate that leads back,
// with the camera behind him: in the Sluice the first gate lies ahead in the view, and W walks him towards it.
TEST(Camera, WhoeverWalksThroughAGateArrivesFacingIntoTheMapWithTheCameraBehindHim) {
    EnterTown().SetLevel(30);
    struct Gate {
        std::string from;
        std::string to;
        Vector3 position;
        Vector3 forward;
    };
    const std::vector<std::string> maps{"Drykeel", "Wrackweed Shoals", "Ninefold Sluice", "Cormorant Weir"};
    std::vector<Gate> gates;
    for (const std::string& map : maps) {
        TravelTo(map);
        PassTime(0.5f);
        for (const WarpPortalEntity* portal : Engine::Scenes::FindAll<WarpPortalEntity>()) {
            gates.push_back({map, portal->warpToMapInfo->Id(), portal->Position(), portal->GetNode().Forward()});
        }
    }
    const auto yawOf = [](const Vector3& direction) {
        return std::atan2(direction.x, direction.z) * Math::kRadiansToDegrees;
    };
    int pairs = 0;
    for (const Gate& gate : gates) {
        const auto back = std::ranges::find_if(
            gates, [&](const Gate& other) { return other.from == gate.to && other.to == gate.from; });
        if (back == gates.end()) {
            continue;
        }
        SCOPED_TRACE(gate.from + " to " + gate.to);
        ++pairs;
        BasePlayerCharacterEntity& walker = TravelTo(gate.from);
        if (gate.to == "Ninefold Sluice") {
            Give(walker, "Sluice Tally");
        }
        walker.Teleport(gate.position + gate.forward * 4.0f, Math::LookRotation(-gate.forward), false);
        CameraRig().yRotation = yawOf(-gate.forward);
        PassTime(0.5f);
        // W is let go as the gate takes him, as a player does when the screen goes dark.
        HoldKey(Engine::KeyCode::W);
        WaitUntil([&] { return BaseGameNetworkManager::CurrentMapInfo()->Id() == gate.to; }, 5);
        ReleaseKey(Engine::KeyCode::W);
        BasePlayerCharacterEntity& hero = ArriveIn(gate.to);
        PassTime(0.5f);
        SavePicture("camera_arrival_" + gate.from + "_" + gate.to);

        const float wayOn = yawOf(back->forward);
        EXPECT_LT(std::abs(Math::DeltaAngle(hero.CurrentRotation().y, wayOn)), 10.0f) << "he faces the wrong way";
        const FollowCameraControls& rig = CameraRig();
        EXPECT_LT(std::abs(Math::DeltaAngle(rig.yRotation, wayOn)), 10.0f) << "the view looks the wrong way";
        const Vector2 behind = Math::XZ(rig.GetNode().Position() - hero.Position());
        EXPECT_LT(Math::Dot(Math::Normalized(behind), Math::Normalized(Math::XZ(back->forward))), -0.8f)
            << "the camera is not behind him";
        if (gate.to == "Ninefold Sluice") {
            const Vector3 firstGate = Controller().GameplayCamera()->WorldToScreenPoint({0, 2, 20});
            const Vector2 screen = Engine::Screen::Size();
            EXPECT_GT(firstGate.z, 0.0f) << "the first gate is behind the view";
            EXPECT_TRUE(firstGate.x > 0 && firstGate.x < screen.x && firstGate.y > 0 && firstGate.y < screen.y)
                << "the first gate is out of the view";
            const Vector3 start = hero.Position();
            HoldKey(Engine::KeyCode::W);
            PassTime(1.5f);
            ReleaseKey(Engine::KeyCode::W);
            EXPECT_GT(hero.Position().z - start.z, 3.0f) << "W does not walk him on towards the gate";
        }
    }
    EXPECT_GE(pairs, 4);
}

TEST(Camera, AtTheNarrowPlacesOfTheWeirTheCameraStaysOutOfTheWallsAndSeesTheCharacter) {
    LookRoundTheNarrowPlacesOf("Cormorant Weir");
}

/// The middle of the title on the plate that is drawn over an entity, on the screen; throws when none is drawn.
template <typename Plate>
Vector2 PlateTitleOnScreen(const BaseGameEntity& entity) {
    for (Plate* plate : Engine::Scenes::FindAll<Plate>()) {
        if (plate->Entity() == &entity && plate->IsPlateShown() && plate->uiTextTitle) {
            Vector2 sum;
            for (const Vector3& corner :
                 plate->uiTextTitle->GetNode().template FindComponent<Engine::RectTransform>()->WorldCorners()) {
                sum += OnScreen(corner);
            }
            return sum / 4.0f;
        }
    }
    throw std::runtime_error("No plate is drawn over " + entity.entityTitle);
}

/// Presses, and lets go in the next frame together with the whole movement, as a quick hand does while the game draws
/// few frames a second.
void QuickDrag(Spot from, Spot to, int button) {
    MoveMouse(from);
    Engine::Input::Post(Engine::InputEvents::Key{Engine::MouseButtonKey(button), true});
    StepFrames(1);
    Engine::Input::Post(Engine::InputEvents::MouseMove{to.point, to.point - from.point});
    Engine::Input::Post(Engine::InputEvents::Key{Engine::MouseButtonKey(button), false});
    PassTime(0.5f);
}

/// A flick: the press, the movement and the release come between two frames.
void FlickDrag(Spot from, Spot to, int button) {
    MoveMouse(from);
    Engine::Input::Post(Engine::InputEvents::Key{Engine::MouseButtonKey(button), true});
    Engine::Input::Post(Engine::InputEvents::MouseMove{to.point, to.point - from.point});
    Engine::Input::Post(Engine::InputEvents::Key{Engine::MouseButtonKey(button), false});
    PassTime(0.5f);
}

// A right-drag turns the view as far from a name plate as from open sky, slowly, quickly or in a flick: the plates over
// the player's own character, a monster and an NPC take no click, so they take no drag either, and a drag whose
// movement comes in the frame of its release turns the view by all of it.
TEST(Camera, ARightDragTurnsTheViewFromANamePlateAndWhenItEndsWithItsMovement) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Drykeel");
    const NpcEntity& npc = NpcNamed("Anchorsmith Borrun");
    const Vector3 facing = npc.GetNode().Forward();
    hero.Teleport(npc.Position() + facing * 6.0f, Math::LookRotation(-facing), false);
    PassTime(0.5f);
    const auto& foe = Spawn("templates/monsters/cockle_hopper", hero.Position() - facing * 3.0f + Vector3(1, 0, 0));
    FollowCameraControls& rig = CameraRig();
    const auto lookAt = [&](const BaseGameEntity& subject) {
        const Vector3 way = subject.Position() - hero.Position();
        rig.yRotation = Math::ToEuler(Math::LookRotation(Vector3(way.x, 0, way.z))).y;
        PassTime(0.5f);
    };
    const auto turnOf = [&](void (*drag)(Spot, Spot, int), Vector2 from) {
        const float heading = rig.yRotation;
        drag(from, from + Vector2(120, 0), 1);
        return std::abs(Math::DeltaAngle(heading, rig.yRotation));
    };
    const Vector2 sky = Engine::Screen::Size() * Vector2(0.3f, 0.8f);
    ASSERT_TRUE(Engine::Canvas::Raycast(sky).empty());
    lookAt(npc);
    const float slowFromTheSky = turnOf(Drag, sky);
    ASSERT_GT(slowFromTheSky, 10.0f);

    struct Row {
        const char* name;
        const BaseGameEntity* subject;
        std::optional<Vector2> (*plate)(const BaseGameEntity&);
    };
    const auto noPlate = [](const BaseGameEntity&) { return std::optional<Vector2>(); };
    const auto characterPlate = [](const BaseGameEntity& entity) {
        return std::optional(PlateTitleOnScreen<UICharacterEntity>(entity));
    };
    const auto npcPlate = [](const BaseGameEntity& entity) {
        return std::optional(PlateTitleOnScreen<UINpcEntity>(entity));
    };
    for (const Row& row : {Row{"sky", &npc, noPlate}, Row{"own plate", &hero, characterPlate},
                           Row{"monster's plate", &foe, characterPlate}, Row{"npc's plate", &npc, npcPlate}}) {
        for (const auto& [how, drag] :
             {std::pair("slow", &Drag), std::pair("quick", &QuickDrag), std::pair("flick", &FlickDrag)}) {
            SCOPED_TRACE(fmt::format("{}, {}", row.name, how));
            lookAt(row.subject == &hero ? npc : *row.subject);
            const Vector2 from = row.plate(*row.subject).value_or(sky);
            SavePicture(fmt::format("camera_right_drag_from_{}", row.name));
            EXPECT_NEAR(turnOf(drag, from), slowFromTheSky, slowFromTheSky * 0.1f);
        }
    }
}

// In a fight in the Sluice, Clankers that come round behind the character stand between him and the camera, and as
// tall as he is. They do not pull the camera in, nor is he hidden behind them: those that stand in the way are left
// out of the picture while they do, and a foe before him still shows.
TEST(Camera, FoesBetweenTheCameraAndTheCharacterDoNotHideHim) {
    EnterTown("Warrior").SetLevel(30);
    BasePlayerCharacterEntity& hero = TravelTo("Ninefold Sluice");
    FollowCameraControls& rig = CameraRig();
    hero.Teleport({0, 0, 8}, Math::kIdentity, false);
    rig.yRotation = 0;
    PassTime(0.5f);
    const Vector3 back = Math::FromEuler(0, rig.yRotation, 0) * Math::kBack;
    const Vector3 right = Math::FromEuler(0, rig.yRotation, 0) * Vector3(1, 0, 0);
    std::vector<BaseMonsterCharacterEntity*> behind;
    for (const Vector3& at : {back * 1.6f, back * 1.4f + right * 1.3f, back * 1.4f - right * 1.3f}) {
        behind.push_back(&Spawn<BaseMonsterCharacterEntity>("templates/monsters/sluice_clanker", hero.Position() + at));
    }
    auto& ahead = Spawn<BaseMonsterCharacterEntity>("templates/monsters/sluice_clanker", hero.Position() - back * 2.0f);
    for (const float pitch : {28.0f, 10.0f}) {
        rig.xRotation = pitch;
        for (int look = 0; look < 6; ++look) {
            hero.SetCurrentHp(hero.MaxHp());
            PassTime(0.3f);
            SCOPED_TRACE(testing::Message() << "pitch " << pitch << ", look " << look);
            EXPECT_TRUE(IsSeen(hero)) << "the Clankers hide him";
            EXPECT_NEAR(rig.ArmLength(), rig.zoomDistance, 0.01f) << "the Clankers pulled the camera in";
            EXPECT_TRUE(IsDrawn(ahead.GetNode())) << "the foe before him is not drawn";
        }
    }
    SavePicture("camera_clankers_behind");
    ASSERT_FALSE(std::ranges::all_of(behind, [](const auto* foe) { return IsDrawn(foe->GetNode()); }));

    // The foe he has chosen to fight is drawn even where it stands in the way: he must see what he strikes at.
    BaseMonsterCharacterEntity& chosen = *behind.front();
    hero.SetTargetEntity(&chosen);
    PassTime(0.3f);
    EXPECT_TRUE(IsDrawn(chosen.GetNode())) << "the foe he fights is hidden";
    hero.SetTargetEntity(nullptr);

    // Turned round, the view has them before him, and they show again.
    rig.yRotation = 180;
    PassTime(0.5f);
    for (const BaseMonsterCharacterEntity* foe : behind) {
        EXPECT_TRUE(IsDrawn(foe->GetNode()));
    }
}

} // namespace
} // namespace Fenwyr
