#include "engine/base/tasks/clock.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/render/world/environment.hpp"
#include "engine/render/world/light.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/game/two_players.hpp"
#include "world/server_character.hpp"
#include "world/time/day_night_time_updater.hpp"
#include "world/time/sample_day_night_time_applyer.hpp"
#include "world/warp_portal_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;

void AddGate(const std::string& fields) {
    AddFile(
        "data/realm.json",
        R"({"North": {"type": "Faction"}, "Keep": {"type": "MapInfo", "scene": "arena", "requirement": {"level": 2}}})");
    AddFile("templates/gate.json", R"({"children": [{"name": "Glow"}], "components": {"NetworkIdentity": {},
      "BoxCollider": {"size": 2, "isTrigger": true}, "WarpPortalEntity": {"warpSignals": "Glow", )" +
                                       fields + "}}}");
}

/// Server: puts a player there, as if he had walked, and lets the world notice.
void StepTo(const Vector3& position, BasePlayerCharacterEntity& player = Me()) {
    player.Teleport(position, Math::kIdentity, false);
    PassTime(0.5f);
}

TEST(Portals, SignalToThePlayerInsideAndSendEachFactionItsOwnWay) {
    AddGate(R"("warpToMapInfo": "Keep", "warpPointsByCondition": [
      {"warpToMapInfo": "Yard", "warpToPosition": [-20, 0, 0]},
      {"forFaction": "North", "warpToMapInfo": "Yard", "warpToPosition": [20, 0, 0]}])");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    GameInstance::SetPlayingCharacter(&hero);
    auto& gate = Spawn<WarpPortalEntity>("templates/gate", {0, 1, 10});
    StepTo({0, 0, 10});
    EXPECT_TRUE(gate.warpSignals[0]->IsActive());
    gate.EnterWarp(hero);
    EXPECT_NEAR(hero.Position().x, 0, 0.1f);

    hero.SetLevel(2);
    for (const auto& [factionId, x] : {std::pair(IdOf("North"), 20.0f), std::pair(0, -20.0f)}) {
        hero.SetFactionId(factionId);
        StepTo({0, 0, 10});
        gate.OnActivate();
        PassTime(0.5f);
        EXPECT_NEAR(hero.Position().x, x, 0.1f);
        EXPECT_FALSE(gate.warpSignals[0]->IsActive());
    }
}

TEST(Portals, MayWarpWhoeverWalksIn) {
    AddGate(R"("warpImmediatelyWhenEnter": true, "warpToMapInfo": "Yard", "warpToPosition": [20, 0, 0])");
    StartProvingGround();
    PlayAlone();
    SpawnNode("templates/gate", {0, 1, 10});
    StepTo({0, 0, 10});
    EXPECT_NEAR(Me().Position().x, 20, 0.1f);
}

bool IsOnMap(std::string_view mapId) {
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    return map && map->Id() == mapId && Network().OwnCharacterEntity();
}

// The host runs no instances: a gate into an instance of the map that it stands on moves whoever walks in within the
// map, and one into an instance of another map takes the host there, and its guests with it, but not a guest alone.
TEST(Portals, AnInstanceGateOfTheHostLeadsWithinItsMapOrTakesEverybodyToAnother) {
    AddGate(R"("warpImmediatelyWhenEnter": true, "warpPortalType": "EnterInstance", "warpToMapInfo": "Keep",
      "warpToPosition": [4, 0, 3])");
    TwoPlayers game;
    game.peer.Do([] {
        Network().Objects().Templates().Register(*Engine::Content::Find<Engine::NetworkIdentity>("templates/gate"));
    });
    game.hero.SetLevel(2);
    game.guest.SetLevel(2);
    auto& within = Spawn<WarpPortalEntity>("templates/gate", {0, 1, 10});
    within.warpToMapInfo = GameInstance::MapInfos.ValueOr("Yard");
    within.warpToPosition = {20, 0, 0};
    Spawn<WarpPortalEntity>("templates/gate", {0, 1, -10});
    PassTime(0.5f);

    StepTo({0, 0, 10}, game.guest);
    WaitUntil([&] { return std::abs(game.guest.Position().x - 20) < 0.1f; }, 3);
    StepTo({0, 0, -10}, game.guest);
    PassTime(1);
    EXPECT_TRUE(IsOnMap("Yard"));
    EXPECT_TRUE(game.peer.Holds([] { return IsOnMap("Yard"); }));

    StepTo({0, 0, -10});
    WaitUntil([&] { return IsOnMap("Keep") && game.peer.Holds([] { return IsOnMap("Keep"); }); }, 10);
    EXPECT_NEAR(Me().Position().x, 4, 0.1f);
    EXPECT_NEAR(Me().Position().z, 3, 0.1f);
}

float GuestsTimeOfDay(Peer& guest) {
    return std::stof(
        guest.Ask([] { return std::to_string(GameInstance::Singleton()->dayNightTimeUpdater->TimeOfDay()); }));
}

TEST(TimeOfDay, FollowsTheHostsClockAndColoursAGuestsWorld) {
    AddToYard(R"({"name": "Sun", "components": {"Light": {}, "Environment": {},
      "SampleDayNightTimeApplyer": {"directionalLight": ".", "skyboxMaterial": {}, "ambientColor": {"keys": [["#000000", 0], ["#FF0000", 1]]}}}})");
    TwoPlayers game;
    auto& time = dynamic_cast<DefaultDayNightTimeUpdater&>(*GameInstance::Singleton()->dayNightTimeUpdater);
    const Engine::DateTime now = Engine::Clock::LocalNow();
    // A game day lasts an hour and begins at noon.
    const float expected = static_cast<float>(now.minute * 60 + now.second) / 150 + 12;
    EXPECT_NEAR(Math::DeltaAngle(time.TimeOfDay() * 15, expected * 15), 0, 2);

    // In the second and a half, the hour moves on by a hundredth.
    time.SetTimeOfDay(18);
    PassTime(1.5f);
    game.peer.Do([] {
        EXPECT_NEAR(Engine::Environment::Active()->ambientLight.r, 0.75f, 0.001f);
        EXPECT_NEAR(Engine::Scenes::FindAll<SampleDayNightTimeApplyer>().at(0)->skyboxMaterial->color.r, 0.75f, 0.001f);
        EXPECT_NEAR(Math::Angle(Engine::Light::Sun()->GetNode().Rotation(), Math::FromEuler(180, 170, 0)), 0, 0.2f);
    });

    // The host's loop leaves the hour where it started; an update moves it on, and midnight starts the next day.
    time.SetTimeOfDay(23.5f);
    PassTime(2);
    EXPECT_FLOAT_EQ(time.TimeOfDay(), 23.5f);
    // A day so short that one frame passes a hundredth of an hour.
    time.secondsToOneDay = Engine::Time::DeltaTime() * 2400;
    time.SetTimeOfDay(23.995f);
    time.UpdateTimeOfDay(Engine::Time::DeltaTime());
    EXPECT_NEAR(time.TimeOfDay(), 0.005f, 0.001f);
    PassTime(1.5f);
    EXPECT_NEAR(GuestsTimeOfDay(game.peer), time.TimeOfDay(), 0.001f);
}

/// Whether the heart of the Yard can be seen and lights its place.
void ExpectTheHeartInSight() {
    const BaseMonsterCharacterEntity* heart = Engine::Scenes::Find<BaseMonsterCharacterEntity>();
    ASSERT_NE(heart, nullptr);
    EXPECT_FALSE(heart->GetNode().FindAllInChildren<Engine::Renderer>().empty());
    EXPECT_NE(heart->GetNode().FindInChildren<Engine::Light>(), nullptr);
}

// Whoever plays on the server looks at the same scene as a guest, so what the scene places keeps its looks there.
TEST(ScenePieces, ThatCanBeHitStayInSightOnTheHost) {
    AddToYard(R"({"name": "Heart", "template": "templates/dummy", "position": [0, 0, 4],
      "children": [{"name": "Glow", "components": {"Light": {}}}]})");
    TwoPlayers game;
    ExpectTheHeartInSight();
    game.peer.Do(ExpectTheHeartInSight);
}

TEST(ServerCharacter, WalksByTheCameraAndStopsWithTheKeys) {
    AddToYard(
        R"({"name": "Walker", "position": [10, 2, 0], "children": [{"name": "Eye", "components": {"Camera": {}}}], "components": {
      "CapsuleCollider": {}, "Rigidbody": {"constraints": "FreezeRotation"}, "ServerCharacter": {"controlCamera": "Eye"}}})");
    StartProvingGround();
    PlayAlone();
    const auto& body = *Engine::Scenes::Find<ServerCharacter>()->FindComponent<Engine::Rigidbody>();
    PassTime(1);
    HoldKey(Engine::KeyCode::W);
    PassTime(1);
    EXPECT_NEAR(body.velocity.z, 8, 0.5f);
    ReleaseKey(Engine::KeyCode::W);
    PassTime(1);
    EXPECT_NEAR(body.velocity.z, 0, 0.01f);
}

} // namespace
} // namespace Fenwyr::Testing
