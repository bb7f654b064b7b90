#include "client/audio/audio_manager.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/quality.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "support/game/starter_game.hpp"
#include "support/second_process.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::KeyCode;

void Press(std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys) {
        PressKey(key);
        PassTime(0.1f);
    }
}

/// The first run of the program, in a process of its own, played with a gamepad only.
void ChooseByGamepad(Partner&) {
    EnterTown("Warrior");
    PressKey(KeyCode::PadStart);
    WaitUntil([] { return FindWidget("Settings/GeneralPage") != nullptr; }, 5);

    // The tabs are stepped through with the right shoulder; a page's first move leaves the tabs.
    Press({KeyCode::PadDown, KeyCode::PadUp, KeyCode::PadRight, KeyCode::PadSouth});
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "TR");
    Press({KeyCode::PadRightShoulder, KeyCode::PadDown, KeyCode::PadUp, KeyCode::PadUp, KeyCode::PadUp,
           KeyCode::PadLeft, KeyCode::PadLeft, KeyCode::PadLeft});
    EXPECT_TRUE(ShowsText("70%"));
    SavePicture("settings_gamepad_sound");
    Press({KeyCode::PadRightShoulder, KeyCode::PadDown, KeyCode::PadDown, KeyCode::PadSouth});
    EXPECT_EQ(Engine::Quality::Settings().shadows, Engine::ShadowQuality::Disable);
    SavePicture("settings_gamepad_graphics");
}

TEST(SettingsPlay, LanguageVolumeAndShadowsChosenByGamepadOutlastTheProgram) {
    {
        const SecondProcess firstRun(ChooseByGamepad);
    }

    StartStarterGame();
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "TR");
    EXPECT_NEAR(AudioManager::Singleton().GetVolumeLevelSetting("BGM"), 0.7f, 0.01f);
    EXPECT_EQ(Engine::Quality::Settings().shadows, Engine::ShadowQuality::Disable);

    Click("Ayarlar");
    Click("SoundTab");
    EXPECT_NEAR(WidgetAs<Engine::Slider>("Music/Slider").Value(), 0.7f, 0.01f);
    Click("GraphicsTab");
    EXPECT_TRUE(WidgetAs<Engine::Toggle>("Shadows/choice").IsOn());
    SavePicture("settings_after_restart");
}

} // namespace
} // namespace Fenwyr::Testing
