#include "core/text/language_manager.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/controls/button.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "game/game_instance.hpp"
#include "records/social/social_group_data.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Fenwyr {
namespace {

using namespace Testing;

/// Picks out the other player's character by a click where it stands on the screen and uses it, as the host's player
/// does, and waits for the window that it opens.
void OpenTheMenuOf(const BasePlayerCharacterEntity& other) {
    Click(OnScreen(other));
    PressKey(Engine::KeyCode::E);
    WaitUntil([] { return FindWidget("PlayerMenu/BeFriends") != nullptr; }, 5);
}

class PlayerMenuInPlace : public testing::TestWithParam<const char*> {};

// The host, by mouse at 1280 x 720, opens the guest's window, makes a party while it stands open, and opens it again:
// it opens where it opened first, the buttons it showed stand where they stood, and a quick click at five frames a
// second where "Invite to the party" stood sends the invitation.
TEST_P(PlayerMenuInPlace, AReopenedWindowKeepsItsButtonsWhereTheyStood) {
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    LanguageManager::ChangeLanguage(GetParam());
    const BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);

    OpenTheMenuOf(other);
    ASSERT_FALSE(FindWidget("PlayerMenu/InviteToParty"));
    const Engine::Rect friends = ScreenRectOf("PlayerMenu/BeFriends");
    const Engine::Rect trade = ScreenRectOf("PlayerMenu/Trade");
    const Engine::Rect close = ScreenRectOf("PlayerMenu/Close");

    PressKey(Engine::KeyCode::T);
    Click("Party/NewParty");
    Click("PartyCreate/CreateParty");
    WaitUntil([] { return GameInstance::JoinedParty.has_value(); }, 5);
    PressKey(Engine::KeyCode::T);
    WaitUntil([] { return FindWidget("PlayerMenu/InviteToParty") != nullptr; }, 5);
    PassTime(0.3f);
    EXPECT_EQ(ScreenRectOf("PlayerMenu/BeFriends"), friends) << "a row that came moved it while open";
    EXPECT_EQ(ScreenRectOf("PlayerMenu/Trade"), trade) << "a row that came moved it while open";
    const Engine::Rect invite = ScreenRectOf("PlayerMenu/InviteToParty");

    Click("PlayerMenu/Close");
    WaitUntil([] { return FindWidget("PlayerMenu/BeFriends") == nullptr; }, 2);
    OpenTheMenuOf(other);
    PassTime(0.3f);
    EXPECT_EQ(ScreenRectOf("PlayerMenu/Close"), close);
    EXPECT_EQ(ScreenRectOf("PlayerMenu/BeFriends"), friends);
    EXPECT_EQ(ScreenRectOf("PlayerMenu/Trade"), trade);
    EXPECT_EQ(ScreenRectOf("PlayerMenu/InviteToParty"), invite);

    {
        const SlowFrames slow(5);
        ClickOnArrival(invite.Center());
    }
    guest.Do([] { WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10); });
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayerMenuInPlace, testing::Values("ENG", "TR"),
                         [](const auto& info) { return std::string(info.param); });

/// In each process: where its trade window's left button (Lock, and after both lock, Confirm) stood when the trade
/// began.
std::optional<Vector2> leftButtonStood;
std::optional<Engine::Rect> windowStood;

void RememberWhereTheTradeStands() {
    WaitUntil([] { return FindWidget("Dealing/Buttons/Lock") != nullptr; }, 10);
    PassTime(0.3f);
    leftButtonStood = ScreenRectOf("Dealing/Buttons/Lock").Center();
    windowStood = ScreenRectOf("Dealing");
}

/// Presses the left button where it stood when the trade began, by a quick tap or a click between two frames, after
/// checking that the window has not moved. The first to press the button for `sign` then sees it done: still there,
/// and no longer to be pressed.
void PressWhereTheLeftButtonStood(bool usesTouch, float framesPerSecond, std::string_view sign, bool first) {
    EXPECT_EQ(ScreenRectOf("Dealing"), *windowStood);
    {
        const SlowFrames slow(framesPerSecond);
        usesTouch ? QuickTap(*leftButtonStood) : ClickOnArrival(*leftButtonStood);
        PassTime(0.5f);
    }
    if (first) {
        const std::string pressed = sign == "Locked" ? "Dealing/Buttons/Lock" : "Dealing/Buttons/Confirm";
        ASSERT_TRUE(FindWidget(pressed)) << pressed;
        EXPECT_EQ(ScreenRectOf(pressed).Center(), *leftButtonStood);
        EXPECT_FALSE(FindWidget(pressed)->FindComponent<Engine::Button>()->IsInteractable())
            << pressed << " looks undone";
    }
}

bool ShowsTheirSign(std::string_view sign) {
    return FindWidget(fmt::format("Dealing/Sides/Theirs/{}", sign)) != nullptr;
}

struct Trade {
    const char* language;
    float framesPerSecond;
    /// Whether the host locks and confirms first, so that the guest's tap comes after the host's lines appeared.
    bool hostFirst;
};

class TradeInPlace : public testing::TestWithParam<Trade> {};

// The host trades by mouse and the guest by taps, each at a few frames a second. Whoever locks or confirms second
// presses where the button stood when the trade began, after the other's "Locked" or "Confirmed" line came: the trade
// window has not moved on either screen, each press does what it shows, and the broth changes hands.
TEST_P(TradeInPlace, EachPressLandsWhereTheButtonStoodWhateverLinesTheOtherSideBrings) {
    const Trade trade = GetParam();
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    LanguageManager::ChangeLanguage(trade.language);
    guest.Do([](const std::string& language) { LanguageManager::ChangeLanguage(language); }, trade.language);
    BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);
    const int broth = Give(host, "Kelp Broth", 3);
    const int brothBefore = Held(other, "Kelp Broth");

    OpenTheMenuOf(other);
    Click("PlayerMenu/Trade");
    guest.Do([] {
        WaitUntil([] { return FindWidget("DealRequest/Accept") != nullptr; }, 10);
        Tap("DealRequest/Accept");
        RememberWhereTheTradeStands();
    });
    RememberWhereTheTradeStands();
    host.Dealing().CallCmdSetDealingItem(host.NonEquipItems()[broth].id, 2);
    WaitUntil([] { return FindWidget("Dealing/Sides/Mine/Items/ItemCell") != nullptr; }, 10);
    guest.Do([] { WaitUntil([] { return FindWidget("Dealing/Sides/Theirs/Items/ItemCell") != nullptr; }, 10); });

    const auto hostPresses = [&](std::string_view sign) {
        if (!trade.hostFirst) {
            WaitUntil([&] { return ShowsTheirSign(sign); }, 10);
        }
        PressWhereTheLeftButtonStood(false, trade.framesPerSecond, sign, trade.hostFirst);
    };
    const auto guestPresses = [&](const char* sign) {
        guest.Do(
            [](const std::string& signAndRate) {
                const auto split = signAndRate.find(' ');
                const std::string sign = signAndRate.substr(0, split);
                const bool second = signAndRate.substr(split + 1, 1) == "2";
                const float rate = std::stof(signAndRate.substr(split + 3));
                if (second) {
                    WaitUntil([&] { return ShowsTheirSign(sign); }, 10);
                }
                PressWhereTheLeftButtonStood(true, rate, sign, !second);
            },
            fmt::format("{} {} {}", sign, trade.hostFirst ? 2 : 1, trade.framesPerSecond));
    };
    for (const char* sign : {"Locked", "Confirmed"}) {
        SCOPED_TRACE(sign);
        if (trade.hostFirst) {
            hostPresses(sign);
            guestPresses(sign);
        } else {
            guestPresses(sign);
            hostPresses(sign);
        }
    }
    EXPECT_TRUE(HoldsWithin([&] { return host.Dealing().GetDealingState() == DealingState::None; }, 5))
        << "a press did nothing";
    EXPECT_TRUE(HoldsWithin([&] { return Held(other, "Kelp Broth") == brothBefore + 2; }, 5));
}

INSTANTIATE_TEST_SUITE_P(Hands, TradeInPlace,
                         testing::Values(Trade{"ENG", 5, false}, Trade{"TR", 15, true}, Trade{"TR", 5, false},
                                         Trade{"ENG", 15, true}),
                         [](const auto& info) {
                             return fmt::format("{}At{}{}", info.param.language,
                                                static_cast<int>(info.param.framesPerSecond),
                                                info.param.hostFirst ? "HostFirst" : "GuestFirst");
                         });

} // namespace
} // namespace Fenwyr
