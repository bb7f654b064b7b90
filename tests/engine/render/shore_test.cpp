/*
 * Builds one small scene from JSON and judges it by what is drawn: how many draw calls it takes,
 * and whether each quality or scene setting alters the captured pixels. The fixture loads the
 * scene, sets the party on the terrain and steps some frames before each test. Quality settings
 * are global, so the fixture saves them when it is constructed and puts them back when it is
 * destroyed. The settings test applies its changes one on top of another, which makes their order
 * part of the test.
 */
#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/gpu/gl_object.hpp"
#include "engine/render/module.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderers/world_text.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world/environment.hpp"
#include "engine/render/world/post_processing.hpp"
#include "engine/render/world/terrain.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

// Each thing here gives some setting something to act on: the fire for soft particles, the sea for
// reflections, the sign's repeated texture for filtering and mipmaps, the label for world text.
// The camera and all that stands near it are children of Party, so moving that one node keeps the
// view composed.
constexpr const char* kShore = R"({"children": [
  {"name": "Sun", "rotation": [42, -50, 0],
   "components": {"Light": {}, "Environment": {"fogStart": 25, "fogEnd": 160}, "PostProcessVolume": {}}},
  {"name": "Land", "position": [-40, -10, -40], "components": {"Terrain": {"data": "land/patch.terrain"}}},
  {"name": "Sea", "position": [0, -0.35, 0], "scale": 900, "components": {"MeshRenderer": {"mesh": "builtin:plane",
   "materials": [{"color": "#1F7A96F0", "shading": "Water", "smoothness": 0.9}]}}},
  {"name": "Party", "children": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 3.2, -6], "rotation": [15, 0, 0],
     "components": {"Camera": {}, "PostProcessLayer": {}}},
    {"name": "Hero", "template": "models/characters/warrior_broad.glb", "rotation": [0, 160, 0], "children": [
      {"name": "Label", "position": [0, 2.2, 0],
       "components": {"WorldText": {"text": "Çağrı <color=orange>Savaşçı</color>"}}}]},
    {"name": "Crab", "template": "models/creatures/wrack_snipper.glb", "position": [2.5, 0, 1], "rotation": [0, 230, 0]},
    {"name": "Sign", "position": [-3.5, 1.5, 1], "rotation": [0, -60, 0], "components": {"MeshRenderer": {
     "mesh": "builtin:quad", "materials": [{"texture": "pictures/maps/patch.png", "textureScale": 2}]}}},
    {"name": "Fire", "position": [-2, 0.1, 0], "components": {"ParticleSystem": {
     "shape": "Cone", "rate": 50, "size": [0.5, 0.8], "endScale": 0.3, "additive": true, "gravity": -1,
     "colorOverLifetime": {"keys": [["#FFB040", 0], ["#D02000A0", 0.6], ["#40000000", 1]]}}}}]}
]})";

/// A little of everything, from generated art.
class ShoreTest : public testing::Test {
protected:
    void SetUp() override {
        Testing::FailOnLoggedErrors();
        InstallRender();
        // The path has to match the name given to LoadScene, which finds "shore" as
        // scenes/shore.json.
        Content::AddFile("scenes/shore.json", kShore);
        ASSERT_TRUE(Content::LoadScene("shore"));
        const Terrain& land = *Terrain::Active();
        Node& party = Camera::Main()->GetNode().Root();
        // The land's corner lies at (-40, -10, -40), so the world's origin is the point (40, 40)
        // in the land's own measure. A height of 12 there would put the party at 12 - 10 = 2.
        party.SetPosition({0.0f, land.Position().y + land.data->HeightAt(40.0f, 40.0f), 0.0f});
        Testing::StepFrames(60);
    }
    ~ShoreTest() override {
        // The level goes first, so that whatever it sets is then overwritten by the saved values.
        Quality::SetLevel(_level);
        Quality::Pipeline() = _pipeline;
        Quality::Settings() = _quality;
    }

private:
    // These are read while the fixture is constructed, before SetUp or a test body can change
    // anything.
    const int _level = Quality::Level();
    const QualitySettings _quality = Quality::Settings();
    const PipelineSettings _pipeline = Quality::Pipeline();
};

TEST_F(ShoreTest, IsAFewDrawCalls) {
    ASSERT_TRUE(Drawing::SavePng(Files::Join(Application::ProgramFolder(), "screenshots/shore.png")));
    EXPECT_GT(Drawing::Statistics().shadowDrawCalls, 0);
    EXPECT_LT(Drawing::Statistics().drawCalls, 60);
}

// A software renderer is not asked for anisotropic filtering, which it takes on a path that can hold a frame for a
// minute, so there that setting alone leaves the picture as it is.
TEST_F(ShoreTest, EverySettingChangesThePicture) {
    using Quality::Pipeline;
    using Quality::Settings;
    struct Change {
        const char* name;
        // A plain function pointer is enough, because the lambdas capture nothing and reach their
        // settings through global accessors.
        void (*make)();
        bool isForHardwareOnly = false;
    };
    // The changes add up, so each must still be visible after those above it. The shadow entries
    // stand before the one that disables shadows altogether, and "sun shadows" can show a
    // difference because the entry before it switched them off. Put a new entry where its effect
    // is not yet hidden.
    const Change changes[] = {
        {"anisotropy", [] { Settings().anisotropicFiltering = AnisotropicFiltering::Disable; }, true},
        {"samples", [] { Settings().antiAliasing = 0; }},
        {"pipeline samples", [] { Pipeline().msaaSampleCount = 4; }},
        {"mipmap limit", [] { Settings().textureMipmapLimit = 7; }},
        {"soft particles", [] { Settings().softParticles = false; }},
        {"reflections", [] { Settings().realtimeReflectionProbes = false; }},
        {"soft shadows", [] { Pipeline().supportsSoftShadows = false; }},
        {"cascades", [] { Pipeline().shadowCascadeCount = 1; }},
        {"shadow map", [] { Pipeline().mainLightShadowmapResolution = 512; }},
        {"shadow distance", [] { Settings().shadowDistance = 30.0f; }},
        {"pipeline shadow distance", [] { Pipeline().shadowDistance = 15.0f; }},
        {"no sun shadows", [] { Pipeline().supportsMainLightShadows = false; }},
        {"sun shadows", [] { Pipeline().supportsMainLightShadows = true; }},
        {"shadows", [] { Settings().shadows = ShadowQuality::Disable; }},
        {"resolution", [] { Settings().resolutionScalingFactor = 0.7f; }},
        {"render scale", [] { Pipeline().renderScale = 0.7f; }},
        {"level", [] { Quality::SetLevel(1); }},
        {"post-processing", [] { PostProcessVolume::Active()->SetEnabled(false); }},
        {"ambient light", [] { Environment::Active()->ambientLight = Color::Gray(); }},
        {"fog", [] { Environment::Active()->fogEnd = 0.0f; }},
        {"world text", [] { Camera::Main()->GetNode().Root().FindInChildren<WorldText>()->text = "Sura"; }},
    };
    Screen::SetResolution(320, 180, FullScreenMode::Windowed);
    std::vector<Pixel> before = Drawing::Capture()->pixels;
    // Two captures with nothing changed between them must match, or a difference further down
    // would prove nothing. No frames are stepped from here on, so the scene does not move on by
    // itself.
    ASSERT_TRUE(Drawing::Capture()->pixels == before);
    const bool isSoftware = IsSoftwareRenderer();
    for (const Change& change : changes) {
        change.make();
        const std::vector<Pixel> after = Drawing::Capture()->pixels;
        // Equal pictures are expected in one case, a hardware-only change on a software renderer;
        // in the others the pictures must differ.
        EXPECT_EQ(after == before, change.isForHardwareOnly && isSoftware) << change.name;
        // The next change is measured against this picture, not against the first one.
        before = after;
    }
}

} // namespace
} // namespace Fenwyr::Engine
