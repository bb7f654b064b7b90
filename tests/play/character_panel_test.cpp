#include "core/text/language_manager.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "play/story/adventurer.hpp"
#include "support/game/slow_line.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace Fenwyr {
namespace {

using namespace Testing;

/// A class of the starter game, played in one language.
struct Player {
    const char* className;
    const char* language;
};

void PrintTo(const Player& player, std::ostream* stream) {
    *stream << player.className << " in " << player.language;
}

/// The character panel and the vitals over the game.
class CharacterPanel : public testing::TestWithParam<Player> {
protected:
    void SetUp() override {
        EnterTown(GetParam().className);
        LanguageManager::ChangeLanguage(GetParam().language);
        ShowScreen(R"({"template": "screens/character/vitals"},
                      {"template": "screens/character/character", "active": true})");
        PassTime(1);
    }

    static std::string Shown(std::string_view widget) {
        return WidgetNamed(widget).FindComponent<Engine::Label>()->GetText();
    }

    /// The first number after the label in the stats column; 0 when the line is not shown.
    static int StatShown(const std::string& label) {
        std::smatch found;
        const Engine::Node* armors = FindWidget("Armors");
        const std::string stats = Shown("Stats") + "\n" + (armors ? Shown("Armors") : "");
        const bool isThere = std::regex_search(stats, found, std::regex(label + ": ([0-9,]+)"));
        return isThere ? std::stoi(std::regex_replace(found[1].str(), std::regex(","), "")) : 0;
    }

    static void Picture(std::string_view step) {
        PassTime(1);
        SavePicture("character_" + std::string(step) + "_" + GetParam().className + "_" + GetParam().language);
    }

    std::string Label(const char* english, const char* turkish) const {
        return std::string(GetParam().language) == "TR" ? turkish : english;
    }

    Adventurer hero;
};

TEST_P(CharacterPanel, StatsRiseWithEachPieceAndPointAndALevelUpShows) {
    const std::string hp = Label("Hp", "Can");
    const int bareHp = StatShown(hp);
    const std::string armor = Label("Physical Armor", "Fiziksel Zırhı");
    const int bareArmor = StatShown(armor);
    EXPECT_GT(bareHp, 0);
    Picture("new");

    Give(Me(), "Oilcloth Hat");
    Give(Me(), "Oilcloth Boots");
    hero.Wear("Oilcloth Hat");
    PassTime(1);
    const int hatArmor = StatShown(armor);
    EXPECT_GT(hatArmor, bareArmor);
    hero.Wear("Oilcloth Boots");
    PassTime(1);
    EXPECT_GT(StatShown(armor), hatArmor);
    Picture("dressed");

    Me().RewardExp(Me().Level() * 1000, 1, RewardGivenType::None, 1, 1);
    PassTime(1);
    EXPECT_EQ(Shown("Vitals/Level"), Label("Lv: ", "Sv: ") + std::to_string(Me().Level()));
    EXPECT_GT(Me().Level(), 1);
    const std::string points = Shown("StatPoints");
    Picture("levelled");

    Click(*WidgetNamed("BallastRow").FindDescendant("Add"));
    PassTime(1);
    EXPECT_GT(StatShown(hp), bareHp);
    EXPECT_NE(Shown("StatPoints"), points);
    Picture("spent");
}

INSTANTIATE_TEST_SUITE_P(Classes, CharacterPanel,
                         testing::Values(Player{"Warrior", "ENG"}, Player{"Sura", "ENG"}, Player{"Ninja", "ENG"},
                                         Player{"Shaman", "ENG"}, Player{"Warrior", "TR"}));

} // namespace
} // namespace Fenwyr

namespace Fenwyr {
namespace {

using namespace Testing;

TEST(CharacterView, TellsTheTimeLeftOnATimedMapAndOffersTheAuctionWhereThereIsOne) {
    EnterTown();
    const char* view =
        R"({"name": "Clock", "components": {"UICharacter": {"uiLeftTime": "Left", "auctionHouse": "Auction"}},
                           "children": [{"name": "Left", "components": {"Label": {}}},
                                        {"name": "Auction", "components": {"Label": {"text": "Auction"}}}]})";
    ShowScreen(view);
    PassTime(1);
    EXPECT_FALSE(FindWidget("Left"));
    EXPECT_TRUE(FindWidget("Auction"));

    TravelTo("Ninefold Sluice");
    ShowScreen(view);
    PassTime(2);
    const auto left = [] { return WidgetNamed("Left").FindComponent<Engine::Label>()->GetText(); };
    EXPECT_TRUE(std::regex_match(left(), std::regex("5:5[0-9]"))) << left();
    EXPECT_FALSE(FindWidget("Auction"));
    PassTime(60);
    EXPECT_TRUE(std::regex_match(left(), std::regex("4:5[0-9]"))) << left();
}

/// Opens the character panel unless it is open, and clicks the "+" of an attribute so many times, as fast as a hand
/// can: each click goes down and up between two frames, and so many come in one frame.
void AddQuickly(int clicks, int clicksPerFrame) {
    if (!FindWidget("BallastRow")) {
        PressKey(Engine::KeyCode::C);
    }
    ClickQuickly(*WidgetNamed("BallastRow").FindDescendant("Add"), clicks, clicksPerFrame);
}

// Every quick click on an attribute's "+" spends a point, also those that come before the host has answered the one
// before: on the host, one a frame and several in one frame, and on a guest over a slow line, whose answers take a
// fifth of a second.
TEST(CharacterView, EveryQuickClickOnAnAttributesAddSpendsAPoint) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    PassTime(1);
    host.SetStatPoint(40);
    AddQuickly(30, 1);
    WaitUntil([&] { return host.StatPoint() <= 10; }, 5);
    PassTime(1);
    EXPECT_EQ(host.StatPoint(), 10);
    AddQuickly(6, 3);
    WaitUntil([&] { return host.StatPoint() <= 4; }, 5);
    PassTime(1);
    EXPECT_EQ(host.StatPoint(), 4);

    SlowLine line(guest);
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.SetStatPoint(20);
    guest.Do([] {
        WaitUntil([] { return Me().StatPoint() == 20; }, 10);
        AddQuickly(18, 2);
    });
    WaitUntil([&] { return visitor.StatPoint() <= 2; }, 10);
    PassTime(1);
    EXPECT_EQ(visitor.StatPoint(), 2);
}

} // namespace
} // namespace Fenwyr
