#include "characters/player_character.hpp"
#include "control/base_player_character_controller.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "core/movement_state.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world/terrain.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/maps/game_spawn_area.hpp"
#include "models/character_model_manager.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "world/movement/ladders/ladder.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace Fenwyr {
namespace {

using namespace Engine;
using namespace Testing;
using Engine::KeyCode;

struct Sight {
    const char* map;
    const char* picture;
    /// Where the player stands, and which way.
    Vector3 place;
    float yaw;
};

/// Views from the player's camera, among the landmarks of each map.
constexpr Sight kSights[] = {
    {"Drykeel", "map_drykeel_square", {0, 0, -4}, 0},         {"Drykeel", "map_drykeel_jetty", {36, 0, -20}, 0},
    {"Drykeel", "map_drykeel_lookout", {28, 0, 4}, 0},        {"Drykeel", "map_drykeel_lift", {44, 0, -3}, 0},
    {"Drykeel", "map_drykeel_hulls", {-10, 0, 2}, 250},       {"Wrackweed Shoals", "map_shoals_camp", {0, 0, -14}, 0},
    {"Wrackweed Shoals", "map_shoals_field", {8, 0, 28}, 30}, {"Wrackweed Shoals", "map_shoals_pool", {-34, 0, -47}, 0},
    {"Wrackweed Shoals", "map_shoals_pit", {60, 0, 6}, 0},    {"Wrackweed Shoals", "map_shoals_stone", {-48, 0, 38}, 0},
    {"Ninefold Sluice", "map_sluice_entry", {0, 0, -10}, 0},  {"Ninefold Sluice", "map_sluice_gate", {0, 0, 30}, 0},
    {"Ninefold Sluice", "map_sluice_boss", {4, 0, 66}, 0},    {"Cormorant Weir", "map_weir_front", {0, 0, -4}, 0},
    {"Cormorant Weir", "map_weir_yard", {-6, 0, 32}, 20},
};

/// The ground at a place: the terrain's height, or nothing where it is not in the map.
std::optional<float> GroundAt(const Vector3& place) {
    const Terrain* land = Terrain::Active();
    if (!land || !land->data) {
        return std::nullopt;
    }
    const Vector3 local = place - land->Position();
    if (local.x < 0 || local.z < 0 || local.x > land->data->size.x || local.z > land->data->size.z) {
        return std::nullopt;
    }
    return land->Position().y + land->data->HeightAt(local.x, local.z);
}

void ExpectReachable(const Vector3& from, const Vector3& place, const std::string& name) {
    SCOPED_TRACE(name);
    const std::optional<float> ground = GroundAt(place);
    ASSERT_TRUE(ground.has_value()) << "outside the land";
    EXPECT_NEAR(*ground, 0.0f, 0.3f) << "not on level ground";
    EXPECT_TRUE(NavMesh::SamplePosition(place, 1.5f).has_value()) << "not on the navigation mesh";
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath(from, place, kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
}

void ExpectReachable(const Vector3& from, const Node& node) {
    ExpectReachable(from, node.Position(), node.name);
}

TEST(StarterMaps, PeopleCanWalkFromTheArrivalToEveryoneAndEverythingThatTheyVisit) {
    EnterTown();
    for (const char* map : {"Drykeel", "Wrackweed Shoals", "Ninefold Sluice", "Cormorant Weir"}) {
        SCOPED_TRACE(map);
        const Vector3 arrival = TravelTo(map).Position();
        PassTime(1);
        for (const NpcEntity* npc : Scenes::FindAll<NpcEntity>()) {
            ExpectReachable(arrival, npc->GetNode());
        }
        for (const WarpPortalEntity* portal : Scenes::FindAll<WarpPortalEntity>()) {
            ExpectReachable(arrival, portal->GetNode());
        }
        for (const GameSpawnArea* area : Scenes::FindAll<GameSpawnArea>()) {
            ExpectReachable(arrival, area->GetNode());
        }
        for (const BaseMonsterCharacterEntity* monster : Scenes::FindAll<BaseMonsterCharacterEntity>()) {
            NavMeshPath path;
            EXPECT_TRUE(NavMesh::CalculatePath(arrival, monster->Position(), kAllAreas, path))
                << monster->GetNode().name;
        }
    }
}

// Whoever walks through a gate comes out on the road that leads from the gate back, far enough out that the gate stands
// behind the camera rather than in front of it, on ground that goes everywhere.
TEST(StarterMaps, ATravellerArrivesOnTheRoadFromTheGateBack) {
    EnterTown();
    struct Gate {
        std::string from;
        std::string to;
        Vector3 position;
        Vector3 forward;
        Vector3 arrival;
    };
    const std::vector<std::string> maps{"Drykeel", "Wrackweed Shoals", "Ninefold Sluice", "Cormorant Weir"};
    std::vector<Gate> gates;
    for (const std::string& map : maps) {
        TravelTo(map);
        PassTime(0.5f);
        for (const WarpPortalEntity* portal : Scenes::FindAll<WarpPortalEntity>()) {
            gates.push_back({map, portal->warpToMapInfo->Id(), portal->Position(), portal->GetNode().Forward(),
                             portal->warpToPosition});
        }
    }
    int pairs = 0;
    for (const std::string& map : maps) {
        TravelTo(map);
        PassTime(0.5f);
        for (const Gate& gate : gates) {
            const auto back = std::ranges::find_if(
                gates, [&](const Gate& other) { return other.from == gate.to && other.to == gate.from; });
            if (gate.to != map || back == gates.end()) {
                continue;
            }
            SCOPED_TRACE(gate.from + " to " + gate.to);
            ++pairs;
            const Vector3 out = gate.arrival - back->position;
            EXPECT_GT(glm::length(out), 9.0f) << "the gate back fills the view";
            EXPECT_LT(glm::length(out), 13.0f) << "far from the gate back";
            EXPECT_GT(glm::dot(glm::normalize(out), back->forward), 0.9f) << "off the road from the gate back";
            ExpectReachable(back->position, gate.arrival, "the arrival");
        }
    }
    EXPECT_GE(pairs, 4);
}

TEST(StarterMaps, TheTownLookoutIsClimbedByItsLadder) {
    EnterTown();
    const Node& ladder = Scenes::Find<Ladder>()->GetNode();
    Me().Teleport(ladder.Position() + Vector3(0, 0, 2), Math::kIdentity, false);
    PassTime(0.5f);
    // The camera looks north, and the ladder stands on the lookout's south face.
    HoldKey(KeyCode::S);
    PassTime(0.8f);
    ReleaseKey(KeyCode::S);
    HoldKey(KeyCode::Space);
    PassTime(4.0f);
    ReleaseKey(KeyCode::Space);
    PassTime(0.5f);
    EXPECT_NEAR(Me().Position().y, 4.0f, 0.2f);
    EXPECT_TRUE(HasFlag(Me().GetMovementState(), MovementState::IsGrounded));
}

// A newcomer of the first level walks into the gate to the shoals, which asks for the second: he stays in town and is
// told which level it asks for, whether he walks in or uses it.
TEST(StarterMaps, TheGateToTheShoalsTellsANewcomerWhichLevelItAsksFor) {
    EnterTown();
    Me().Teleport(PortalTo("Wrackweed Shoals").Position() + Vector3(0, 0, 3), Math::kIdentity, false);
    PassTime(0.5f);
    HoldKey(KeyCode::S);
    PassTime(1.0f);
    ReleaseKey(KeyCode::S);
    WaitUntil([] { return ShowsText("Wrackweed Shoals opens at level 2; you are level 1."); }, 3);
    EXPECT_EQ(Scenes::ActiveName(), "drykeel");
    // Its use key, beside it, says the same.
    WaitUntil([] { return !ShowsText("Wrackweed Shoals opens at level 2; you are level 1."); }, 5);
    PressKey(KeyCode::E);
    WaitUntil([] { return ShowsText("Wrackweed Shoals opens at level 2; you are level 1."); }, 3);
    EXPECT_EQ(Scenes::ActiveName(), "drykeel");
}

// A guest of the first level who steps into the gate hears from the host which level it asks for, with the map named
// in the guest's own language.
TEST(StarterMaps, TheGateToTheShoalsTellsAGuestWhichLevelItAsksForInHisLanguage) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand());
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    guest.Do([] {
        LanguageManager::ChangeLanguage("TR");
        PassTime(0.5f);
    });
    visitor.Teleport(PortalTo("Wrackweed Shoals").Position(), Math::kIdentity, false);
    guest.Do([] { WaitUntil([] { return ShowsText("Yosunlu Sığlık 2. seviyede açılır; sen 1. seviyedesin."); }, 3); });
    PassTime(1);
    EXPECT_TRUE(guest.Holds([] { return Scenes::ActiveName() == "drykeel"; }));
}

/// Which way a character faces, in degrees about the upright, from -180 to 180.
float HeadingOf(const BasePlayerCharacterEntity& character) {
    const Vector3 forward = character.GetNode().Rotation() * Math::kForward;
    return std::atan2(forward.x, forward.z) * 180.0f / std::numbers::pi_v<float>;
}

// The host who walks into the gate to the shoals takes his guest along, and both come out facing the way the gate sends
// them, whichever way each faced as he went in: the guest on his own screen as on the host's.
TEST(StarterMaps, AGuestTakenThroughAGateFacesTheWayItSendsHimAsTheHostDoes) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand());
    host.SetLevel(2);
    BasePlayerCharacterEntity& visitor = AdmitDeckhandBeside(guest, host);
    visitor.SetLevel(2);
    const WarpPortalEntity& gate = PortalTo("Wrackweed Shoals");
    ASSERT_TRUE(gate.warpOverrideRotation);
    const float sent = gate.warpToRotation.y;
    // The guest walks back toward the town, away from where the gate sends him.
    guest.Do([] {
        HoldKey(Engine::KeyCode::S);
        PassTime(0.6f);
        ReleaseKey(Engine::KeyCode::S);
        PassTime(0.5f);
    });
    host.Teleport(gate.Position(), Math::LookRotation(Math::kRight), false);
    WaitUntil([] { return Engine::Scenes::ActiveName() == "wrackweed_shoals"; }, 10);
    guest.Do([] {
        WaitUntil([] { return Engine::Scenes::ActiveName() == "wrackweed_shoals" && Network().OwnCharacterEntity(); },
                  10);
    });
    PassTime(1);
    EXPECT_NEAR(HeadingOf(Me()), sent, 1.0f) << "the host";
    guest.Do(
        [](const std::string& heading) {
            EXPECT_NEAR(HeadingOf(Me()), std::stof(heading), 1.0f) << "the guest on his own screen";
        },
        std::to_string(sent));
    const auto others = Engine::Scenes::FindAll<BasePlayerCharacterEntity>();
    const auto copy =
        std::ranges::find_if(others, [](const BasePlayerCharacterEntity* other) { return other != &Me(); });
    ASSERT_NE(copy, others.end());
    EXPECT_NEAR(HeadingOf(**copy), sent, 1.0f) << "the guest on the host's screen";
}

// The dungeon's six minutes count down beside the player's name, and only there.
TEST(StarterMaps, TheSluiceShowsItsTimeLeft) {
    EnterTown().SetLevel(20);
    PassTime(0.5f);
    EXPECT_EQ(FindWidget("Vitals/LeftTime"), nullptr);
    TravelTo("Ninefold Sluice");
    WaitUntil([] { return ShowsText("5:5"); }, 3);
    EXPECT_NE(FindWidget("Vitals/LeftTime/Caption"), nullptr);
}

/// The node of a box collider of the map, by its name and, where several share it, its parent's.
const Engine::Node& BoxNamed(std::string_view name, std::string_view parent = {}) {
    for (const Engine::BoxCollider* box : Engine::Scenes::FindAll<Engine::BoxCollider>()) {
        const Engine::Node& node = box->GetNode();
        if (node.name == name && (parent.empty() || node.Parent()->name == parent)) {
            return node;
        }
    }
    throw std::runtime_error("This map has no box named " + std::string(name));
}

/// The player's own camera, not the map's, which looks straight down.
FollowCameraControls& PlayersCameraRig() {
    for (FollowCameraControls* rig : Engine::Scenes::FindAll<FollowCameraControls>()) {
        if (rig->xRotation < 89) {
            return *rig;
        }
    }
    throw std::runtime_error("The player has no camera");
}

// Walking on through a gate of the Sluice, the camera comes in under the lintel instead of passing through the stone.
TEST(StarterMaps, TheCameraStaysOutOfTheSluiceGates) {
    EnterTown().SetLevel(20);
    BasePlayerCharacterEntity& player = TravelTo("Ninefold Sluice");
    const Engine::Node& lintel = BoxNamed("Lintel", "Gate 1");
    const Engine::Node& camera = PlayersCameraRig().GetNode();
    for (float past = 1; past <= 12; ++past) {
        player.Teleport(lintel.Position() + Vector3(0, -lintel.Position().y, past), Math::kIdentity, false);
        PassTime(0.3f);
        const Vector3 offset = camera.Position() - lintel.Position();
        EXPECT_FALSE(std::abs(offset.x) < 3 && std::abs(offset.y) < 1.2f && std::abs(offset.z) < 0.8f)
            << "the camera is in the lintel " << past << " m past the gate";
    }
}

// Walking round a market stall with the camera turned onto it, the camera stays out from under the stall's awning,
// and where the stall pushes it into the player's own body, that body is not drawn.
TEST(StarterMaps, TheCameraStaysOutOfTheStallsAndSeesNoInsideOfThePlayer) {
    BasePlayerCharacterEntity& player = EnterTown();
    const Engine::Node& stall = BoxNamed("Chandlers Stall");
    FollowCameraControls& rig = PlayersCameraRig();
    const Engine::Node& camera = rig.GetNode();
    const auto look = [&](const Vector3& place, const Vector3& facing, float zoom, float pitch) {
        player.Teleport(place, Math::LookRotation(facing), false);
        rig.yRotation = Math::ToEuler(Math::LookRotation(facing)).y;
        rig.xRotation = pitch;
        rig.zoomDistance = zoom;
        PassTime(0.1f);
    };
    // Where the stall would push the camera into the player, the camera looks down over him instead, and where that
    // way is shut too, his body is not drawn.
    for (float around = 0; around < 360; around += 45) {
        const Vector3 side = Math::FromEuler(0, around, 0) * Math::kForward;
        for (const float away : {2.2f, 3.0f}) {
            for (const auto [zoom, pitch] : {std::pair(3.0f, 5.0f), {6.0f, 20.0f}}) {
                SCOPED_TRACE(testing::Message() << around << " degrees round, " << away << " m out, zoom " << zoom);
                // The player looks away from the stall, so the camera behind them looks at it.
                look(stall.Position() + side * away, side, zoom, pitch);
                const Vector3 inStall = Math::Inverse(stall.Rotation()) * (camera.Position() - stall.Position());
                EXPECT_FALSE(std::abs(inStall.x) < 1.5f && inStall.y < 2.7f && std::abs(inStall.z - 0.1f) < 1.0f)
                    << "the camera is under the awning at " << inStall.x << ", " << inStall.y << ", " << inStall.z;
                const Vector3 fromFeet = camera.Position() - player.Position();
                if (Math::Length(Vector3(fromFeet.x, 0, fromFeet.z)) < 0.45f && fromFeet.y < 2.0f) {
                    EXPECT_TRUE(player.ModelManager().IsHide()) << "the camera sees the inside of the player";
                }
            }
        }
    }
    SavePicture("camera_pushed_in_by_the_stall");
    look(Vector3(0, 0, -4), Math::kForward, 9, 28);
    EXPECT_FALSE(player.ModelManager().IsHide()) << "on the open square the player is seen again";
}

// With a lantern post just before the camera and the ground beyond it seen nearly edge-on, the software renderer that
// many players have took 24 s for this frame. The bound is far above a frame's cost and far below that.
TEST(StarterMaps, ALanternPostBeforeTheCameraDoesNotHoldUpTheFrame) {
    constexpr std::chrono::seconds kLongestFrame{10};
    EnterTown();
    LookPastLanternPost();
    const auto start = std::chrono::steady_clock::now();
    SavePicture("lantern_post_before_the_camera");
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestFrame);
}

// The siege's guards and its windlass are one character each, so that no nameless plate stands among them.
TEST(StarterMaps, EveryoneAtTheWeirHasANameAndALevel) {
    EnterTown().SetLevel(30);
    TravelTo("Cormorant Weir");
    PassTime(1);
    int guards = 0;
    for (const BaseCharacterEntity* character : Scenes::FindAll<BaseCharacterEntity>()) {
        EXPECT_FALSE(character->EntityTitle().empty()) << character->GetNode().name;
        EXPECT_GT(character->Level(), 1) << character->GetNode().name;
        guards += character->EntityTitle() == "Weir Pikehand";
    }
    EXPECT_EQ(guards, 4);
}

TEST(StarterMaps, TheCargoLiftCarriesAPlayerUpAndBackDown) {
    EnterTown();
    Node* scenery = nullptr;
    for (Node* root : Scenes::Roots()) {
        scenery = root->name == "Scenery" ? root : scenery;
    }
    ASSERT_NE(scenery, nullptr);
    const Node& platform = *scenery->FindChild("Cargo Lift")->FindDescendant("Platform");
    Me().Teleport(platform.Position() + Vector3(0, 0.5f, 0), Math::kIdentity, false);
    PassTime(0.5f);
    float highest = 0;
    float lowest = 10;
    // A whole round of the lift, on which the player keeps standing on the platform.
    for (int step = 0; step < 170; ++step) {
        PassTime(0.1f);
        EXPECT_NEAR(Me().Position().y, platform.Position().y + 0.25f, 0.2f) << step;
        highest = std::max(highest, Me().Position().y);
        lowest = std::min(lowest, Me().Position().y);
    }
    EXPECT_GT(highest, 3.5f);
    EXPECT_LT(lowest, 0.5f);
}

TEST(StarterMaps, ShowTheirLandmarksFromThePlayersCamera) {
    EnterTown();
    for (const Sight& sight : kSights) {
        SCOPED_TRACE(sight.picture);
        BasePlayerCharacterEntity& player = TravelTo(sight.map);
        Vector3 place = sight.place;
        place.y = GroundAt(place).value_or(0.0f);
        player.Teleport(place, Math::FromEuler(0, sight.yaw, 0), false);
        PassTime(1.5f);
        SavePicture(sight.picture);
        // The player stands on the ground rather than in it or above it.
        const std::optional<float> ground = GroundAt(player.Position());
        ASSERT_TRUE(ground.has_value());
        EXPECT_NEAR(player.Position().y, *ground, 0.3f);
    }
}

void ExpectOnTheMap(const std::string& scene) {
    ASSERT_EQ(Scenes::ActiveName(), scene);
    const BasePlayerCharacterEntity& player = Me();
    ASSERT_FALSE(player.IsDead());
    const Vector3 place = player.Position();
    const std::optional<float> ground = GroundAt(place);
    ASSERT_TRUE(ground.has_value()) << "off the map at " << place.x << ", " << place.z;
    EXPECT_GT(place.y, *ground - 0.5f) << "under the ground at " << place.x << ", " << place.z;
}

// Whoever walks straight on from a map's arrival, whichever way, is stopped by the map's bounds: he stays on the
// ground of the map, alive, instead of walking off its edge and falling to his death.
TEST(StarterMaps, NobodyWalksOffTheEdgeOfAMap) {
    EnterTown().SetLevel(30);
    struct Walk {
        KeyCode key;
        const char* way;
        /// The camera looks north.
        Vector3 direction;
    };
    const Walk walks[] = {{KeyCode::W, "north", {0, 0, 1}},
                          {KeyCode::S, "south", {0, 0, -1}},
                          {KeyCode::D, "east", {1, 0, 0}},
                          {KeyCode::A, "west", {-1, 0, 0}}};
    for (const char* map : {"Drykeel", "Wrackweed Shoals", "Ninefold Sluice", "Cormorant Weir"}) {
        const Vector3 arrival = TravelTo(map).Position();
        // The view comes onto each map behind him, however he faced as he left the last; it is turned north.
        CameraRig().yRotation = 0;
        PassTime(0.5f);
        const std::string scene = Scenes::ActiveName();
        const Vector3 size = Terrain::Active()->data->size;
        for (const Walk& walk : walks) {
            SCOPED_TRACE(std::string(map) + ", walking " + walk.way);
            // A gate on the way would take the walker to another map: he passes beside it.
            Vector3 start = arrival;
            for (const WarpPortalEntity* portal : Scenes::FindAll<WarpPortalEntity>()) {
                const Vector3 offset = Math::Flattened(portal->Position() - arrival);
                if (Math::Dot(offset, walk.direction) > 0 &&
                    Math::Length(offset - walk.direction * Math::Dot(offset, walk.direction)) < 3) {
                    start = arrival + Math::Cross(walk.direction, Math::kUp) * 5.0f;
                }
            }
            Me().Teleport(start, Math::kIdentity, false);
            PassTime(0.5f);
            HoldKey(walk.key);
            // Long enough at a run to cross the whole map. The garrison of the Weir's yard fights him on the way: he is
            // kept whole, so that only a fall could kill him.
            for (float walked = 0; walked < std::max(size.x, size.z) / 4; ++walked) {
                ExpectOnTheMap(scene);
                Me().SetCurrentHp(Me().MaxHp());
                PassTime(1);
            }
            ReleaseKey(walk.key);
            PassTime(1);
            ExpectOnTheMap(scene);
        }
    }
}

// A player who broke a Thirsting Dravok Stone and left the game where it had stood finds it standing again at the next
// start, as the map's monsters all do. He is not inside it: he stands beside it, where the stick walks him away.
TEST(StarterMaps, ACharacterSavedWhereABrokenStoneStoodStandsClearOfItAtTheNextStart) {
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true}).SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    const auto nearStone = [] {
        for (BaseMonsterCharacterEntity* monster : Scenes::FindAll<BaseMonsterCharacterEntity>()) {
            if (monster->GetNode().name == "Near Stone") {
                return monster;
            }
        }
        throw std::runtime_error("the shoals have no Near Stone");
    };
    BaseMonsterCharacterEntity& stone = *nearStone();
    const Vector3 stood = stone.Position();
    DamageHit blow{.fromPosition = hero.Position(),
                   .instigator = hero.GetInfo(),
                   .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
    blow.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {100'000.0f, 100'000.0f};
    stone.ApplyDamage(blow);
    ASSERT_TRUE(stone.IsDead());
    PassTime(2);
    hero.Teleport(stood, Math::kIdentity, false);
    PassTime(1);
    ASSERT_LT(Math::Distance(Math::XZ(hero.Position()), Math::XZ(stood)), 0.5f) << "he cannot stand where it stood";

    Network().StopHost();
    WaitUntil([] { return Scenes::ActiveName() == "home"; });
    const SlowFrames slow(5);
    PassTime(1.5f);
    Click("Play alone");
    Click("Set sail");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    PassTime(1);
    BaseMonsterCharacterEntity& again = *nearStone();
    ASSERT_FALSE(again.IsDead());
    const Collider& body = *again.FindComponent<Collider>();
    SavePicture("map_shoals_back_by_the_stone");
    EXPECT_GT(Math::Distance(body.ClosestPoint(Me().Position() + Vector3(0, 1, 0)), Me().Position() + Vector3(0, 1, 0)),
              0.2f)
        << "he stands inside the stone";

    const Vector3 start = Me().Position();
    const Vector2 stick = MiddleOf("Gameplay/MoveJoystick/Base");
    PutFinger(stick);
    SlideFinger(stick + Vector2(0, 60));
    PassTime(1.5f);
    LiftFinger();
    PassTime(0.3f);
    EXPECT_GT(Math::Distance(start, Me().Position()), 2.0f) << "the stick does not walk him away";
}

// The banks that close the Shoals are too steep to walk or jump up: whoever runs at the north bank, anywhere along
// it, stays at its foot.
TEST(StarterMaps, NobodyClimbsTheNorthBankOfTheShoals) {
    EnterTown().SetLevel(30);
    TravelTo("Wrackweed Shoals");
    PassTime(0.5f);
    for (float x = -116; x <= 116; x += 16) {
        SCOPED_TRACE(x);
        const Vector3 start{x, GroundAt({x, 0, 100}).value_or(0.0f), 100};
        Me().Teleport(start, Math::kIdentity, false);
        PassTime(0.5f);
        float highest = start.y;
        HoldKey(KeyCode::W);
        for (int second = 0; second < 10; ++second) {
            if (second % 3 == 0) {
                PressKey(KeyCode::Space);
            }
            Me().SetCurrentHp(Me().MaxHp());
            PassTime(1);
            highest = std::max(highest, Me().Position().y);
        }
        ReleaseKey(KeyCode::W);
        if (x == -4) {
            SavePicture("map_shoals_north_bank");
        }
        EXPECT_LT(highest, std::max(start.y, 0.0f) + 4.5f) << "climbed to " << Me().Position().z;
    }
}

// Whoever left the Shoals at the foot of the north bank, with the view turned to look out from it, finds the view as
// he left it at the next start: the camera is not in the bank, it rises over him no steeper than he could turn it
// instead of showing the inside of his body, and once he turns the view away from the bank he sees his character from
// the pitch that he chose.
TEST(StarterMaps, ACharacterLeftAtTheFootOfTheBankIsSeenAtTheNextStart) {
    StartStarterGame();
    PlayerCharacterData& hero = NewDeckhand("Warrior", "Hero");
    hero.SetLevel(30);
    hero.SetCurrentMapName("Wrackweed Shoals");
    hero.SetCurrentPosition({-4, 1.6f, 119.6f});
    LanRpgNetworkManager::SaveSystem().SaveCharacter(hero);
    // As the last play left the view: looking south, from the side of the bank.
    Preferences::SetFloat("GAMEPLAY_YRotation", 180);
    Click("Play alone");
    Click("Set sail");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    PassTime(2);
    SavePicture("map_shoals_back_to_the_bank");
    const FollowCameraControls& rig = CameraRig();
    const Engine::Node& camera = rig.GetNode();
    const auto distance = [&] { return Math::Length(camera.Position() - (Me().Position() + Vector3(0, 0.5f, 0))); };
    const auto shownPitch = [&] { return rig.xRotation + Math::DeltaAngle(rig.xRotation, camera.EulerAngles().x); };
    EXPECT_GE(shownPitch(), rig.xRotation - 0.01f);
    EXPECT_LE(shownPitch(), rig.maxXRotation);
    EXPECT_GT(camera.Position().y, GroundAt(camera.Position()).value_or(0.0f));
    EXPECT_GT(distance(), 1.5f);
    EXPECT_FALSE(Me().ModelManager().IsHide());

    const Vector2 middle = Engine::Screen::Size() / 2.0f;
    for (int turn = 0; turn < 3; ++turn) {
        Drag(middle, middle + Vector2(240, 0), 1);
    }
    PassTime(1);
    SavePicture("map_shoals_turned_from_the_bank");
    EXPECT_GT(distance(), 1.5f);
    EXPECT_FALSE(Me().ModelManager().IsHide());
    EXPECT_NEAR(Math::DeltaAngle(camera.EulerAngles().x, rig.xRotation), 0.0f, 0.01f);
}

} // namespace
} // namespace Fenwyr
