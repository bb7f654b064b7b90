#include "../busy_seconds.hpp"
#include "control/nearby_entity_detector.hpp"
#include "game/game_instance.hpp"
#include "support/game/proving_ground.hpp"
#include "support/second_process.hpp"

#include <benchmark/benchmark.h>

#include <sstream>

namespace Fenwyr::Testing {
namespace {

constexpr int kTimedFrames = 600;
constexpr int kFoesInARow = 15;
constexpr float kFoeSpacing = 1.5f;

/// The main thread's time of a frame of the yard, on average, with a crowd of foes round the player, all within the
/// reach of a foe sensor set as the point-and-click controller sets its own. Held back, the foes are immune, so the
/// sensor looks at them again every frame, as it does at foes met from a safe area or at players who may not be
/// attacked; otherwise they are on its list. The run without the sensor shows its share of the frame.
void FoeSensor(benchmark::State& state) {
    const int foes = static_cast<int>(state.range(0));
    const bool isSensing = state.range(1) != 0;
    const bool isHeldBack = state.range(2) != 0;
    for (auto _ : state) {
        SecondProcess timed([&](Partner& parent) {
            StartProvingGround();
            BasePlayerCharacterEntity& hero = PlayAlone();
            GameInstance::SetPlayingCharacter(&hero);
            for (int index = 0; index < foes; ++index) {
                const Vector3 place(static_cast<float>(index % kFoesInARow) * kFoeSpacing - 10.5f, 0,
                                    static_cast<float>(index / kFoesInARow) * kFoeSpacing + 2.0f);
                Spawn("templates/dummy", hero.Position() + place).SetIsImmune(isHeldBack);
            }
            if (isSensing) {
                NearbyEntityDetector& sensor = NearbyEntityDetector::Create("Sensor", 30);
                sensor.findPlayer = sensor.findOnlyAlivePlayers = sensor.findPlayerToAttack = true;
                sensor.findMonster = sensor.findOnlyAliveMonsters = sensor.findMonsterToAttack = true;
            }
            PassTime(0.5f);
            const double start = BusySeconds();
            StepFrames(kTimedFrames);
            parent.Exchange(fmt::format("{}", (BusySeconds() - start) / kTimedFrames));
        });
        double seconds = 0;
        std::istringstream(timed.Exchange()) >> seconds;
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(FoeSensor)
    ->Name("Control/FoeSensor")
    ->ArgNames({"foes", "sensing", "heldBack"})
    ->Args({200, 0, 1})
    ->Args({200, 1, 1})
    ->Args({200, 1, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr::Testing
