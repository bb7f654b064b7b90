#include "core/text/language_manager.hpp"
#include "engine/render/screen.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/slow_line.hpp"
#include "support/game/starter_game.hpp"
#include "support/game/two_players.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

// A guest on a slow line asks the host to trade; what becomes of the request is told to both, in their language.

namespace Fenwyr {
namespace {

using namespace Testing;

struct Hands {
    const char* language;
    float framesPerSecond;
};

/// In the guest's process, from "LANGUAGE RATE": picks out the host by a click, opens its window with E and clicks
/// Trade between two frames at that rate.
void AskTheHostByMouse(const std::string& languageAndRate) {
    Click(OnScreen(TheOtherPlayer()));
    PressKey(Engine::KeyCode::E);
    WaitUntil([] { return FindWidget("PlayerMenu/Trade") != nullptr; }, 5);
    const SlowFrames slow(std::stof(languageAndRate.substr(languageAndRate.find(' ') + 1)));
    ClickOnArrival("PlayerMenu/Trade");
    PassTime(0.5f);
}

void WaitToBeTold(const std::string& words) {
    WaitUntil([&] { return ShowsText(words); }, 5);
}

class TradeRequests : public testing::TestWithParam<Hands> {};

// Nobody answers the guest's first request: the guest was told that it went out and how long it stands, the host's
// window counted the time down and closed before the host would have refused a tap on Accept, and each side heard that
// the request lapsed. The guest asks again, and the host's quick tap on Accept opens the trade on both screens.
TEST_P(TradeRequests, AnUnansweredRequestLapsesWithAWordToBothAndTheNextOneIsAccepted) {
    const Hands hands = GetParam();
    const bool turkish = std::string_view(hands.language) == "TR";
    Peer guest([] { StartStarterGame(); });
    StartStarterGame(Options{.usesTouch = true});
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    SlowLine line(guest);
    line.relay.quality.delayMilliseconds = 170;
    LanguageManager::ChangeLanguage(hands.language);
    guest.Do([](const std::string& language) { LanguageManager::ChangeLanguage(language); }, hands.language);
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.Teleport(host.Position() + host.GetNode().Right(), Math::kIdentity, false);
    PassTime(2);
    const std::string hostName = host.CharacterName();
    const std::string rate = fmt::format("{} {}", hands.language, hands.framesPerSecond);

    guest.Do(AskTheHostByMouse, rate);
    guest.Do(WaitToBeTold, turkish
                               ? fmt::format("Takas isteği {} adlı oyuncuya gitti. Yanıtını bekle: bir istek 15 sn "
                                             "geçerli.",
                                             hostName)
                               : fmt::format("Trade request sent to {}. Wait for their answer: a request stands for "
                                             "15 s.",
                                             hostName));
    WaitUntil([] { return FindWidget("DealRequest/Accept") != nullptr; }, 5);
    EXPECT_TRUE(ShowsText(turkish ? "Yanıtlamak için 15 sn kaldı" : "15 s left to answer"));
    const Vector2 accept = ScreenRectOf("DealRequest/Accept").Center();

    WaitUntil([] { return FindWidget("DealRequest/Accept") == nullptr; }, 16);
    WaitToBeTold(turkish
                     ? "Guest adlı oyuncunun takas isteği düştü: bir istek 15 sn geçerli. Yeniden göndermesini iste."
                     : "The trade request from Guest lapsed: a request stands for 15 s. Ask them to send it again.");
    guest.Do(WaitToBeTold, turkish
                               ? fmt::format("{} takas isteğine 15 sn içinde yanıt vermedi. Hazır olduğunda yeniden "
                                             "iste.",
                                             hostName)
                               : fmt::format("{} did not answer your trade request within 15 s. Ask again when "
                                             "they are ready.",
                                             hostName));
    {
        const SlowFrames slow(hands.framesPerSecond);
        QuickTap(accept);
        PassTime(0.5f);
    }
    EXPECT_FALSE(host.IsDealing()) << "a tap where the lapsed request stood";

    guest.Do(AskTheHostByMouse, rate);
    WaitUntil([] { return FindWidget("DealRequest/Accept") != nullptr; }, 5);
    {
        const SlowFrames slow(hands.framesPerSecond);
        QuickTap("DealRequest/Accept");
    }
    WaitUntil([] { return FindWidget("Dealing/Buttons/Lock") != nullptr; }, 5);
    guest.Do([] { WaitUntil([] { return FindWidget("Dealing/Buttons/Lock") != nullptr; }, 5); });
    EXPECT_EQ(host.Dealing().GetDealingState(), DealingState::Dealing);
}

INSTANTIATE_TEST_SUITE_P(Hands, TradeRequests, testing::Values(Hands{"ENG", 5}, Hands{"TR", 15}), [](const auto& info) {
    return fmt::format("{}At{}", info.param.language, static_cast<int>(info.param.framesPerSecond));
});

} // namespace
} // namespace Fenwyr
