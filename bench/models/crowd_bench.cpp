/*
 * Times what the main thread spends on a frame with a hundred dressed characters in view. Gather
 * builds them from one template, giving each a body mesh and the same outfit, and Animate sets
 * their movement and advances their clips. After a warm-up, each iteration animates, steps a frame
 * and captures a picture. The time reported is the sum of the first two and the preparation that
 * the drawing statistics give for the third. The same three parts are also kept apart as averages.
 */
#include "../busy_seconds.hpp"
#include "engine/assets/content.hpp"
#include "engine/assets/resource.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world/light.hpp"
#include "engine/scene/instantiate.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/related_data.hpp"
#include "models/base_character_model.hpp"
#include "support/frames.hpp"
#include "support/game/play.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace Fenwyr {
namespace {

using namespace Engine;

constexpr int kCharacters = 100;
constexpr int kRowLength = 10;
constexpr const char* kBodies[] = {"warrior_broad", "sura_slender", "ninja_broad", "shaman_slender"};

CharacterItem Piece(std::string_view name) {
    BaseItem* item = Content::Find<BaseItem>(std::string(name));
    // Registered here so that the item can later be looked up by the data id that the returned
    // piece carries.
    RelatedData::Register(item);
    return {.id = std::string(name), .dataId = item->DataId(), .level = 1, .amount = 1};
}

/// A cutlass in the hand, a hat, a coat and boots.
CharacterOutfit Outfit() {
    CharacterOutfit outfit;
    outfit.equipItems = {Piece("Oilcloth Hat"), Piece("Oilcloth Coat"), Piece("Oilcloth Boots")};
    outfit.selectableWeaponSets = {{.rightHand = Piece("Deckhand Cutlass")}};
    return outfit;
}

/// A square of characters, every second one running, all in front of the camera.
std::vector<BaseCharacterModel*> Gather(Node& stage) {
    const Node& humanoid = *Content::Find<Node>("templates/models/humanoid");
    const CharacterOutfit outfit = Outfit();
    std::vector<BaseCharacterModel*> models;
    for (int index = 0; index < kCharacters; ++index) {
        Node& character = Instantiate(humanoid, {.parent = &stage});
        // Centres the rows on x = 0, from -6.75 to 6.75. Index 37 stands at x = 7 * 1.5 - 6.75 =
        // 3.75 and z = 3 * 1.5 = 4.5.
        character.SetPosition({static_cast<float>(index % kRowLength) * 1.5f - 6.75f, 0.0f,
                               static_cast<float>(index / kRowLength) * 1.5f});
        const std::string body = kBodies[index % std::size(kBodies)];
        // One template serves all four bodies: only the mesh on its renderer is exchanged, and
        // this is done before the outfit is put on.
        character.FindDescendant("Mesh")->FindComponent<SkinnedMeshRenderer>()->mesh =
            *Resources::Get<MeshData>(fmt::format("models/characters/{}.glb#Mesh", body));
        auto& model = *character.FindComponent<BaseCharacterModel>();
        model.SetOutfit(outfit);
        models.push_back(&model);
    }
    return models;
}

void Animate(const std::vector<BaseCharacterModel*>& models) {
    for (std::size_t index = 0; index < models.size(); ++index) {
        MovementState movement = MovementState::IsGrounded;
        // The bodies repeat every four and the running every two, so it is the broad bodies that
        // run and the slender ones that stand.
        if (index % 2 == 0) {
            movement |= MovementState::Forward;
        }
        models[index]->SetMovementState(movement, ExtraMovementState::None, {0.0f, 1.0f}, false);
        // The state is set first, so the clips advance under this frame's movement. The step is a
        // fixed frame length, which makes the animation independent of how fast the benchmark
        // runs.
        models[index]->UpdateAnimation(Testing::kFrameSeconds);
    }
}

/// A frame of the main thread with a hundred dressed characters in view: their animation, the frame's updates and
/// the preparation of drawing, with shadows. The driver's share is left out, since a software one draws on this
/// thread.
void Crowd(benchmark::State& state) {
    Testing::PrepareGame();
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    Node& stage = Node::Create("Stage");
    Node::Create("Sun", &stage).AddComponent<Light>().GetNode().SetEulerAngles({50, -30, 0});
    Node& ground = Node::Create("Ground", &stage);
    ground.AddComponent<MeshRenderer>().mesh = *Resources::Get<MeshData>("builtin:cube");
    ground.SetPosition({0.0f, -0.5f, 6.0f});
    ground.SetLocalScale({30.0f, 1.0f, 30.0f});
    Node& eye = Node::Create("Camera", &stage);
    eye.AddComponent<Camera>().fieldOfView = 50.0f;
    eye.SetPosition({0.0f, 9.0f, -11.0f});
    eye.SetEulerAngles({32.0f, 0.0f, 0.0f});
    const std::vector<BaseCharacterModel*> models = Gather(stage);
    // Long enough for every outfit to be put on and every clip to be under way.
    for (int frame = 0; frame < 90; ++frame) {
        Animate(models);
        Testing::StepFrames(1);
    }
    // Set the variable to a path to save a picture of the warmed-up scene. This happens before the
    // loop, so it is not in the times, and a failure to save is ignored.
    if (const char* picture = std::getenv("FENWYR_CROWD_PICTURE")) {
        (void)Drawing::SavePng(picture);
    }

    double animating = 0.0;
    double stepping = 0.0;
    double preparing = 0.0;
    for (auto _ : state) {
        const double started = Testing::BusySeconds();
        Animate(models);
        const double animated = Testing::BusySeconds();
        Testing::StepFrames(1);
        const double stepped = Testing::BusySeconds();
        // Comes after the last clock reading, so the capture as a whole is not counted. Only its
        // preparation is added, from the statistics it leaves behind. On failure the loop ends
        // before this frame enters any sum.
        if (const Result<Picture> picture = Drawing::Capture(); !picture) {
            state.SkipWithError(picture.Reason().c_str());
            break;
        }
        const double prepared = Drawing::Statistics().prepareMilliseconds / 1000.0;
        animating += animated - started;
        stepping += stepped - animated;
        preparing += prepared;
        // With 2 ms of animation, 3 ms of stepping and 4 ms of preparation, the iteration counts
        // as 9 ms.
        state.SetIterationTime(stepped - started + prepared);
    }
    // Turns a sum of seconds into milliseconds per iteration: 0.06 s over 30 iterations becomes 2
    // ms. The lower bound of one avoids a division by zero when no iteration was completed.
    const double milliseconds = 1000.0 / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["AnimateMs"] = animating * milliseconds;
    state.counters["FrameMs"] = stepping * milliseconds;
    state.counters["PrepareMs"] = preparing * milliseconds;
    // These counts describe the last capture alone and are not averaged, unlike the times above.
    state.counters["DrawCalls"] = Drawing::Statistics().drawCalls;
    state.counters["ShadowDrawCalls"] = Drawing::Statistics().shadowDrawCalls;
    DestroyNow(stage);
}

BENCHMARK(Crowd)->Name("Client/Crowd")->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fenwyr
