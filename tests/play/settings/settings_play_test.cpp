#include "client/audio/audio_manager.hpp"
#include "core/text/language_manager.hpp"
#include "core/tools/title_translator.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/instance/game_registry.hpp"
#include "gamedata/items/base_item.hpp"
#include "standins/web_stand_in.hpp"
#include "support/frames.hpp"
#include "support/game/starter_game.hpp"
#include "support/second_process.hpp"
#include "support/widget_screen.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/items/lists/ui_loot_lists.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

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
    EXPECT_TRUE(ShowsText("%70"));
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

/// The first run of the program, in which the player makes the window borderless.
void ChooseBorderless(Partner&) {
    StartStarterGame();
    Click("Settings");
    Click("GraphicsTab");
    Click("Borderless");
    EXPECT_EQ(Engine::Screen::Mode(), Engine::FullScreenMode::FullScreenWindow);
}

TEST(SettingsPlay, AScreenModeClickedInTheGraphicsPageIsTakenAtOnceAndAgainAtTheNextStart) {
    {
        const SecondProcess firstRun(ChooseBorderless);
    }

    StartStarterGame();
    EXPECT_EQ(Engine::Screen::Mode(), Engine::FullScreenMode::FullScreenWindow);
    Click("Settings");
    Click("GraphicsTab");
    Click("Window");
    EXPECT_EQ(Engine::Screen::Mode(), Engine::FullScreenMode::Windowed);
}

Engine::Rect Box(std::string_view path) {
    return WidgetNamed(path).FindComponent<Engine::RectTransform>()->WorldRect();
}

bool Open(std::string_view path) {
    const Engine::Node* node = FindWidget(path);
    return node && node->IsActive();
}

constexpr Vector2 kMoved{-220, 8};

void ExpectAt(const Vector2& where, const Vector2& expected) {
    EXPECT_NEAR(where.x, expected.x, 0.01f);
    EXPECT_NEAR(where.y, expected.y, 0.01f);
}

/// The first run of a phone: the layout editor is opened from the touch menu, the action buttons are dragged away
/// from the corner by a finger, and the new place is saved.
void MoveTheButtonsByTouch(Partner&) {
    Engine::Screen::SetResolution(1280, 600, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.3f);
    const Engine::Rect before = Box("Gameplay/Actions");

    // Outside the editor a drag on a button leaves it in its place.
    PutFinger("Actions/Target");
    SlideFinger(Spot("Actions/Target").point + kMoved);
    LiftFinger();
    PassTime(0.3f);
    EXPECT_EQ(Box("Gameplay/Actions"), before);

    Tap("Gameplay/MenuButton");
    PassTime(0.3f);
    Tap("Yerleşim");
    PassTime(0.3f);
    ASSERT_TRUE(Open("Gameplay/LayoutBar"));
    EXPECT_FALSE(Open("Gameplay/TouchMenu"));
    EXPECT_FALSE(Open("Gameplay/LayoutPanel"));

    const Vector2 from = Spot("Actions/Target").point;
    PutFinger(from);
    for (int step = 1; step <= 4; ++step) {
        SlideFinger(from + kMoved * (step / 4.0f));
        PassTime(0.05f);
    }
    LiftFinger();
    PassTime(0.3f);
    ExpectAt(Box("Gameplay/Actions").Min(), before.Min() + kMoved);
    // A touched control brings up its size and opacity sliders below the bar.
    Tap("Gameplay/MoveJoystick");
    PassTime(0.2f);
    EXPECT_TRUE(Open("Gameplay/LayoutPanel"));
    SavePicture("touch_layout_editing");

    Tap("Kaydet");
    PassTime(0.2f);
    Tap("Bitti");
    PassTime(0.3f);
    EXPECT_FALSE(Open("Gameplay/LayoutBar"));
    EXPECT_FALSE(Open("Gameplay/LayoutPanel"));
    ExpectAt(Box("Gameplay/Actions").Min(), before.Min() + kMoved);
}

// A button moved in the touch layout editor and saved is where the player put it when the game starts again.
TEST(SettingsPlay, ATouchButtonMovedInTheLayoutEditorStaysMovedAfterARestart) {
    {
        const SecondProcess firstRun(MoveTheButtonsByTouch);
    }

    Engine::Screen::SetResolution(1280, 600, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(0.3f);
    const Engine::Rect moved = Box("Gameplay/Actions");
    SavePicture("touch_layout_after_restart");

    // A reset in the editor brings back the authored corner, and it lies the moved distance away.
    Tap("Gameplay/MenuButton");
    PassTime(0.3f);
    Tap("TouchMenu/OpenLayout");
    PassTime(0.3f);
    Tap("LayoutBar/ResetLayout");
    PassTime(0.3f);
    const Engine::Rect authored = Box("Gameplay/Actions");
    ExpectAt(moved.Min(), authored.Min() + kMoved);
}

// A title that has no Turkish text yet is shown in English in a Turkish game. The translation tool fills in only its
// own target language, Spanish, so the Turkish game keeps the English title and never picks up another language's.
TEST(SettingsPlay, AnUntranslatedTitleStaysEnglishInATurkishGameAfterTheToolFillsItsOwnLanguage) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    LanguageManager::ChangeLanguage("TR");
    BaseItem* fish = nullptr;
    for (const auto& [id, item] : GameInstance::Items) {
        if (item && item->defaultTitle == "Raw Fish") {
            fish = item;
        }
    }
    ASSERT_TRUE(fish);
    ASSERT_NE(fish->Title(), "Raw Fish");
    std::erase_if(fish->languageSpecificTitles, [](const LanguageData& title) { return title.key == "TR"; });
    EXPECT_EQ(fish->Title(), "Raw Fish");

    // The bag's cell for the fish, chosen, shows its title.
    Give(hero, "Raw Fish");
    PressKey(KeyCode::I);
    PassTime(0.3f);
    UICharacterItemSelectionManager& cells =
        FindWidget("Bag")->FindComponent<UINonEquipItems>()->CacheSelectionManager();
    Engine::Node* cell = nullptr;
    for (int entry = 0; entry < cells.Count(); ++entry) {
        if (cells.Get(entry)->GetItem() == fish) {
            cell = &cells.Get(entry)->GetNode();
        }
    }
    ASSERT_TRUE(cell);
    Click(*cell);
    WaitUntil([] { return ShowsText("Raw Fish"); });
    SavePicture("untranslated_title_in_turkish_bag");

    WebStandIn web;
    web.On("POST", "/v1/chat/completions",
           WebAnswer{.body = R"({"choices": [{"message": {"role": "assistant", "content": "Pescado crudo"}}]})"});
    setenv("FENWYR_TRANSLATION_KEY", "test-key", 1);
    OpenAIChatGPT& tool = Engine::Node::Create("Translator").AddComponent<OpenAIChatGPT>();
    tool.serviceUrl = web.Url("/v1");
    Finish(tool.TranslateAndAddTitles(fish));
    EXPECT_EQ(web.Requests().size(), 1U);
    EXPECT_THAT(fish->languageSpecificTitles, testing::Contains(LanguageData{"ES", "Pescado crudo"}));
    EXPECT_EQ(fish->Title(), "Raw Fish");
    // Shown again in the Turkish game, the cell's title is still the English one.
    LanguageManager::ChangeLanguage("ENG");
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.3f);
    EXPECT_TRUE(ShowsText("Raw Fish"));
    EXPECT_FALSE(ShowsText("Pescado crudo"));
}

} // namespace
} // namespace Fenwyr::Testing
