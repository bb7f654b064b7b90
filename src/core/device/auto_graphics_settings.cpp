/*
 * Fits the rendering load to the device. At start the memory size is looked up in a table of steps
 * to give a quality level, the level selects a row of `kPresets`, and that row is written into the
 * engine's quality settings. The same methods are registered as actions, so bindings can also
 * choose a level or switch effects directly. A second component works through the scene's meshes
 * once at start and gives those without a detail group one that culls them when small.
 */
#include "core/device/auto_graphics_settings.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderers/lod_group.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/particle_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world/post_processing.hpp"
#include "engine/scene/scenes.hpp"

#include <array>

namespace Fenwyr {
namespace {

using Engine::AnisotropicFiltering;
using Engine::ShadowQuality;

// What differs between the levels. The rows of `kPresets` are filled by position, so a change in
// the order of these fields needs the same change there.
struct Preset {
    int textureMipmapLimit;
    ShadowQuality shadows;
    int vSyncCount;
    AnisotropicFiltering anisotropicFiltering;
    bool realtimeReflectionProbes;
    float shadowDistance;
    float resolutionScalingFactor;
};

// The number of a QualityLevel is the index of its row, from VeryLow to Ultra. A new level needs a
// row here and, as `MemorySteps` takes its size from this array, a further step in each platform's
// table.
constexpr std::array<Preset, 5> kPresets{{
    {3, ShadowQuality::Disable, 0, AnisotropicFiltering::Disable, false, 0.0f, 0.25f},
    {2, ShadowQuality::Disable, 0, AnisotropicFiltering::Disable, false, 25.0f, 0.5f},
    {1, ShadowQuality::Disable, 1, AnisotropicFiltering::Enable, true, 30.0f, 0.7f},
    {0, ShadowQuality::HardOnly, 1, AnisotropicFiltering::ForceEnable, true, 40.0f, 0.8f},
    {0, ShadowQuality::All, 1, AnisotropicFiltering::ForceEnable, true, 50.0f, 1.0f},
}};
constexpr float kLodBias = 2.0f;
// A share of the screen's height: 0.01 is 1%.
constexpr float kCulledScreenHeight = 0.01f;

/// For each level, the megabytes that the memory must exceed.
using MemorySteps = std::array<int, kPresets.size()>;

/// Below the first step this is -1, which is no level.
AutoGraphicsSettings::QualityLevel LevelFor(int ramSize, const MemorySteps& steps) {
    // Finds the first step that is not below the size and goes back one, so the steps must ascend.
    // With Android's steps, 3000 stops at 4096, index 3, and gives 2, Medium. Exactly 2048 stops
    // at its own step, index 2, and gives 1, Low. Beyond 8192 the search ends at 5 and gives 4,
    // Ultra.
    return static_cast<AutoGraphicsSettings::QualityLevel>(std::ranges::lower_bound(steps, ramSize) - steps.begin() -
                                                           1);
}

void SetPostProcessing(bool enabled) {
    // Either of the two may be absent from the scene; the other is still switched.
    if (auto* volume = Engine::Scenes::Find<Engine::PostProcessVolume>()) {
        volume->SetEnabled(enabled);
    }
    if (auto* layer = Engine::Scenes::Find<Engine::PostProcessLayer>()) {
        layer->SetEnabled(enabled);
    }
}

} // namespace

void AutoGraphicsSettings::ConfigureSettingsForAndroid(int ramSize) {
    SetGraphicsSettings(LevelFor(ramSize, {512, 1024, 2048, 4096, 8192}));
}

void AutoGraphicsSettings::ConfigureSettingsForiOS(int ramSize) {
    // Each step is half of Android's, so the same memory can earn a higher level: 4096 gives High
    // here and Medium there.
    SetGraphicsSettings(LevelFor(ramSize, {256, 512, 1024, 2048, 4096}));
}

void AutoGraphicsSettings::ConfigureSettingsForPC(int ramSize) {
    // The last step lies a little under 16384, so a machine reporting exactly that much exceeds it
    // and gets Ultra.
    SetGraphicsSettings(LevelFor(ramSize, {512, 2048, 4096, 8192, 16000}));
}

void AutoGraphicsSettings::ConfigureSettingsForServer(int /*ramSize*/) {
    SetGraphicsSettings(QualityLevel::VeryLow);
    DisableParticleEffects();
}

void AutoGraphicsSettings::SetGraphicsSettings(QualityLevel level) {
    // Catches the -1 that LevelFor gives for too little memory, before it could be used as an
    // index. The screen mode is left alone as well.
    if (level < QualityLevel::VeryLow || level > QualityLevel::Ultra) {
        return;
    }
    const Preset& preset = kPresets[Engine::ToNumber(level)];
    // A reference, so the assignments below change the engine's own settings. Anti-aliasing and
    // the detail bias are the same at each level and so are not in the preset.
    Engine::QualitySettings& settings = Engine::Quality::Settings();
    settings.antiAliasing = 0;
    settings.textureMipmapLimit = preset.textureMipmapLimit;
    settings.shadows = preset.shadows;
    settings.lodBias = kLodBias;
    settings.vSyncCount = preset.vSyncCount;
    settings.anisotropicFiltering = preset.anisotropicFiltering;
    settings.realtimeReflectionProbes = preset.realtimeReflectionProbes;
    settings.shadowDistance = preset.shadowDistance;
    settings.resolutionScalingFactor = preset.resolutionScalingFactor;

    const Engine::Resolution display = Engine::Screen::CurrentResolution();
    Engine::Screen::SetResolution(display.width, display.height, Engine::FullScreenMode::FullScreenWindow);
}

void AutoGraphicsSettings::DisableParticleEffects() {
    // Reaches only the systems found at the time of the call. The whole node is made inactive,
    // along with whatever else is on it.
    for (Engine::ParticleSystem* particles : Engine::Scenes::FindAll<Engine::ParticleSystem>()) {
        particles->Stop();
        particles->Clear();
        particles->GetNode().SetActive(false);
    }
}

void AutoGraphicsSettings::DisablePostProcessing() {
    SetPostProcessing(false);
}

void AutoGraphicsSettings::EnablePostProcessing() {
    SetPostProcessing(true);
}

void AutoGraphicsSettings::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("ConfigureSettingsForAndroid", this, &AutoGraphicsSettings::ConfigureSettingsForAndroid);
    fields.Action("ConfigureSettingsForiOS", this, &AutoGraphicsSettings::ConfigureSettingsForiOS);
    fields.Action("ConfigureSettingsForPC", this, &AutoGraphicsSettings::ConfigureSettingsForPC);
    fields.Action("ConfigureSettingsForServer", this, &AutoGraphicsSettings::ConfigureSettingsForServer);
    fields.Action("SetGraphicsSettings", this, &AutoGraphicsSettings::SetGraphicsSettings);
    fields.Action("DisableParticleEffects", this, &AutoGraphicsSettings::DisableParticleEffects);
    fields.Action("DisablePostProcessing", this, &AutoGraphicsSettings::DisablePostProcessing);
    fields.Action("EnablePostProcessing", this, &AutoGraphicsSettings::EnablePostProcessing);
}

void AutoGraphicsSettings::OnStart() {
    Engine::Application::SetRunsInBackground(true);
    ConfigureSettingsForAndroid(Engine::Device::MemoryMegabytes());
}

// Does not look for a group already on the node; OnStart makes that test before it calls.
void AutoLODGenerator::AddLODGroupToObject(Engine::Node* obj) const {
    if (!obj) {
        return;
    }
    Engine::Renderer* renderer = obj->FindComponent<Engine::Renderer>();
    Engine::LodGroup& group = obj->AddComponent<Engine::LodGroup>();
    // Both levels draw the same renderer, so the mesh looks alike in either. With the default 0.5,
    // a mesh at 60% of the screen's height uses the first level and at 20% the second; at 0.5% no
    // level is left and it is not drawn.
    group.levels = {{lod1ScreenPercentage, {renderer}}, {kCulledScreenHeight, {renderer}}};
    // Comes after the levels are set, because the bounds are taken from their renderers.
    group.RecalculateBounds();
}

void AutoLODGenerator::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("lod1ScreenPercentage", lod1ScreenPercentage);
    fields.Action("AddLODGroupToObject", this, &AutoLODGenerator::AddLODGroupToObject);
}

void AutoLODGenerator::OnStart() {
    for (const Engine::MeshRenderer* renderer : Engine::Scenes::FindAll<Engine::MeshRenderer>()) {
        // Tested anew for each renderer, so a second one on the same node finds the group just
        // added and is skipped.
        if (!renderer->FindComponent<Engine::LodGroup>()) {
            AddLODGroupToObject(&renderer->GetNode());
        }
    }
}

} // namespace Fenwyr
