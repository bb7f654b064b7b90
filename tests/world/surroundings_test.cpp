#include "engine/base/tasks/clock.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/render/world/environment.hpp"
#include "engine/render/world/light.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "support/game/two_players.hpp"
#include "world/server_character.hpp"
#include "world/time/day_night_time_updater.hpp"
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

void StepTo(const Vector3& position) {
    Me().Teleport(position, Math::kIdentity, false);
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

TEST(TimeOfDay, FollowsTheHostsClockAndColoursAGuestsWorld) {
    AddToYard(R"({"name": "Sun", "components": {"Light": {}, "Environment": {},
      "SampleDayNightTimeApplyer": {"directionalLight": ".", "ambientColor": {"keys": [["#000000", 0], ["#FF0000", 1]]}}}})");
    TwoPlayers game;
    BaseDayNightTimeUpdater& time = *GameInstance::Singleton()->dayNightTimeUpdater;
    const Engine::DateTime now = Engine::Clock::LocalNow();
    // A game day lasts an hour and begins at noon.
    const float expected = static_cast<float>(now.minute * 60 + now.second) / 150 + 12;
    EXPECT_NEAR(Math::DeltaAngle(time.TimeOfDay() * 15, expected * 15), 0, 2);

    time.SetTimeOfDay(18);
    PassTime(1.5f);
    game.peer.Do([] {
        EXPECT_FLOAT_EQ(Engine::Environment::Active()->ambientLight.r, 0.75f);
        EXPECT_NEAR(Math::Angle(Engine::Light::Sun()->GetNode().Rotation(), Math::FromEuler(180, 170, 0)), 0, 0.1f);
    });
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
