/*
 * Runs physics, navigation, animation and a widget screen together: a button click sends a nav
 * mesh agent to a point up a slope, and its path and final height are checked. The modules are
 * installed and the content folder mounted before the scene loads. From the click on, the test
 * waits for conditions on the walker instead of stepping a fixed number of frames.
 */
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/animation/module.hpp"
#include "engine/assets/content.hpp"
#include "engine/assets/resource.hpp"
#include "engine/base/files.hpp"
#include "engine/navigation/module.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/module.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

TEST(WholeEngine, AClickSendsACharacterUpASlopeAndRoundACrate) {
    InstallPhysics();
    InstallNavigation();
    InstallAnimation();
    InstallScreens();
    Content::Mount(Files::Join(Application::ProgramFolder(), "samplers"));
    ASSERT_TRUE(Content::LoadScene("slope"));
    Camera& overhead = *Scenes::FindAll<Camera>().back();
    overhead.targetTexture = Texture::CreateCameraTarget(160, 160);
    WidgetAs<Image>("Map").SetTexture(overhead.targetTexture);

    NavMeshAgent& agent = *Scenes::Find<NavMeshAgent>();
    const Node& walker = agent.GetNode();
    ClipPlayer& clips = *walker.FindComponent<ClipPlayer>();
    clips.AddClip("Walk", *Resources::Get<AnimationClip>("models/human.glb#Walk"));
    // Nothing moves until the click below runs this handler, which sets the destination and fades
    // into the looping walk.
    WidgetAs<Button>("Go").onClick.Add([&] {
        agent.SetDestination({0.0f, 0.85f, 4.0f});
        clips.CrossFade("Walk", 0.1f, WrapMode::Loop);
    });
    Click("Go");

    // Sampled on the way: a route that kept x near 0 would fail here.
    WaitUntil([&] { return walker.Position().z > -0.2f; });
    EXPECT_GT(walker.Position().x, 0.7f);
    SavePicture("slope");
    EXPECT_GT(Drawing::Statistics().shadowDrawCalls, 0);

    // Having no path left does not prove arrival, so the height is checked too: 0.70 to 1.00
    // passes.
    WaitUntil([&] { return !agent.HasPath(); });
    EXPECT_NEAR(walker.Position().y, 0.85f, 0.15f);
}

} // namespace
} // namespace Fenwyr::Engine
