/*
 * Runs a host and a guest as two processes that step their frames together, and checks that both
 * end with the same world. The host stirs its objects at random while the guest sends commands and
 * requests through a relay that loses packets; then both idle and swap a text of their world. The
 * two sides meet in Exchange and RunTogetherUntil, so the calls in PlayAsGuest have to pair off,
 * in order, with those in the host's test body. A second test kills the guest.
 */
#include "engine/assets/content.hpp"
#include "engine/base/tasks/clock.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"
#include "support/lossy_relay.hpp"
#include "support/sample_game.hpp"
#include "support/second_process.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace Fenwyr::Engine {
namespace {

using Testing::Critter;
using Testing::Partner;
using Testing::SampleGame;
using Testing::Spell;

constexpr RequestType<Spell, Spell> kProlong{100};
constexpr int kFramesOfPlay = 900;
// Nothing new is stirred or asked in these frames, so changes and answers still under way can land
// before the two states are compared.
constexpr int kFramesToSettle = 600;
/// The guest calls and asks once in so many frames.
constexpr int kFramesPerAction = 10;

void InstallWorld() {
    Testing::FailOnLoggedErrors();
    SampleGame::Install();
    Content::AddFile("scenes/field.json", R"({"children": [{"name": "Hare", "template": "templates/critter"}]})");
    Content::AddFile("scenes/wood.json", R"({"children": [
        {"name": "Owl", "template": "templates/critter"}, {"name": "Owl", "template": "templates/critter"}]})");
}

// The order of Spawned() goes into the text, so equal objects in a different order count as a
// different world.
std::string WorldState(const SampleGame& game) {
    std::string state = Scenes::ActiveName();
    for (const NetworkIdentity* object : game.Objects().Spawned()) {
        state += "\n" + object->GetNode().name + " " + object->FindComponent<Critter>()->PublicState();
    }
    return state;
}

/// Runs so many frames in step with the other process, calling `play` before each.
void Play(Partner& partner, int frames, const std::function<void()>& step, const std::function<void(int)>& play = {}) {
    int frame = 0;
    const auto runFrame = [&] {
        if (play) {
            play(frame);
        }
        step();
    };
    // The predicate does the counting: asked once after each step, it lets `play` see 0 to frames
    // - 1, so the last aim set in 900 frames is 899.
    ASSERT_TRUE(partner.RunTogetherUntil(runFrame, [&] { return ++frame == frames; }));
}

/// Changes something at random: fields, lists, and the population itself.
void Stir(SampleGame& host, std::mt19937& random) {
    const std::vector<NetworkIdentity*> objects = host.Objects().Spawned();
    NetworkIdentity& object = *objects[random() % objects.size()];
    Critter& critter = *object.FindComponent<Critter>();
    // One number picks the change and is also the value written. An object owned by a player is
    // not destroyed: 57 on it falls through to the next branch and sets its health to 57.
    const int number = static_cast<int>(random() % 1000);
    critter.stamina.SetValue(number);
    if (number < 40) {
        host.Spawn();
    } else if (number < 80 && object.IsOwnedByServer()) {
        object.NetworkDestroy();
        if (object.IsSceneObject()) {
            host.Objects().Spawn(object);
        }
    } else if (number < 400) {
        critter.health.SetValue(number);
    } else if (number < 700 || critter.spells.IsEmpty()) {
        // The index may equal the count, which appends: with 3 spells, 403 % 4 is 3. An empty list
        // comes here for higher numbers too, since Set(0) and the remainder by Count() below need
        // an element.
        critter.spells.Insert(number % (critter.spells.Count() + 1), {std::to_string(number), number});
    } else if (number < 850) {
        critter.spells.Set(0, {critter.spells[0].name, number});
    } else {
        critter.spells.RemoveAt(number % critter.spells.Count());
    }
}

void PlayAsGuest(Partner& host) {
    SampleGame& guest = SampleGame::Create();
    const auto step = [] { Testing::StepFrames(1); };
    guest.StartClient("127.0.0.1", std::stoi(host.Exchange()));
    for (const char* scene : {"field", "wood"}) {
        ASSERT_TRUE(host.RunTogetherUntil(step, [&] { return Scenes::ActiveName() == scene && guest.OwnCritter(); }));
        Critter& own = *guest.OwnCritter();
        std::vector<int> sent;
        std::vector<int> answered;
        Play(host, kFramesOfPlay, step, [&](int frame) {
            own.aim.SetValue({frame, 0, 0});
            if (frame % kFramesPerAction == 0) {
                sent.push_back(frame);
                own.CallCmdPickUp(frame);
                // The host adds 60 and this takes it off again, so the request of frame 30 is
                // answered with 90 and noted as 30. The list equals `sent` only if the answers
                // came once each and in order.
                guest.Client().SendRequest(kProlong, {"ward", frame}, [&](auto, AckResponseCode, const Spell& spell) {
                    answered.push_back(spell.secondsLeft - 60);
                });
            }
        });
        Play(host, kFramesToSettle, step);

        EXPECT_EQ(answered, sent);
        EXPECT_EQ(own.bag.Items(), sent);
        EXPECT_EQ(std::ranges::count(own.history, "well done x1"), kFramesOfPlay / kFramesPerAction);
        EXPECT_EQ(WorldState(guest), host.Exchange(WorldState(guest)));
        // The two clocks are 3,600,000 ms apart, so a guest that went by its own would miss the 50
        // by far.
        EXPECT_LT(std::abs(guest.ServerTimestamp() - std::stoll(host.Exchange())), 50);
    }
    EXPECT_THAT(guest.history,
                testing::ElementsAre("client scene", testing::StartsWith("changing to wood"), "client scene"));
    EXPECT_NE(guest.history[1], "changing to wood with 0 objects");
}

TEST(TwoProcesses, EndInTheSameStateOverABadLine) {
    InstallWorld();
    // Started before the clock is shifted below, so that the hour's lead is the host's alone.
    Testing::SecondProcess guest(&PlayAsGuest);
    // An hour ahead of the guest's clock.
    Clock::Simulate(Clock::UnixMilliseconds() + 3'600'000);
    SampleGame& host = SampleGame::Create();
    host.onlineScene = "field";
    host.Server().RegisterRequest(kProlong, [](const auto&, const Spell& spell, const Responder<Spell>& respond) {
        respond.Success({spell.name, spell.secondsLeft + 60});
    });
    ASSERT_TRUE(host.StartHost());
    Testing::LossyRelay relay(host.Server().Port());
    const auto step = [&] {
        Testing::StepFrames(1);
        relay.Pump();
    };
    guest.Exchange(std::to_string(relay.Port()));

    std::mt19937 random(7);
    for (const bool changesScene : {true, false}) {
        ASSERT_TRUE(guest.RunTogetherUntil(step, [&] { return host.OwnCritter() != nullptr; }));
        Critter& guestsOwn = *host.Players().back()->OwnedObjects().at(0)->FindComponent<Critter>();
        // Closes a loop: a pick-up command changes the bag here, which calls back to the guest,
        // which expects 90 such calls for its 900 frames.
        guestsOwn.bag.onOperation.Add([&guestsOwn] { guestsOwn.CallRpcSay("well done", 1); });
        Play(guest, kFramesOfPlay, step, [&](int) { Stir(host, random); });
        Play(guest, kFramesToSettle, step);

        EXPECT_GT(host.Objects().Count(), 5);
        EXPECT_EQ(guestsOwn.aim.Value().x, kFramesOfPlay - 1);
        EXPECT_EQ(WorldState(host), guest.Exchange(WorldState(host)));
        guest.Exchange(std::to_string(host.ServerTimestamp()));
        if (changesScene) {
            host.ServerSceneChange("wood");
        }
    }
    EXPECT_GT(relay.LostCount(), 100);
}

TEST(TwoProcesses, AHostOutlivesAGuestThatCrashes) {
    InstallWorld();
    const auto step = [] { Testing::StepFrames(1); };
    Testing::SecondProcess guest([&](Partner& host) {
        SampleGame& game = SampleGame::Create();
        game.StartClient("127.0.0.1", std::stoi(host.Exchange()));
        host.RunTogetherUntil(step, [&] { return game.OwnCritter() != nullptr; });
        // The host has no second Exchange to match this one, so the guest waits here until it is
        // killed.
        host.Exchange();
    });
    SampleGame& host = SampleGame::Create();
    host.StartHost();
    guest.Exchange(std::to_string(host.Server().Port()));
    ASSERT_TRUE(guest.RunTogetherUntil(step, [&] { return host.Objects().Count() == 2; }));

    guest.Kill();
    Testing::StepFrames(45 * 60);
    EXPECT_EQ(host.Players().size(), 1u);
    EXPECT_EQ(host.Objects().Count(), 1);
}

} // namespace
} // namespace Fenwyr::Engine
