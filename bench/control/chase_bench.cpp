#include "../busy_seconds.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "support/second_process.hpp"
#include "world/movement/portal_detours.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <sstream>

namespace Fenwyr::Testing {
namespace {

constexpr char kShoals[] = "Wrackweed Shoals";
/// Open ground of the shoals, far from their portals.
const Vector3 kOpenShoals{0, 0, -40};
constexpr int kChases = 5;
constexpr int kFramesOfAChase = 120;
/// The foe runs to and fro along an arc this far from where the chase starts, faster than the character.
constexpr float kArcRadius = 20.0f;
constexpr float kArcSwing = 0.5f;

/// Measures in a process of its own for each run: the measure gives the seconds to report and a count, which is
/// reported under the counter's name.
void MeasureApart(benchmark::State& state, const char* counter,
                  const std::function<std::pair<double, int>()>& measure) {
    for (auto _ : state) {
        SecondProcess timed([&](Partner& parent) {
            const auto [seconds, count] = measure();
            parent.Exchange(fmt::format("{} {}", seconds, count));
        });
        double seconds = 0;
        int count = 0;
        std::istringstream(timed.Exchange()) >> seconds >> count;
        state.SetIterationTime(seconds);
        state.counters[counter] = count;
    }
}

/// The main thread's time of a frame of the shoals, on average, while a foe runs to and fro across the way ahead, with
/// the character chasing it after a click or standing by, over five chases of two seconds. From beside the arrival,
/// the way to the foe crosses the portal to Drykeel, which sends on whoever walks in, so the walk set for each step of
/// the foe goes round it; on open ground it meets no portal.
void Chase(benchmark::State& state) {
    const bool isChasing = state.range(0) != 0;
    const bool isPastThePortal = state.range(1) != 0;
    MeasureApart(state, "chased", [&] {
        EnterTown("Warrior").SetIsImmune(true);
        TravelTo(kShoals, kOpenShoals);
        PassTime(2);
        const Vector3 middle = isPastThePortal ? Math::kZero : kOpenShoals + Vector3(0, 0, 10);
        auto& foe = Spawn("templates/monsters/cockle_hopper", middle + Vector3(0, 0, -kArcRadius));
        float time = 0;
        const auto runOn = [&] {
            time += FrameSeconds();
            const float angle = kArcSwing * std::sin(time * 1.5f);
            foe.Teleport(middle + Vector3(std::sin(angle), 0, -std::cos(angle)) * kArcRadius, Math::kIdentity, false);
            foe.SetCurrentHp(foe.MaxHp());
            StepFrames(1);
        };
        double busy = 0;
        int chased = 0;
        for (int chase = 0; chase < kChases; ++chase) {
            dynamic_cast<PlayerCharacterController&>(Controller()).ClearTarget();
            Me().StopMove();
            Me().Teleport(middle + Vector3(0, 0, 3), Math::LookRotation(Vector3(0, 0, -1)), false);
            CameraRig().yRotation = 180.0f;
            for (int frame = 0; frame < 30; ++frame) {
                runOn();
            }
            if (isChasing) {
                ClickOnArrival(OnScreen(foe));
            }
            for (int frame = 0; frame < kFramesOfAChase; ++frame) {
                const double start = BusySeconds();
                runOn();
                busy += BusySeconds() - start;
            }
            chased += Me().GetTargetEntity() == &foe && MapNow() == std::string(kShoals) ? 1 : 0;
        }
        return std::pair{busy / (kChases * kFramesOfAChase), chased};
    });
}

/// The main thread's time of a frame of the town, on average, while the character walks to Anchorsmith Borrun after a
/// click on him from 6 m off, until he talks: from in front of his stall, where the straight way comes within reach,
/// and from behind it, where it does not and places round him are tried every frame.
void ApproachBehindCounter(benchmark::State& state) {
    const float side = static_cast<float>(state.range(0));
    MeasureApart(state, "frames", [&] {
        EnterTown("Warrior").SetIsImmune(true);
        const NpcEntity& npc = NpcNamed("Anchorsmith Borrun");
        double busy = 0;
        int frames = 0;
        for (int walk = 0; walk < 5; ++walk) {
            const Vector3 away = Math::AngleAxis(side, Vector3(0, 1, 0)) * npc.GetNode().Forward();
            Me().StopMove();
            Me().Teleport(npc.Position() + away * 6.0f, Math::LookRotation(-away), false);
            CameraRig().yRotation = glm::degrees(std::atan2(-away.x, -away.z));
            PassTime(1);
            ClickOnArrival(OnScreen(npc));
            for (int frame = 0; frame < 600 && !IsTalking(); ++frame, ++frames) {
                const double start = BusySeconds();
                StepFrames(1);
                busy += BusySeconds() - start;
            }
            if (IsTalking()) {
                ClickOnArrival("NpcDialog/Close");
                PassTime(0.5f);
            }
        }
        return std::pair{busy / frames, frames};
    });
}

/// One walk's bending round the portals of the shoals, as each path set for a player's character is bent: a walk
/// from one side of the portal to Drykeel to the other, and one on open ground that meets no portal.
void PortalDetours(benchmark::State& state) {
    const bool isThroughThePortal = state.range(0) != 0;
    MeasureApart(state, "corners", [&] {
        EnterTown("Warrior").SetIsImmune(true);
        TravelTo(kShoals, kOpenShoals);
        PassTime(2);
        const Vector3 middle = isThroughThePortal ? PortalTo("Drykeel").Position() : kOpenShoals;
        const Vector3 start = middle + Vector3(-6, 0, 0.3f);
        const std::vector<Vector3> straight{middle + Vector3(6, 0, -0.3f)};
        constexpr int kWalks = 2000;
        int corners = 0;
        const double begin = BusySeconds();
        for (int walk = 0; walk < kWalks; ++walk) {
            std::vector<Vector3> path = straight;
            KeepWalkClearOfPortals(start, 0.4f, path);
            corners = static_cast<int>(path.size());
        }
        return std::pair{(BusySeconds() - begin) / kWalks, corners};
    });
}

BENCHMARK(Chase)
    ->Name("Control/Chase")
    ->ArgNames({"chasing", "pastThePortal"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ApproachBehindCounter)
    ->Name("Control/ApproachBehindCounter")
    ->ArgNames({"side"})
    ->Args({0})
    ->Args({180})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PortalDetours)
    ->Name("World/PortalDetours")
    ->ArgNames({"throughThePortal"})
    ->Args({0})
    ->Args({1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr::Testing
