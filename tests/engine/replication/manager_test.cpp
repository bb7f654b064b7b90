/*
 * Runs hosts, servers and guests in one process over loopback and checks how sessions start,
 * change scene, refuse, drop, restart and stop, then how discovery finds a game. Nothing moves
 * until frames are stepped, so each action is followed by enough of them for messages to arrive.
 * Each SampleGame notes its callbacks in a history, and many tests compare it whole, which pins
 * down the order as well as the events. Lost and delayed datagrams come from a relay that stands
 * between guest and server.
 */
#include "engine/assets/content.hpp"
#include "engine/assets/downloads/downloads.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/http/module.hpp"
#include "engine/replication/direction_vectors.hpp"
#include "engine/replication/network_discovery.hpp"
#include "engine/replication/network_scene_loader.hpp"
#include "standins/download_stand_in.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"
#include "support/lossy_relay.hpp"
#include "support/sample_game.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using Testing::Critter;
using testing::ElementsAre;
using Testing::SampleGame;
using Testing::StepFrames;

class Manager : public testing::Test {
protected:
    // Runs as the initializer of host, so the error check, the installation and the scene files
    // are in place before any game exists. The inn holds two cats of the same name and brings the
    // cellar with its rat along, which makes three scene objects.
    static SampleGame& First() {
        Testing::FailOnLoggedErrors();
        SampleGame::Install();
        Content::AddFile("scenes/home.json", "{}");
        Content::AddFile("scenes/cellar.json", R"({"children": [{"name": "Rat", "template": "templates/critter"}]})");
        Content::AddFile("scenes/inn.json", R"({"children": [
            {"name": "Cat", "template": "templates/critter"},
            {"name": "Cat", "template": "templates/critter"},
            {"name": "More", "components": {"AdditiveScenes": {"scenes": ["cellar"]}}}]})");
        return SampleGame::Create();
    }

    // The host must be started already, since the guest asks it for its port. The guest is
    // returned whether or not it was let in, so a test can read a refusal from its history.
    SampleGame& Join(std::string password = {}, int packetVersion = 1) {
        SampleGame& guest = SampleGame::Create();
        guest.password = std::move(password);
        guest.packetVersion = packetVersion;
        guest.StartClient("127.0.0.1", host.Server().Port());
        StepFrames(20);
        return guest;
    }

    SampleGame& host = First();
};

TEST_F(Manager, AnOfflineHostLoadsItsScenesAndStopsInOrder) {
    std::vector<std::string> notices;
    NetworkSceneLoader& loader = host.SceneLoader();
    loader.onLoadSceneStart.Add(
        [&](const std::string& scene, bool, bool, float) { notices.push_back("start " + scene); });
    loader.onLoadSceneFinish.Add(
        [&](const std::string& scene, bool, bool, float) { notices.push_back("finish " + scene); });
    loader.onLoadAdditiveSceneFinish.Add(
        [&](int loaded, int total) { notices.push_back(fmt::format("{}/{}", loaded, total)); });
    host.onlineScene = "inn";
    host.offlineScene = "home";
    ASSERT_TRUE(host.StartHost(true));
    StepFrames(20);
    // An offline host listens on no port.
    EXPECT_EQ(host.Server().Port(), 0);
    EXPECT_EQ(host.ServerTimestamp(), Clock::UnixMilliseconds());
    EXPECT_THAT(host.Objects().Spawned().back()->FindComponent<Critter>()->history,
                ElementsAre("setup with health 0", "not mine", "initial health 0", "start"));

    host.StopHost();
    StepFrames(5);
    // The four objects are two cats, the rat and the host's own critter. The client goes first,
    // while the objects still belong to the server, then the server, and the host's notice comes
    // last with nothing left.
    EXPECT_THAT(host.history, ElementsAre("server scene", "client scene", "client stopped with 4 objects on a server",
                                          "server stopped with 4 objects", "host stopped with 0 objects"));
    // The cellar loads inside the inn: the inn is finished only after its additive scene has been
    // counted.
    EXPECT_THAT(notices, ElementsAre("start inn", "start cellar", "finish cellar", "1/1", "finish inn", "start home",
                                     "finish home"));
    EXPECT_EQ(Scenes::ActiveName(), "home");
}

TEST_F(Manager, ASceneObjectComesBackAsItselfUnderItsId) {
    host.onlineScene = "cellar";
    host.StartServer();
    StepFrames(5);
    NetworkIdentity* rat = host.Objects().Spawned().at(0);
    const ObjectId id = rat->GetObjectId();
    rat->NetworkDestroy();
    StepFrames(5);
    // Destroying a scene object over the network switches its node off but keeps it, which is why
    // the pointer can still be used and spawned again.
    EXPECT_FALSE(rat->GetNode().IsActive());
    EXPECT_TRUE(host.Objects().Spawn(*rat));
    EXPECT_EQ(host.Objects().Find(id), rat);

    host.ServerSceneChange("inn");
    StepFrames(10);
    // The rat now arrives through the inn, which loads the cellar additively, and still gets the
    // id it had when the cellar was the online scene.
    ASSERT_TRUE(host.Objects().Find(id));
    EXPECT_EQ(host.Objects().Find(id)->GetNode().name, "Rat");
}

TEST_F(Manager, DownloadsASceneThatACatalogueLists) {
    InstallHttp();
    Testing::WebStandIn web;
    const std::string url =
        Testing::ServeCatalogue(web, {{"winter", {"scenes/glacier"}, {{"scenes/glacier.json", "{}"}}}});
    ASSERT_TRUE(Downloads::AddCatalogue("main", url));
    // The catalogue has to be fetched before the host starts, or the name "glacier" would lead to
    // no scene.
    ASSERT_TRUE(Testing::Finish(Downloads::UpdateCatalogues({"main"})));
    std::int64_t size = 0;
    host.SceneLoader().onSceneDepsFileDownloading.Add([&](std::int64_t, std::int64_t total, float) { size = total; });

    host.onlineScene = "glacier";
    host.StartHost(true);
    // The number of frames a download takes is not fixed, so this waits for the critter instead of
    // stepping a set count.
    Testing::StepUntil([&] { return host.OwnCritter() != nullptr; });
    EXPECT_EQ(Scenes::ActiveName(), "glacier");
    // The scene file is "{}", two bytes.
    EXPECT_EQ(size, 2);
}

TEST_F(Manager, AClientThatIsNotReadyOwnsAndSeesNothing) {
    host.StartHost();
    SampleGame& guest = Join();
    guest.SendClientNotReady();
    StepFrames(5);
    EXPECT_EQ(guest.Objects().Count(), 0);
    // The guest's critter is gone from the server as well; what remains is the host's own.
    EXPECT_EQ(host.Objects().Count(), 1);
    guest.SendClientReady();
    StepFrames(5);
    // Once ready, the guest sees the host's critter and a new one of its own.
    EXPECT_EQ(guest.Objects().Count(), 2);
}

TEST_F(Manager, RefusesKicksAndFailsAloud) {
    host.password = "mellon";
    host.StartServer();
    // A refused guest never reaches a scene, so its history has no "client scene". The second
    // guest knows the password but is turned away for its packet version.
    EXPECT_THAT(Join("guess").history, ElementsAre("refused", "client stopped with 0 objects"));
    EXPECT_THAT(Join("mellon", 2).history, ElementsAre("refused", "client stopped with 0 objects"));

    const SampleGame& guest = Join("mellon");
    host.Kick(guest.ClientConnectionId(), Bytes{9});
    StepFrames(10);
    // A server without a client of its own has no critter, so the one object is the guest's.
    EXPECT_THAT(guest.history, ElementsAre("client scene", "disconnected", "client stopped with 1 objects"));
    EXPECT_EQ(guest.lastDisconnect.data, Bytes{9});
    EXPECT_EQ(host.Objects().Count(), 0);

    // From here on errors are expected and collected; before this a logged error would have failed
    // the test.
    const Testing::ExpectedErrors errors;
    host.ServerSceneChange("nowhere");
    StepFrames(5);
    // A scene that cannot be loaded ends the session instead of leaving a server without a scene.
    EXPECT_FALSE(host.IsNetworkActive());
    host.useWebSocket = true;
    EXPECT_FALSE(host.StartHost());
    EXPECT_FALSE(host.StartClient());
    // Starting a host and starting a client each log the refusal once.
    EXPECT_THAT(errors.Messages(), testing::Contains(testing::HasSubstr("web sockets")).Times(2));
}

TEST_F(Manager, StoppingTheServerOfAHostTakesItsOwnClientAndItsGuestsAlongButIsNoHostStop) {
    host.StartHost();
    SampleGame& guest = Join();
    // Clears the notes of the start, so that the comparison below holds the stop alone.
    host.history.clear();
    host.StopServer();
    StepFrames(10);
    EXPECT_FALSE(host.IsNetworkActive());
    // There is no "host stopped" here. The two objects are the critters of host and guest.
    EXPECT_THAT(host.history,
                ElementsAre("client stopped with 2 objects on a server", "server stopped with 2 objects"));
    EXPECT_THAT(guest.history, ElementsAre("client scene", "disconnected", "client stopped with 2 objects"));
    EXPECT_EQ(host.Objects().Count(), 0);
    // Starting again works only if the stop has left nothing half open.
    EXPECT_TRUE(host.StartHost());
}

TEST_F(Manager, CanBeRestartedFromEachCallbackOfAStop) {
    host.offlineScene = "home";
    host.StartHost();
    for (const std::string_view moment : {"client stopped", "server stopped", "host stopped"}) {
        StepFrames(10);
        host.history.clear();
        // The flag lives in the lambda and exchange returns its old value, so the first matching
        // note restarts the host and later ones do not.
        host.onNote = [&, hasRestarted = false](const std::string& entry) mutable {
            if (entry.starts_with(moment) && !std::exchange(hasRestarted, true)) {
                EXPECT_TRUE(host.StartHost());
            }
        };
        host.StopHost();
        StepFrames(10);
        // A restart from the very first callback still lets the stop give all three notices before
        // the new session enters its scene.
        EXPECT_THAT(host.history,
                    ElementsAre("client stopped with 1 objects on a server", "server stopped with 1 objects",
                                "host stopped with 0 objects", "server scene", "client scene"));
        EXPECT_EQ(host.Objects().Count(), 1);
        // The offline scene must not load over the session that has just been started.
        EXPECT_NE(Scenes::ActiveName(), "home");
    }
    // The lambda refers to variables of the loop, which are gone by now, and a later note would
    // still call it.
    host.onNote = nullptr;
}

TEST_F(Manager, AClientCanReconnectFromItsDisconnection) {
    host.StartServer();
    SampleGame& guest = Join();
    guest.onNote = [&guest](const std::string& entry) {
        if (entry == "disconnected") {
            // Without arguments the client goes back to the server it was connected to.
            guest.StartClient();
        }
    };
    host.Kick(guest.ClientConnectionId());
    StepFrames(30);
    // The old connection is wound up completely before the new one enters a scene, even though it
    // was asked for during the disconnection.
    EXPECT_THAT(guest.history,
                ElementsAre("client scene", "disconnected", "client stopped with 1 objects", "client scene"));
    EXPECT_EQ(guest.Objects().Count(), 1);
    // The new connection has a new number; that of the kicked one is not used again.
    EXPECT_EQ(guest.ClientConnectionId(), 2);
}

// A server that stalls, as one does while it loads a map, is forgotten by the ping with its next answer. While it
// stalls, the guest's wait for an answer tells how long it has said nothing.
TEST_F(Manager, AGuestsPingRecoversAsSoonAsAStalledServerAnswersAgain) {
    host.StartServer();
    SampleGame& guest = Join();
    StepFrames(60);
    EXPECT_EQ(guest.AnswerWait(), 0);
    // A disabled host no longer answers, but the connection itself is not closed, which is how a
    // stall looks to the guest.
    host.SetEnabled(false);
    StepFrames(12 * 60);
    // After twelve seconds of silence the wait has grown past nine, while the ping keeps its last
    // good value: waiting is not counted as ping.
    EXPECT_GT(guest.AnswerWait(), 9000);
    EXPECT_LT(guest.Rtt(), 100);
    host.SetEnabled(true);
    StepFrames(90);
    EXPECT_TRUE(guest.IsClientConnected());
    EXPECT_LT(guest.Rtt(), 100);
    EXPECT_EQ(guest.AnswerWait(), 0);
    // The transport's average, by which the ping went before, still holds the stall.
    EXPECT_GT(guest.Client().Rtt(), 1000);
}

// A ping lost on the way is no silence: the guest waits on its server only once the ping after it goes unanswered too.
TEST_F(Manager, AGuestIsKeptWaitingByASilentServerButNotByALostPing) {
    host.StartServer();
    Testing::LossyRelay relay(host.Server().Port(), {.loss = 0, .delayMilliseconds = 20});
    SampleGame& guest = SampleGame::Create();
    guest.StartClient("127.0.0.1", relay.Port());
    int longestWait = 0;
    // Plays the given seconds at 60 frames each with the given share of datagrams lost. The relay
    // is pumped every frame, as nothing passes through it otherwise, and the wait is sampled every
    // frame so that a short peak is not missed.
    const auto play = [&](float seconds, double loss) {
        relay.quality.loss = loss;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            StepFrames(1);
            relay.Pump();
            longestWait = std::max(longestWait, guest.AnswerWait());
        }
    };
    play(2, 0);
    ASSERT_TRUE(guest.IsClientConnected());
    // Each cut is shorter than the time between two pings, and each mend longer, so no two pings in a row are lost.
    for (int cut = 0; cut < 10; ++cut) {
        // One round is 42 frames without any datagram and 78 with all of them, so ten rounds last
        // 20 seconds.
        play(0.7f, 1);
        play(1.3f, 0);
    }
    EXPECT_TRUE(guest.IsClientConnected());
    EXPECT_LT(longestWait, 1000);
    EXPECT_LT(guest.Rtt(), 200);

    // This cut is long enough for several pings in a row to be lost, so now the wait has to grow.
    play(3.5f, 1);
    EXPECT_GT(guest.AnswerWait(), 1000);
    EXPECT_LT(guest.Rtt(), 200);
}

TEST(Discovery, AnswersOnlyItsOwnGameWhileItRuns) {
    // Port 0 lets the system choose a free port. The socket closes at the end of the statement,
    // which leaves that port to the responder.
    const int port = DatagramSocket::Open(0)->Port();
    const auto make = [port](std::string key) -> NetworkDiscovery& {
        auto& discovery = Node::Create("Discovery").AddComponent<NetworkDiscovery>();
        discovery.broadcastAddress = "127.0.0.1";
        discovery.broadcastPort = port;
        discovery.broadcastKey = std::move(key);
        return discovery;
    };
    NetworkDiscovery& responder = make("ours");
    responder.data = "Ayşe, level 12";
    ASSERT_TRUE(responder.StartServer());
    // The port is already taken by the first responder, so a second one cannot start.
    EXPECT_FALSE(make("ours").StartServer());
    std::vector<std::string> answers;
    for (NetworkDiscovery* seeker : {&make("ours"), &make("theirs")}) {
        seeker->onReceivedBroadcast.Add(
            [&](const EndPoint& sender, const std::string& text) { answers.push_back(sender.address + " " + text); });
        seeker->StartClient();
    }
    StepFrames(90);
    responder.StopServer();
    StepFrames(90);
    // The seeker with the same key is answered twice in its first 90 frames. The other key brings
    // no answer, and neither do the 90 frames after the responder has stopped.
    EXPECT_THAT(answers, ElementsAre("127.0.0.1 Ayşe, level 12", "127.0.0.1 Ayşe, level 12"));
}

// An answer is many times the size of a request, so a stream of requests that carry somebody else's address would turn
// the responder on that address.
TEST(Discovery, AnswersOneAddressOnlyAFewTimesASecond) {
    // This socket first stands in for the broadcast address to catch one genuine request, so the
    // test need not know how a request is written. It then sends copies of it and counts the
    // answers.
    const std::unique_ptr<DatagramSocket> flooder = DatagramSocket::Open(0);
    auto& seeker = Node::Create("Seeker").AddComponent<NetworkDiscovery>();
    seeker.broadcastAddress = "127.0.0.1";
    seeker.broadcastPort = flooder->Port();
    seeker.StartClient();
    StepFrames(1);
    seeker.StopClient();
    const std::optional<Datagram> request = flooder->Receive();
    ASSERT_TRUE(request);

    auto& responder = Node::Create("Responder").AddComponent<NetworkDiscovery>();
    responder.broadcastPort = DatagramSocket::Open(0)->Port();
    responder.data = std::string(80, 'x');
    ASSERT_TRUE(responder.StartServer());
    int answers = 0;
    constexpr int kSeconds = 3;
    for (int frame = 0; frame < kSeconds * 60; ++frame) {
        for (int count = 0; count < 20; ++count) {
            // Twenty a frame make 1200 requests a second, 3600 in all.
            flooder->Send({"127.0.0.1", responder.broadcastPort}, request->bytes);
        }
        StepFrames(1);
        while (flooder->Receive()) {
            ++answers;
        }
    }
    EXPECT_GE(answers, kSeconds);
    // Five answers a second are allowed, with one second more because the limit's seconds need not
    // begin with the loop: at most (3 + 1) * 5 = 20.
    EXPECT_LE(answers, (kSeconds + 1) * 5);
}

TEST(DirectionVectors, CutTowardZeroAndIgnoreInfinity) {
    // Components are kept in hundredths: 70.9 becomes 70 and -70.9 becomes -70, where rounding
    // down would give -71. An infinite component becomes 0.
    const auto direction = DirectionVector3::FromVector({0.709f, -0.709f, INFINITY});
    EXPECT_EQ(direction, (DirectionVector3{70, -70, 0}));
    EXPECT_EQ(direction.ToVector(), Vector3(0.7f, -0.7f, 0));
}

} // namespace
} // namespace Fenwyr::Engine
