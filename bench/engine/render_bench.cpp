/*
 * Times how long the engine takes to prepare the drawing of a hundred equipped characters. Each
 * character is put together from several models hung on its sockets, and all of them stand under
 * one crowd node. An iteration shifts that node, captures a picture and reports the preparation
 * time from the drawing statistics instead of the time that passed. The light, the camera and the
 * crowd share one stage node, which is destroyed at the end.
 */
#include "engine/assets/content.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/module.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world/light.hpp"
#include "engine/scene/instantiate.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace Fenwyr::Engine {
namespace {

Node& Spawn(const std::string& model, Node* parent) {
    return Instantiate(*Content::Find<Node>(fmt::format("models/{}.glb", model)), {.parent = parent});
}

/// A body, a second skinned mesh on the same bones, hair and two weapons.
Node& SpawnEquipped(int index, Node& crowd) {
    constexpr const char* kClasses[] = {"warrior", "sura", "ninja", "shaman"};
    constexpr const char* kHair[] = {"braids", "cropped", "ponytail", "topknot", "bob"};
    // The remainders by 4, 3 and 5 mix class, build and hair differently from one index to the
    // next. Index 37 gives a broad sura with a ponytail, and index 39 a slender shaman with a bob.
    Node& character =
        Spawn(fmt::format("characters/{}_{}", kClasses[index % 4], index % 3 ? "broad" : "slender"), &crowd);
    Instantiate(*character.FindInChildren<SkinnedMeshRenderer>(), {.parent = &character});
    Spawn(fmt::format("hair/{}", kHair[index % 5]), character.FindDescendant("HeadSocket"));
    Spawn("weapons/cutlass", character.FindDescendant("RightHandSocket"));
    Spawn("weapons/cutlass", character.FindDescendant("BackSocket"));
    // Rows of ten, 1.5 apart. Index 37 stands at x = 7 * 1.5 - 7 = 3.5 and, by whole division, z =
    // 3 * 1.5 = 4.5.
    character.SetPosition({index % 10 * 1.5f - 7.0f, 0.0f, index / 10 * 1.5f});
    return character;
}

/// Times the engine's share of a frame. The driver's is left out, because a software one shades on this thread.
void Characters(benchmark::State& state) {
    InstallRender();
    Screen::SetResolution(320, 180, FullScreenMode::Windowed);
    Node& stage = Node::Create("Stage");
    Node::Create("Sun", &stage).AddComponent<Light>().GetNode().SetEulerAngles({50, -30, 0});
    Node::Create("Camera", &stage).AddComponent<Camera>().GetNode().SetPosition({0, 3, -12});
    Node& crowd = Node::Create("Crowd", &stage);
    for (int index = 0; index < 100; ++index) {
        SpawnEquipped(index, crowd);
    }
    for (auto _ : state) {
        // Every bone's world matrix goes stale, as it does under animation.
        crowd.SetPosition(crowd.Position() + Vector3(0.001f, 0.0f, 0.0f));
        // The capture must come before the statistics are read, since they describe the drawing it
        // causes. If it fails, the run is marked as an error and no time is set.
        if (const Result<Picture> picture = Drawing::Capture(); !picture) {
            state.SkipWithError(picture.Reason().c_str());
            break;
        }
        state.SetIterationTime(Drawing::Statistics().prepareMilliseconds / 1000.0);
    }
    state.counters["DrawCalls"] = Drawing::Statistics().drawCalls;
    state.counters["Triangles"] = Drawing::Statistics().triangles;
    DestroyNow(stage);
}

BENCHMARK(Characters)->Name("Render/Characters")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fenwyr::Engine
