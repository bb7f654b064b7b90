#include "../busy_seconds.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/frame.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/building_handlers.hpp"
#include "support/game/market_town.hpp"
#include "support/game/puppet_guest.hpp"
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
constexpr int kBuildings = 500;
constexpr int kSaves = 200;

/// Also leaves out the system's own work, such as writing files.
double OwnCodeSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) * 1e-6;
}

/// A game can be started once in a process, so each runs in one of its own. It gives its seconds and one more figure.
void ReportFromOwnProcess(benchmark::State& state, const char* figureName,
                          const std::function<std::pair<double, double>()>& measure) {
    for (auto _ : state) {
        SecondProcess process([&](Partner& parent) {
            const auto [seconds, figure] = measure();
            parent.Exchange(fmt::format("{} {}", seconds, figure));
        });
        double seconds = 0;
        double figure = 0;
        std::istringstream(process.Exchange()) >> seconds >> figure;
        state.SetIterationTime(seconds);
        state.counters[figureName] = figure;
    }
}

Vector3 SomewhereInTheYard() {
    return {Engine::Random::Range(-38.0f, 38.0f), 0.0f, Engine::Random::Range(-38.0f, 38.0f)};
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

/// The seconds of one step of the host, and the bytes a second that it sends each guest.
std::pair<double, double> MeasureGuests(int guestCount) {
    std::deque<Peer> guests;
    for (int index = 0; index < guestCount; ++index) {
        guests.emplace_back([] { StartMarketTown(); });
    }
    StartMarketTown();
    GameInstance::Singleton()->networkSetting->maxConnections = guestCount + 1;
    HostOnLan().SetIsImmune(true);
    for (Peer& guest : guests) {
        BasePlayerCharacterEntity& player = Admit(guest);
        player.SetIsImmune(true);
        Network().WarpCharacter(player, "", SomewhereInTheYard(), false, {});
    }
    for (int index = 0; index < kMonsters; ++index) {
        Network().Objects().Spawn(Engine::NetworkIdentity::HashOf("templates/brute"), SomewhereInTheYard(), {});
    }
    for (Peer& guest : guests) {
        guest.Do(WalkAndFight);
    }
    PassTime(1);

    const double before = BusySeconds();
    StepFrames(kSteps);
    const double stepSeconds = (BusySeconds() - before) / kSteps;

    // One more guest, who sees the same crowd, counts what it is sent once it has been shown the map.
    PuppetGuest listener(NewFighter("Listener"));
    listener.Entity()->SetIsImmune(true);
    PassTime(1);
    listener.receivedBytes = 0;
    PassTime(1);
    return {stepSeconds, static_cast<double>(listener.receivedBytes)};
}

/// The seconds of work in a save that rewrites the character and the world, and the disk's milliseconds.
std::pair<double, double> MeasureAutosave() {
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
    return {busy, (elapsed - busy) * 1000};
}

void Guests(benchmark::State& state) {
    ReportFromOwnProcess(state, "bytesPerSecondPerGuest",
                         [&] { return MeasureGuests(static_cast<int>(state.range(0))); });
}

void Autosave(benchmark::State& state) {
    ReportFromOwnProcess(state, "flushMs", MeasureAutosave);
}

BENCHMARK(Guests)->Name("Host/Guests")->Arg(32)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Autosave)->Name("Host/Autosave")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fenwyr::Testing
