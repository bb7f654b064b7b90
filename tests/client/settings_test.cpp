#include "client/audio/audio_setters.hpp"
#include "client/graphics/graphic_settings.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/resource.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/world/post_processing.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "support/frames.hpp"
#include "support/game/play.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

class Settings : public testing::Test {
protected:
    Settings() {
        PrepareGame();
        Instantiate(*Content::Find<Node>("templates/system/languages"));
    }

    static void OpenPanel() { ShowScreen(R"({"template": "screens/settings/settings", "active": true})"); }

    static void AddToScene(const std::string& node) {
        Content::AddFile("templates/thing.json", node);
        Instantiate(*Content::Find<Node>("templates/thing"));
        StepFrames(2);
    }

    /// As a new run would find the graphics.
    static void Restart() {
        Preferences::Reload();
        Quality::SetLevel(Quality::Level());
        Application::SetTargetFrameRate(-1);
        GraphicSettingInitializer::Initialize();
    }
};

TEST_F(Settings, AVolumeIsHeardAtOnceIsStoredAndCanBeUndone) {
    AddToScene(R"({"components": {"AudioSource": {"loop": true},
                                  "AudioSourceSetter": {"type": "Bgm", "randomClips": "sounds/surf.wav"}}})");
    OpenPanel();
    Click("SoundTab");
    ASSERT_EQ(Audio::HeardSounds().size(), 1u);

    Click("Music/Slider");
    EXPECT_NEAR(Audio::HeardSounds()[0].gain, 0.5f, 0.05f);
    Click("Effects/Switch");
    SavePicture("settings_sound");
    Preferences::Reload();
    EXPECT_NEAR(AudioSetting("BGM").Level(), 0.5f, 0.05f);
    EXPECT_EQ(AudioSetting("SFX").Level(), 0);

    Click("Undo");
    EXPECT_EQ(Audio::HeardSounds()[0].gain, 1);
    EXPECT_EQ(ISoundEffects::Instance->SfxVolumeLevel(), 1);
    EXPECT_TRUE(WidgetAs<Toggle>("Effects/Switch").IsOn());
}

TEST_F(Settings, SourcesFollowTheGroupOfTheirTagAndAnUnknownGroupIsSilent) {
    AudioManager::Singleton().SetVolumeLevelSetting("AMBIENT", 0.25f);
    AudioManager::Singleton().SetVolumeLevelSetting("MASTER", 0);
    AddToScene(R"({
        "components": {"AudioSourcesSetterByTags": {"setOnStart": true, "customIdTags": [["Voice", "VOICE"]]}},
        "children": [{"tag": "AMBIENT", "components": {"AudioSource": {}}},
                     {"tag": "Voice", "components": {"AudioSource": {}}},
                     {"components": {"AudioSource": {"volume": 0.1}}}]})");
    StepFrames(1);

    std::vector<float> volumes;
    for (const AudioSource* source : Scenes::FindAll<AudioSource>()) {
        volumes.push_back(source->volume);
    }
    EXPECT_EQ(volumes, (std::vector{0.25f, 0.0f, 1.0f}));
}

TEST_F(Settings, AStateSoundPlaysOncePerPassAndGoesWhenItEnds) {
    AddToScene(R"({"components": {"Animator": {}}})");
    Animator& animator = *Scenes::Find<Animator>();
    auto& player = Content::Create<StateMachineAudioSourcePlayer>("Steps");
    player.triggerTime = 0.25f;
    const auto sources = [] { return Scenes::FindAll<AudioSource>().size(); };

    player.OnStateEnter(animator, {});
    player.OnStateUpdate(animator, {.normalizedTime = 0.5f});
    EXPECT_EQ(sources(), 0u) << "without a clip there is nothing to play";

    player.randomClips = {*Resources::Get<AudioClip>("sounds/step.wav")};
    player.OnStateEnter(animator, {});
    for (const float time : {0.1f, 0.3f, 0.9f, 1.2f, 1.3f}) {
        player.OnStateUpdate(animator, {.normalizedTime = time});
    }
    EXPECT_EQ(sources(), 2u);
    PassTime(player.randomClips[0]->Length() + 0.2f);
    EXPECT_EQ(sources(), 0u);
}

TEST_F(Settings, GraphicsChoicesSurviveARestartUntilALevelIsChosen) {
    OpenPanel();
    const int firstLevel = Quality::Level();
    SavePicture("settings_general");
    Click("Türkçe");
    Click("GraphicsTab");
    SavePicture("settings_graphics");
    EXPECT_EQ(Quality::Level(), firstLevel) << "opening the page changes nothing";
    Click("Keskin");
    Click("30");
    Click("RenderScale/Slider");

    Restart();
    EXPECT_EQ(Quality::Settings().shadows, ShadowQuality::HardOnly);
    EXPECT_NEAR(Quality::Settings().resolutionScalingFactor, 0.65f, 0.03f);

    Click("Quality/Level");
    const int level = Quality::Level();
    Quality::SetLevel(level + 1);
    Restart();
    EXPECT_EQ(Quality::Level(), level);
    EXPECT_FALSE(QualityLevelSetting::IsCustomQualityLevel());
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

// The step buttons beside a volume or a graphics slider move it by their step and stop at its ends.
TEST_F(Settings, StepButtonsMoveASliderWithinItsRange) {
    ShowScreen(R"({"name": "Steps", "components": {"ColumnLayout": {}}, "children": [
        {"name": "Music", "template": "screens/settings/slider_row",
         "overrides": {"Slider": {"components": {"AudioSlider": {"type": "Bgm",
             "volumeChangeStepOnClick": 0.3, "buttonIncrease": "../Louder", "buttonDecrease": "../Softer"}}}},
         "children": [{"name": "Louder", "components": {"Button": {"text": "Louder"}}},
                      {"name": "Softer", "components": {"Button": {"text": "Softer"}}}]},
        {"name": "Scale", "template": "screens/settings/slider_row",
         "components": {"ResolutionScalingSetting": {"slider": "Slider", "textValue": "Value",
             "valueChangeStepOnClick": 0.25, "buttonIncrease": "Bigger", "buttonDecrease": "Smaller"}},
         "children": [{"name": "Bigger", "components": {"Button": {"text": "Bigger"}}},
                      {"name": "Smaller", "components": {"Button": {"text": "Smaller"}}}]}]})");
    const auto clickTimes = [](const char* button, int times) {
        for (int click = 0; click < times; ++click) {
            Click(button);
        }
    };
    ASSERT_EQ(AudioSetting("BGM").Level(), 1);
    clickTimes("Louder", 1);
    EXPECT_EQ(AudioSetting("BGM").Level(), 1);
    clickTimes("Softer", 2);
    EXPECT_NEAR(AudioSetting("BGM").Level(), 0.4f, 1e-4f);
    clickTimes("Softer", 2);
    EXPECT_EQ(AudioSetting("BGM").Level(), 0);
    clickTimes("Louder", 1);
    EXPECT_NEAR(AudioSetting("BGM").Level(), 0.3f, 1e-4f);

    const float scale = Quality::Settings().resolutionScalingFactor;
    clickTimes("Smaller", 1);
    EXPECT_NEAR(Quality::Settings().resolutionScalingFactor, std::max(scale - 0.25f, 0.3f), 1e-4f);
    clickTimes("Smaller", 3);
    EXPECT_NEAR(Quality::Settings().resolutionScalingFactor, 0.3f, 1e-4f);
    EXPECT_EQ(WidgetAs<Label>("Scale/Value").GetText(), "30 %");
    clickTimes("Bigger", 4);
    EXPECT_NEAR(Quality::Settings().resolutionScalingFactor, 1.0f, 1e-4f);
}

// Further controls may drive a volume slider and a volume switch through their own operations.
TEST_F(Settings, OtherControlsMayCallAVolumeSlidersAndSwitchsOperations) {
    ShowScreen(R"({"name": "Bound", "components": {"ColumnLayout": {}}, "children": [
        {"name": "Music", "components": {"Slider": {}, "AudioSlider": {"type": "Bgm", "volumeChangeStepOnClick": 0.3}}},
        {"name": "Effects", "components": {"Toggle": {}, "AudioToggle": {"type": "Sfx"}}},
        {"name": "Softer", "components": {"Button": {"text": "Softer",
            "onClick": {"target": "Music", "action": "OnClickDecrease"}}}},
        {"name": "Louder", "components": {"Button": {"text": "Louder",
            "onClick": {"target": "Music", "action": "OnClickIncrease"}}}},
        {"name": "Quarter", "components": {"Button": {"text": "Quarter",
            "onClick": {"target": "Music", "action": "OnValueChanged", "argument": 0.25}}}},
        {"name": "Mute", "components": {"Button": {"text": "Mute",
            "onClick": {"target": "Effects", "action": "OnValueChanged", "argument": false}}}}]})");
    Click("Softer");
    Click("Softer");
    EXPECT_NEAR(AudioSetting("BGM").Level(), 0.4f, 1e-4f);
    Click("Louder");
    EXPECT_NEAR(AudioSetting("BGM").Level(), 0.7f, 1e-4f);
    Click("Quarter");
    EXPECT_NEAR(AudioSetting("BGM").Level(), 0.25f, 1e-4f);
    ASSERT_TRUE(AudioSetting("SFX").IsOn());
    Click("Mute");
    EXPECT_FALSE(AudioSetting("SFX").IsOn());
}

// A quality level chosen by name is kept for the next start and switches post-processing at once: off for the
// lowest level, on for any other.
TEST_F(Settings, AChosenQualityLevelIsKeptAndSwitchesPostProcessing) {
    AddToScene(R"({"components": {"PostProcessVolume": {}, "PostProcessLayer": {}}})");
    auto& volume = *Scenes::Find<PostProcessVolume>();
    auto& layer = *Scenes::Find<PostProcessLayer>();
    QualityLevelSetting::MarkAsCustomLevel();
    ShowScreen(R"({"name": "Levels", "template": "screens/settings/setting_row", "children": [
        {"template": "screens/settings/choice",
         "components": {"Toggle": {"text": "Plain"}, "QualityLevelSetting": {"setting": 0, "toggle": "."}}},
        {"template": "screens/settings/choice",
         "components": {"Toggle": {"text": "Rich"}, "QualityLevelSetting": {"setting": 2, "toggle": "."}}}]})");
    EXPECT_EQ(Quality::Settings().antiAliasing, 0);

    Click("Plain");
    EXPECT_FALSE(volume.IsEnabled());
    EXPECT_FALSE(layer.IsEnabled());
    EXPECT_FALSE(QualityLevelSetting::IsCustomQualityLevel());
    volume.SetEnabled(true);
    Restart();
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_FALSE(volume.IsEnabled()) << "a stored switch-off is applied at start";

    Click("Rich");
    EXPECT_TRUE(volume.IsEnabled());
    EXPECT_TRUE(layer.IsEnabled());
    Restart();
    EXPECT_EQ(Quality::Level(), 2);
}

TEST_F(Settings, StoredPipelineChoicesComeBackOnlyForACustomLevel) {
    const PipelineSettings authored = Quality::Pipeline();
    Preferences::SetInt("PIPELINE_GRAPHIC_SETTING_SHADOW_CASCADE", 3);
    Preferences::SetInt("PIPELINE_GRAPHIC_SETTING_SOFT_SHADOW", 2);
    Preferences::SetInt("PIPELINE_GRAPHIC_SETTING_SHADOW_RESOLUTION", 0);
    Preferences::Save();
    Restart();
    EXPECT_EQ(Quality::Pipeline().shadowCascadeCount, authored.shadowCascadeCount);

    QualityLevelSetting::MarkAsCustomLevel();
    Restart();
    EXPECT_EQ(Quality::Pipeline().shadowCascadeCount, 3);
    EXPECT_FALSE(Quality::Pipeline().supportsSoftShadows) << "only 1 turns soft shadows on";
    EXPECT_FALSE(Quality::Pipeline().supportsMainLightShadows);
    EXPECT_EQ(Quality::Pipeline().mainLightShadowmapResolution, 256);
}

TEST_F(Settings, TheQualityButtonStartsOverBeyondItsNamesAndStepsOn) {
    Quality::SetLevel(4);
    AddToScene(R"({"components": {"Button": {}, "QualityLevelSettingIncreaseButton": {}},
                   "children": [{"components": {"QualityLevelSettingIncreaseButton": {"qualitySettings": []}}}]})");
    EXPECT_EQ(Quality::Level(), 0) << "three names, so level 4 starts over at Low";
    Scenes::Find<QualityLevelSettingIncreaseButton>()->OnClick();
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(Preferences::GetInt("GRAPHIC_SETTING_QUALITY_LEVEL"), 1);

    // One without names has nothing to choose.
    Scenes::FindAll<QualityLevelSettingIncreaseButton>().back()->OnClick();
    EXPECT_EQ(Quality::Level(), 1);
}

// A page may wire its own buttons to the controls' operations by name.
TEST_F(Settings, OtherButtonsReachTheControlsByTheirActionNames) {
    Quality::SetLevel(1);
    Quality::Settings().shadows = ShadowQuality::All;
    ShowScreen(R"({"name": "Page", "components": {"ColumnLayout": {}}, "children": [
        {"name": "Shadows", "components": {"ShadowsSetting": {"setting": "Disable"}}},
        {"name": "Scale", "template": "screens/settings/slider_row",
         "components": {"ResolutionScalingSetting": {"slider": "Slider", "textValue": "Value", "valueChangeStepOnClick": 0.1}}},
        {"name": "Levels", "components": {"QualityLevelSettingIncreaseButton": {"currentIndex": 2}}},
        {"name": "NoShadows", "components": {"Button": {"text": "No shadows",
            "onClick": {"target": "Shadows", "action": "OnClick"}}}},
        {"name": "Smaller", "components": {"Button": {"text": "Smaller",
            "onClick": {"target": "Scale", "action": "OnClickDecrease"}}}},
        {"name": "Half", "components": {"Button": {"text": "Half",
            "onClick": {"target": "Scale", "action": "OnValueChanged", "argument": 0.5}}}},
        {"name": "NextLevel", "components": {"Button": {"text": "Next level",
            "onClick": {"target": "Levels", "action": "OnClick"}}}}]})");
    StepFrames(1);

    Click("NoShadows");
    EXPECT_EQ(Quality::Settings().shadows, ShadowQuality::Disable);
    EXPECT_TRUE(QualityLevelSetting::IsCustomQualityLevel());

    const float scale = Quality::Settings().resolutionScalingFactor;
    Click("Smaller");
    EXPECT_NEAR(Quality::Settings().resolutionScalingFactor, std::max(scale - 0.1f, 0.3f), 1e-4f);
    Click("Half");
    EXPECT_EQ(WidgetAs<Label>("Scale/Value").GetText(), "50 %");

    Click("NextLevel");
    EXPECT_EQ(Quality::Level(), 2) << "creation starts the button at the present level, not the authored index";
}

TEST_F(Settings, APagesApplyStepTakesWaitingChoicesButNoOldClick) {
    Node& page = ShowScreen(R"({"components": {"ColumnLayout": {}, "GraphicSettingManager": {}}, "children": [
        {"components": {"Button": {"text": "Low"}, "PipelineShadowResolutionSetting": {"setting": "Low", "button": "."}}},
        {"components": {"Button": {"text": "Off"}, "PipelineShadowResolutionSetting": {"setting": "Off", "button": "."}}},
        {"components": {"Toggle": {"text": "Half"},
                        "TextureQualitySetting": {"setting": "HalfRes", "toggle": ".", "applyImmediately": false}}}]})");
    Click("Off");
    EXPECT_FALSE(Quality::Pipeline().supportsMainLightShadows);
    Click("Low");
    Click("Half");
    EXPECT_EQ(Quality::Settings().textureMipmapLimit, 0);

    page.FindInChildren<GraphicSettingManager>()->Apply();

    EXPECT_EQ(Quality::Settings().textureMipmapLimit, 1);
    EXPECT_EQ(GraphicOptions::kPipelineShadowResolution.get(), 512);
}

TEST_F(Settings, TheExtraResolutionLeavesTheListOnceAnotherIsChosen) {
    Screen::SetResolution(1001, 703, Screen::Mode());
    OpenPanel();
    Click("GraphicsTab");
    Dropdown& list = WidgetAs<Dropdown>("Resolution/List");
    ASSERT_TRUE(list.SelectedText().ends_with("(Custom)"));

    list.SetValue(0);

    EXPECT_EQ(list.Options().size(), Screen::Resolutions().size());
    EXPECT_EQ(Screen::Width(), Screen::Resolutions()[0].width);
}

TEST_F(Settings, TheWindowModeChosenIsTakenAtOnceAndComesBackAtTheNextStart) {
    OpenPanel();
    Click("GraphicsTab");
    Click("Borderless");
    EXPECT_EQ(Screen::Mode(), FullScreenMode::FullScreenWindow);
    Click("Window");
    EXPECT_EQ(Screen::Mode(), FullScreenMode::Windowed);
    Click("Borderless");

    Screen::SetMode(FullScreenMode::Windowed);
    Restart();
    EXPECT_EQ(Screen::Mode(), FullScreenMode::FullScreenWindow);
}

// A layout may step through the resolutions with buttons instead of a list.
TEST_F(Settings, ResolutionButtonsStopAtTheEndsAndTheStoredRateChoosesTheEntryAgain) {
    Screen::SetResolution(1001, 703, Screen::Mode());
    const std::vector<Resolution> listed = Screen::Resolutions();
    const auto show = [] {
        return &ShowScreen(R"({"name": "Stepper", "components": {"RowLayout": {}}, "children": [
            {"name": "Shown", "components": {"Label": {}, "ScreenResolutionSetting": {"text": "."}}},
            {"name": "Previous", "components": {"Button": {"text": "<", "onClick": {"target": "Shown", "action": "OnClickPrevious"}}}},
            {"name": "Next", "components": {"Button": {"text": ">", "onClick": {"target": "Shown", "action": "OnClickNext"}}}}]})");
    };
    Node* stepper = show();
    StepFrames(1);
    const auto shown = [&stepper] { return stepper->FindDescendant("Shown")->FindComponent<Label>()->PlainText(); };
    EXPECT_TRUE(shown().ends_with("(Custom)")) << shown();
    Click("Next");
    EXPECT_TRUE(shown().ends_with("(Custom)")) << "the last entry is the end";

    for (std::size_t step = 0; step <= listed.size(); ++step) {
        Click("Previous");
    }
    EXPECT_EQ(Screen::Width(), listed[0].width);
    EXPECT_EQ(Screen::Height(), listed[0].height);
    EXPECT_FALSE(shown().ends_with("(Custom)"));

    // Shown anew, the list finds the stored size and rate among its own entries and adds no extra one.
    Destroy(stepper);
    StepFrames(1);
    stepper = show();
    StepFrames(1);
    EXPECT_FALSE(shown().ends_with("(Custom)")) << shown();
    EXPECT_TRUE(shown().starts_with(std::to_string(listed[0].width) + "x" + std::to_string(listed[0].height)))
        << shown();
}

} // namespace
} // namespace Fenwyr::Testing
