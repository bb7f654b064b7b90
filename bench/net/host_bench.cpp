#include "../busy_seconds.hpp"
#include "engine/base/math/random.hpp"
#include "engine/scene/frame.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/building_handlers.hpp"
#include "support/game/market_town.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/junk_datagrams.hpp"
#include "support/lossy_relay.hpp"
#include "support/peer.hpp"
#include "support/second_process.hpp"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <deque>
#include <sstream>

namespace Fenwyr::Testing {
namespace {

constexpr int kMonsters = 1000;
constexpr int kSteps = 120;
/// Guests that stand still at random places and count what they are sent.
constexpr int kListeners = 4;
constexpr int kBuildings = 500;
constexpr int kSaves = 200;
/// Guests that walk and fight while junk arrives.
constexpr int kFloodedGuests = 4;
/// Junk sent before each flooded frame's reading: about what 23 MB a second bring in a frame of 60 a second, and few
/// enough that the socket's buffer keeps them all.
constexpr int kJunkPerFrame = 16;
constexpr int kFloodFrames = 1200;

/// Also leaves out the system's own work, such as writing files.
double OwnCodeSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) * 1e-6;
}

/// The seconds of one measured span, and further figures by name.
struct Measurement {
    double seconds = 0;
    std::vector<std::pair<std::string, double>> figures;
};

/// A game can be started once in a process, so each runs in one of its own.
void ReportFromOwnProcess(benchmark::State& state, const std::function<Measurement()>& measure) {
    for (auto _ : state) {
        SecondProcess process([&](Partner& parent) {
            const Measurement measurement = measure();
            std::string report = fmt::format("{}", measurement.seconds);
            for (const auto& [name, figure] : measurement.figures) {
                report += fmt::format(" {} {}", name, figure);
            }
            parent.Exchange(report);
        });
        std::istringstream report(process.Exchange());
        double seconds = 0;
        report >> seconds;
        state.SetIterationTime(seconds);
        std::string name;
        double figure = 0;
        while (report >> name >> figure) {
            state.counters[name] = figure;
        }
    }
}

Vector3 SomewhereInTheYard() {
    return {Engine::Random::Range(-38.0f, 38.0f), 0.0f, Engine::Random::Range(-38.0f, 38.0f)};
}

/// The market town on a ground of 256 m, where each player sees what is within the default visible range of it.
void StartOnWideGround() {
    Engine::Content::AddFile("scenes/yard.json", R"({ "children": [{ "name": "Ground", "components": {
        "BoxCollider": { "center": [0, -0.5, 0], "size": [256, 1, 256] }, "NavMeshSurface": {} } }] })");
    StartMarketTown();
}

Vector3 SomewhereOnTheWideGround() {
    constexpr float kReach = 124.0f;
    return {Engine::Random::Range(-kReach, kReach), 0.0f, Engine::Random::Range(-kReach, kReach)};
}

/// Has this process's player walk in a circle and swing at whatever is there.
void WalkAndFight() {
    Engine::Frame::On(Engine::Phase::Input).Add([phase = static_cast<float>(Me().GetObjectId())] {
        const float angle = phase + Engine::Time::ScaledTime() * 0.5f;
        Me().KeyMovement({std::cos(angle), 0.0f, std::sin(angle)}, MovementState::Forward);
        bool isLeftHand = false;
        Me().Attack(isLeftHand);
    });
}

/// Counts the busy seconds that this thread spends while the guests' processes take their frames in step with it:
/// the other processes are driven from the end of each frame, which a host that serves real guests never does.
class Lockstep {
public:
    /// Made before the guests, so that it is told first that a frame is ending.
    Lockstep() {
        Engine::Frame::On(Engine::Phase::Present).Add([] { s_startedAt = BusySeconds(); });
    }
    /// Once the guests have been made, and so after their own listeners.
    void Follow() {
        Engine::Frame::On(Engine::Phase::Present).Add([] { s_seconds += BusySeconds() - s_startedAt; });
    }
    double Seconds() const { return s_seconds; }

private:
    static inline double s_startedAt = 0;
    static inline double s_seconds = 0;
};

/// The seconds of one step of the host, and the bytes a second that it sends each guest.
Measurement MeasureGuests(int guestCount) {
    Lockstep lockstep;
    std::deque<Peer> guests;
    for (int index = 0; index < guestCount; ++index) {
        guests.emplace_back(StartOnWideGround);
    }
    lockstep.Follow();
    StartOnWideGround();
    GameInstance::Singleton()->networkSetting->maxConnections = guestCount + kListeners + 1;
    HostHeadless();
    std::vector<ConnectionId> guestConnections;
    for (Peer& guest : guests) {
        BasePlayerCharacterEntity& player = Admit(guest);
        player.SetIsImmune(true);
        Network().WarpCharacter(player, "", SomewhereOnTheWideGround(), false, {});
        guestConnections.push_back(player.GetConnectionId());
    }
    for (int index = 0; index < kMonsters; ++index) {
        Network().Objects().Spawn(Engine::NetworkIdentity::HashOf("templates/brute"), SomewhereOnTheWideGround(), {});
    }
    for (Peer& guest : guests) {
        guest.Do(WalkAndFight);
    }
    PassTime(1);

    const double before = BusySeconds();
    const double lockstepBefore = lockstep.Seconds();
    StepFrames(kSteps);
    const double lockstepSeconds = lockstep.Seconds() - lockstepBefore;
    const double stepSeconds = (BusySeconds() - before - lockstepSeconds) / kSteps;
    double objectsSeen = 0;
    for (const ConnectionId connection : guestConnections) {
        objectsSeen += static_cast<double>(Network().GetPlayer(connection)->SubscribedIds().size());
    }

    // A few more guests, each standing somewhere among the crowd, count what they are sent once they have been shown
    // what is around them.
    std::deque<PuppetGuest> listeners;
    for (int index = 0; index < kListeners; ++index) {
        PuppetGuest& listener = listeners.emplace_back(NewFighter(fmt::format("Listener{}", index)));
        listener.Entity()->SetIsImmune(true);
        listener.Entity()->Teleport(SomewhereOnTheWideGround(), Math::kIdentity, false);
    }
    PassTime(2);
    for (PuppetGuest& listener : listeners) {
        listener.receivedBytes = 0;
    }
    PassTime(1);
    double receivedBytes = 0;
    for (const PuppetGuest& listener : listeners) {
        receivedBytes += static_cast<double>(listener.receivedBytes);
    }
    return {stepSeconds,
            {{"bytesPerSecondPerGuest", receivedBytes / kListeners},
             {"objectsSeenPerGuest", objectsSeen / guestCount},
             {"lockstepMsPerStep", lockstepSeconds * 1000 / kSteps}}};
}

/// The seconds of work in a save that rewrites the character and the world, and the disk's milliseconds.
Measurement MeasureAutosave() {
    StartMarketTown();
    PlayAlone();
    for (int index = 0; index < kBuildings; ++index) {
        BuildChest(GenericUtils::GetUniqueId(), SomewhereInTheYard());
    }
    Network().Save();

    const auto start = std::chrono::steady_clock::now();
    const double before = OwnCodeSeconds();
    for (int save = 1; save <= kSaves; ++save) {
        Me().SetGold(save);
        GameInstance::ServerBuildingHandlers->GetBuildings().front()->SetCurrentHp(save);
        Network().Save();
    }
    const double busy = (OwnCodeSeconds() - before) / kSaves;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSaves;
    return {busy, {{"flushMs", (elapsed - busy) * 1000}}};
}

/// The host's seconds of reading and handling in some frames, and the honest datagrams that came to it.
struct Reading {
    double seconds = 0;
    int frames = 0;
    std::uint64_t honest = 0;

    double SecondsPerFrame() const { return seconds / std::max(frames, 1); }
    double HonestPerFrame() const { return static_cast<double>(honest) / std::max(frames, 1); }
};

/// The microseconds that a host spends on a junk datagram, from the socket to the handlers; and on an honest one of
/// guests who walk and fight. Each frame's reading is timed by itself: an idle host gives what a reading costs
/// without anything to read, and frames with and without junk take turns, so that their difference is the junk's.
Measurement MeasureJunk() {
    std::deque<Peer> guests;
    for (int index = 0; index < kFloodedGuests; ++index) {
        guests.emplace_back([] { StartMarketTown(); });
    }
    StartMarketTown();
    GameInstance::Singleton()->networkSetting->maxConnections = kFloodedGuests;
    HostHeadless();
    const int port = Network().Server().Port();
    LossyRelay relay(port, {0, 0});
    const std::unique_ptr<Engine::DatagramSocket> junkSender = Engine::DatagramSocket::Open(0);
    const std::vector<Engine::Bytes> junk = RandomJunk(29, 256);
    std::size_t nextJunk = 0;

    // While the guests join and settle, nothing is counted.
    enum class Stage : std::uint8_t { Unmeasured, Alone, Played };
    Stage stage = Stage::Unmeasured;
    Reading idle;
    Reading plain;
    Reading flooded;
    Engine::Frame::On(Engine::Phase::Input).Add([&] {
        const std::uint64_t honestBefore = relay.CountFromClients();
        relay.Pump();
        const std::uint64_t honest = relay.CountFromClients() - honestBefore;
        const bool isFlooded = stage == Stage::Played && (plain.frames + flooded.frames) % 2 == 1;
        if (isFlooded) {
            for (int count = 0; count < kJunkPerFrame; ++count) {
                junkSender->Send({"127.0.0.1", port}, junk[nextJunk++ % junk.size()]);
            }
        }
        const double before = BusySeconds();
        Network().Server().Update();
        const double seconds = BusySeconds() - before;
        if (stage != Stage::Unmeasured) {
            Reading& reading = stage == Stage::Alone ? idle : isFlooded ? flooded : plain;
            reading.seconds += seconds;
            ++reading.frames;
            reading.honest += honest;
        }
    });
    stage = Stage::Alone;
    StepFrames(kFloodFrames / 2);
    stage = Stage::Unmeasured;
    for (Peer& guest : guests) {
        Admit(guest, relay.Port()).SetIsImmune(true);
    }
    for (Peer& guest : guests) {
        guest.Do(WalkAndFight);
    }
    PassTime(1);
    const std::int64_t droppedBefore = DroppedForWantOfRoom();
    stage = Stage::Played;
    StepFrames(kFloodFrames);
    stage = Stage::Unmeasured;

    const double perJunk = (flooded.SecondsPerFrame() - plain.SecondsPerFrame()) / kJunkPerFrame;
    const double perHonest = (plain.SecondsPerFrame() - idle.SecondsPerFrame()) / plain.HonestPerFrame();
    return {perJunk,
            {{"usPerJunk", perJunk * 1e6},
             {"usPerHonest", perHonest * 1e6},
             {"honestPerFrame", plain.HonestPerFrame()},
             {"usIdleReading", idle.SecondsPerFrame() * 1e6},
             {"droppedForWantOfRoom", static_cast<double>(DroppedForWantOfRoom() - droppedBefore)}}};
}

void Guests(benchmark::State& state) {
    ReportFromOwnProcess(state, [&] { return MeasureGuests(static_cast<int>(state.range(0))); });
}

void Autosave(benchmark::State& state) {
    ReportFromOwnProcess(state, MeasureAutosave);
}

void Junk(benchmark::State& state) {
    ReportFromOwnProcess(state, MeasureJunk);
}

BENCHMARK(Guests)->Name("Host/Guests")->Arg(32)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Autosave)->Name("Host/Autosave")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Junk)->Name("Host/Junk")->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr::Testing
