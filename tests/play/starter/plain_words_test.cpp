#include "control/camera/follow_camera_controls.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/hud/scenes/ui_scene_loading.hpp"
#include "ui/hud/ui_hud_readouts.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Fenwyr {
namespace {

using namespace Testing;

// The event that starts with the game is announced in the chat in the player's own words, its name included.
TEST(PlainWords, TheEventOfTheDayIsAnnouncedInEnglish) {
    EnterTown("Warrior");
    WaitUntil([] { return ShowsText("The Rich Veins event has begun!"); }, 5);
    EXPECT_FALSE(ShowsText("etkinliği"));
}

TEST(PlainWords, TheEventOfTheDayIsAnnouncedInTurkish) {
    StartStarterGame();
    LanguageManager::ChangeLanguage("TR");
    PlayAlone(NewDeckhand("Warrior"));
    WaitUntil([] { return ShowsText("Zengin Damarlar etkinliği başladı!"); }, 5);
    SavePicture("plain_words_event_tr");
}

/// The level that the skill window writes beside a skill.
std::string LevelShownFor(std::string_view skill) {
    return WidgetNamed(skill).Parent()->FindDescendant("Level")->FindComponent<Engine::Label>()->PlainText();
}

// A skill that is learnt only from books has no grade before its first book: it reads 0 as the others do.
TEST(PlainWords, ASkillNotYetLearntReadsLevelZero) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    PressKey(Engine::KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
    PassTime(0.3f);
    SavePicture("plain_words_skills");
    EXPECT_EQ(LevelShownFor("Knotlore"), "0");
    EXPECT_EQ(LevelShownFor("Deck Legs"), "0");
    hero.Skills().Add(CharacterSkill::Create(IdOf("Knotlore"), 1));
    PassTime(0.5f);
    EXPECT_EQ(LevelShownFor("Knotlore"), "G1") << "a level read from a book keeps its grade";
}

// From "Set sail" on, each frame shows either the loading screen or the map with the player in it, and the minimap
// shows the map's picture or nothing, never a white disc.
TEST(PlainWords, NoEmptyFrameFollowsSettingSail) {
    StartStarterGame();
    LanRpgNetworkManager::SaveSystem().SaveCharacter(NewDeckhand("Warrior", "Gunwale"));
    PassTime(1.5f);
    Click("Play alone");
    Click("Set sail");
    for (int frame = 0; frame < 60 && !FindWidget("Gameplay/Vitals"); ++frame) {
        StepFrames(1);
        const Engine::Node* overlay = UINetworkSceneLoading::Singleton()->rootObject;
        if (Engine::Scenes::ActiveName() != "home" && !overlay->IsActive()) {
            EXPECT_TRUE(Network().OwnCharacterEntity()) << "frame " << frame;
        }
    }
    ASSERT_TRUE(FindWidget("Gameplay/Vitals"));
    SavePicture("plain_words_set_sail");
    const auto* minimap = Engine::Scenes::FindAll<UIMinimapRenderer>().front();
    const Engine::Image* picture = minimap->imageMinimap;
    // Until the map's picture is in, the picture is the plain disc that the minimap's backdrop is cut from.
    const Engine::Image* backdrop = minimap->GetNode().FindComponent<Engine::Image>();
    EXPECT_FALSE(picture->GetNode().IsActive() && picture->GetSprite() == backdrop->GetSprite()) << "a white disc";
}

// Once the loading screen is gone after "Set sail", the first frame already shows the game: the character drawn with
// the camera on him, his hit points on the bars and the map on the minimap.
TEST(PlainWords, TheFirstFrameAfterSettingSailShowsTheGame) {
    StartStarterGame();
    LanRpgNetworkManager::SaveSystem().SaveCharacter(NewDeckhand("Warrior", "Gunwale"));
    PassTime(1.5f);
    Click("Play alone");
    Click("Set sail");
    std::set<std::string_view> missing;
    int shownFrames = 0;
    for (int frame = 0; frame < 240 && shownFrames < 30; ++frame) {
        StepFrames(1);
        const Engine::Node* overlay = UINetworkSceneLoading::Singleton()->rootObject;
        if (Engine::Scenes::ActiveName() == "home" || overlay->IsActive()) {
            continue;
        }
        ++shownFrames;
        const BasePlayerCharacterEntity* hero = Network().OwnCharacterEntity();
        if (!hero) {
            missing.insert("the character");
            continue;
        }
        if (!ShowsText(fmt::format("{}/{}", hero->CurrentHp(), hero->MaxHp()))) {
            missing.insert("the hit points");
        }
        if (Math::Distance(CameraRig().GetNode().Position(), hero->Position()) > 25) {
            missing.insert("the camera on the character");
        }
        const auto* minimap = Engine::Scenes::FindAll<UIMinimapRenderer>().front();
        const Engine::Image* backdrop = minimap->GetNode().FindComponent<Engine::Image>();
        if (!minimap->imageMinimap->GetNode().IsActive() ||
            minimap->imageMinimap->GetSprite() == backdrop->GetSprite()) {
            missing.insert("the map on the minimap");
        }
    }
    EXPECT_EQ(shownFrames, 30);
    EXPECT_THAT(missing, testing::IsEmpty());
}

// A map drawn without a minimap, as a guest makes up one that its own game lacks, has no picture to wait for: the
// loading screen after "Set sail" goes as soon as the character has come.
TEST(PlainWords, AMapWithoutAMinimapDoesNotHoldTheLoadingScreen) {
    StartStarterGame();
    BaseMapInfo& town = *GameInstance::MapInfos.ValueOr("Drykeel");
    town.minimapBoundsWidth = 0;
    town.minimapBoundsLength = 0;
    LanRpgNetworkManager::SaveSystem().SaveCharacter(NewDeckhand("Warrior", "Gunwale"));
    PassTime(1.5f);
    Click("Play alone");
    Click("Set sail");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; }, 5);
    PassTime(2);
    EXPECT_FALSE(UINetworkSceneLoading::Singleton()->rootObject->IsActive());
}

/// The text of a shown label, markup aside.
std::string TextIn(std::string_view widget) {
    return WidgetNamed(widget).FindComponent<Engine::Label>()->PlainText();
}

// A Turkish screen groups thousands with a dot, sets decimals off with a comma and puts the percent sign first, on the
// character's own panel, on the bars and in the settings alike.
TEST(PlainWords, ATurkishScreenWritesNumbersTheTurkishWay) {
    StartStarterGame();
    LanguageManager::ChangeLanguage("TR");
    BasePlayerCharacterEntity& hero = PlayAlone(NewDeckhand("Warrior"));
    hero.SetGold(2000);
    PassTime(1);
    PressKey(Engine::KeyCode::C);
    WaitUntil([] { return FindWidget("Character/Gold/Value") != nullptr; }, 5);
    PassTime(0.5f);
    SavePicture("plain_words_numbers_tr");
    EXPECT_EQ(TextIn("Character/Gold/Value"), "2.000");
    EXPECT_THAT(TextIn("Character/Weight/Value"), testing::MatchesRegex("[0-9]+,[0-9][0-9] / 500,00"));
    EXPECT_THAT(TextIn("Character/Stats"), testing::ContainsRegex("Kritik Şansı: %[0-9]+,[0-9][0-9]"));
    EXPECT_THAT(TextIn("Character/Stats"), testing::Not(testing::ContainsRegex("[0-9][.][0-9]")));
    EXPECT_THAT(TextIn("Vitals/Exp/Text"), testing::MatchesRegex("%[0-9]+,[0-9]"));

    PressKey(Engine::KeyCode::Escape);
    PressKey(Engine::KeyCode::F9);
    WaitUntil([] { return FindWidget("CameraSpeed/Value") != nullptr; }, 5);
    PassTime(0.5f);
    SavePicture("plain_words_settings_tr");
    EXPECT_EQ(TextIn("CameraSpeed/Value"), "%100,00");
}

/// What one language writes for a Ninja's stats on each screen that shows them.
struct StatsAsWritten {
    const char* language;
    const char* moveSpeed;        // the character window: 5.1 metres a second
    const char* attackSpeed;      // the character window: 1.15 blows a second
    const char* weightLimit;      // the character window's stats
    const char* weightRowLimit;   // the same window's weight row, the weight carried against the limit
    const char* stoneAttackSpeed; // a stone's details: 0.05 more blows a second
    const char* setMoveSpeed;     // the details of a piece of a set: 0.3 metres a second more
    const char* skill;
    const char* cooldown; // the skill's details: 7 seconds
};

constexpr StatsAsWritten kStatsAsWritten[] = {
    {"ENG", "Move Speed: 5.10", "Attack Speed: 1.15", "Weight: 500.00", "/ 500.00", "Attack Speed: 0.05",
     "(3) Move Speed: 0.30", "Urchin Prick", "Cooldown: 7 s"},
    {"TR", "Hareket Hızı: 5,10", "Saldırı Hızı: 1,15", "Ağırlık: 500,00", "/ 500,00", "Saldırı Hızı: 0,05",
     "(3) Hareket Hızı: 0,30", "Denizkestanesi Dikeni", "Bekleme Süresi: 7 sn"},
};

void PrintTo(const StatsAsWritten& row, std::ostream* out) {
    *out << row.language;
}

class StatsOnEveryScreen : public testing::TestWithParam<StatsAsWritten> {};

// A stat is written alike wherever the player meets it: a speed as the speed itself, with its fraction in the character
// window and in an item's details alike, the weight limit as the weight row writes it, and a cooldown with its unit.
TEST_P(StatsOnEveryScreen, ReadAlike) {
    const StatsAsWritten& row = GetParam();
    StartStarterGame();
    LanguageManager::ChangeLanguage(row.language);
    BasePlayerCharacterEntity& hero = PlayAlone(NewDeckhand("Ninja"));
    Give(hero, "Brisk");
    Give(hero, "Oilcloth Hat");
    PassTime(1);

    PressKey(Engine::KeyCode::C);
    WaitUntil([] { return FindWidget("Character/Stats") != nullptr; }, 5);
    PassTime(0.5f);
    SavePicture(std::string("stats_on_every_screen_character_") + row.language);
    const std::string stats = TextIn("Character/Stats");
    EXPECT_THAT(stats, testing::HasSubstr(row.moveSpeed));
    EXPECT_THAT(stats, testing::HasSubstr(row.attackSpeed));
    EXPECT_THAT(stats, testing::HasSubstr(row.weightLimit));
    EXPECT_THAT(TextIn("Character/Weight/Value"), testing::EndsWith(row.weightRowLimit));
    PressKey(Engine::KeyCode::C);

    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; }, 5);
    Click(BagCellOf("Brisk"));
    WaitUntil([] { return FindWidget("Bag/Details/Stats") != nullptr; }, 2);
    EXPECT_EQ(TextIn("Bag/Details/Stats"), row.stoneAttackSpeed);
    Click(BagCellOf("Oilcloth Hat"));
    WaitUntil([] { return FindWidget("Bag/Details/Set") != nullptr; }, 2);
    SavePicture(std::string("stats_on_every_screen_set_") + row.language);
    EXPECT_THAT(TextIn("Bag/Details/Set"), testing::HasSubstr(row.setMoveSpeed));
    PressKey(Engine::KeyCode::I);

    PressKey(Engine::KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
    Click(row.skill);
    WaitUntil([] { return FindWidget("SkillDetails/CoolDown") != nullptr; }, 2);
    SavePicture(std::string("stats_on_every_screen_skill_") + row.language);
    EXPECT_EQ(TextIn("SkillDetails/CoolDown"), row.cooldown);
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, StatsOnEveryScreen, testing::ValuesIn(kStatsAsWritten),
                         [](const auto& info) { return std::string(info.param.language); });

// The settings that are open when the player changes the language write their numbers and words anew at once, as
// their sliders write them when moved, on the page in view and on one that was opened before alike.
TEST(PlainWords, TheSettingsRewriteTheirNumbersAndWordsWhenTheLanguageChanges) {
    EnterTown("Warrior");
    PressKey(Engine::KeyCode::F9);
    WaitUntil([] { return FindWidget("CameraSpeed/Value") != nullptr; }, 5);
    Click("GraphicsTab");
    PassTime(0.3f);
    const auto resolutions = [] {
        std::string all;
        for (const Engine::DropdownOption& option :
             WidgetNamed("Resolution/List").FindComponent<Engine::Dropdown>()->Options()) {
            all += option.text + "\n";
        }
        return all;
    };
    ASSERT_THAT(resolutions(), testing::HasSubstr("Hz (Custom)"));
    Click("GeneralTab");
    PassTime(0.3f);
    EXPECT_EQ(TextIn("CameraSpeed/Value"), "100.00%");

    Click("Türkçe");
    PassTime(0.3f);
    SavePicture("plain_words_settings_switched_tr");
    EXPECT_EQ(TextIn("CameraSpeed/Value"), "%100,00");
    Click("GraphicsTab");
    PassTime(0.3f);
    EXPECT_EQ(TextIn("RenderScale/Value"), "%100");
    EXPECT_EQ(TextIn("Quality/Level"), "Yüksek");
    EXPECT_THAT(resolutions(), testing::HasSubstr("Hz (Özel)"));
    EXPECT_THAT(resolutions(), testing::Not(testing::HasSubstr("Custom")));
    EXPECT_THAT(resolutions(), testing::Not(testing::ContainsRegex("[0-9][.][0-9]")));

    Click("GeneralTab");
    PassTime(0.3f);
    Click("English");
    PassTime(0.3f);
    EXPECT_EQ(TextIn("CameraSpeed/Value"), "100.00%");
    Click("GraphicsTab");
    PassTime(0.3f);
    EXPECT_EQ(TextIn("RenderScale/Value"), "100 %");
    EXPECT_EQ(TextIn("Quality/Level"), "High");
    EXPECT_THAT(resolutions(), testing::HasSubstr(".00Hz (Custom)"));
}

// The host writes the hours that hunting must stay on in its fixed marks; a guest who plays in Turkish reads them
// with a decimal comma.
TEST(PlainWords, AHostsHoursReadTheTurkishWayOnATurkishGuest) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest).SetLevel(30);
    guest.Do([] {
        ArriveIn("Drykeel");
        LanguageManager::ChangeLanguage("TR");
        PassTime(3);
        // Switched on and, two seconds later, off again: hunting must stay on for 1 hour less those seconds.
        for (int turn = 0; turn < 2; ++turn) {
            Click("Gameplay/PkMode/State/Toggle");
            Click("MessageDialog/Buttons/Yes");
            PassTime(2);
        }
        WaitUntil([] { return ShowsText("Oyuncu avını 1,00 saat sonra kapatabilirsin"); }, 5);
        SavePicture("plain_words_hours_tr");
    });
}

} // namespace
} // namespace Fenwyr
