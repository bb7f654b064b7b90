#include "core/text/language_manager.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/frame.hpp"
#include "entities/areas/safe_area.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/bank_handlers.hpp"
#include "net/client/hubs/client_bank_actions.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/social/social_group_data.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/slow_line.hpp"
#include "support/game/starter_game.hpp"
#include "support/game/two_players.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

// A guest on a slow line asks the host to trade or to duel; what becomes of the request is told to both, in their
// language.

namespace Fenwyr {
namespace {

using namespace Testing;

struct Hands {
    const char* language;
    float framesPerSecond;
};

/// In the guest's process, from "BUTTON RATE": picks out the host by a click, opens its window with E and clicks that
/// button of the player menu between two frames at that rate.
void AskTheHostByMouse(const std::string& buttonAndRate) {
    Click(OnScreen(TheOtherPlayer()));
    PressKey(Engine::KeyCode::E);
    const std::string button = "PlayerMenu/" + buttonAndRate.substr(0, buttonAndRate.find(' '));
    WaitUntil([&] { return FindWidget(button) != nullptr; }, 5);
    const SlowFrames slow(std::stof(buttonAndRate.substr(buttonAndRate.find(' ') + 1)));
    ClickOnArrival(button);
    PassTime(0.5f);
}

void WaitToBeTold(const std::string& words) {
    WaitUntil([&] { return ShowsText(words); }, 5);
}

/// Takes the host and the guest, both already here, out to the shoals where duels may be fought, side by side and
/// of level 30, as duels ask.
std::pair<BasePlayerCharacterEntity&, BasePlayerCharacterEntity&> MeetOnTheShoals(Peer& guest) {
    const std::string guestId = GuestHere(guest).Id();
    BasePlayerCharacterEntity& host = TravelTo("Wrackweed Shoals", {40, 0, 0});
    BasePlayerCharacterEntity* visitor = nullptr;
    WaitUntil([&] { return (visitor = BasePlayerCharacterEntity::FindOnline(guestId)) != nullptr; });
    Network().WarpCharacter(*visitor, "Wrackweed Shoals", host.Position() + host.GetNode().Right() * 2.0f, false, {});
    guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    WaitUntil([&] { return (visitor = BasePlayerCharacterEntity::FindOnline(guestId)) && visitor->IsSpawned(); });
    host.SetLevel(30);
    visitor->SetLevel(30);
    return {host, *visitor};
}

/// The host and the guest, both already here, side by side where they may trade, or on the shoals for a duel.
std::pair<BasePlayerCharacterEntity&, BasePlayerCharacterEntity&> MeetFor(Peer& guest, bool isDuel) {
    if (isDuel) {
        return MeetOnTheShoals(guest);
    }
    BasePlayerCharacterEntity& host = Me();
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.Teleport(host.Position() + host.GetNode().Right(), Math::kIdentity, false);
    return {host, visitor};
}

/// Words that name a player, in English and in Turkish.
struct Told {
    const char* english;
    const char* turkish;

    std::string In(std::string_view language, const std::string& name) const {
        return fmt::format(fmt::runtime(language == "TR" ? turkish : english), name);
    }
};

/// A request that a guest sends the host from the player menu, and what each side is told of it.
struct Request {
    bool isDuel;
    /// The guest is told that it went out, naming the host.
    Told sent;
    /// The host is told that it lapsed, naming the guest.
    Told lapsed;
    /// The guest is told that the host did not answer, naming the host.
    Told unanswered;
};

constexpr Request kTrade{false,
                         {"Trade request sent to {}. Wait for their answer: a request stands for 15 s.",
                          "Takas isteği {} adlı oyuncuya gitti. Yanıtını bekle: bir istek 15 sn geçerli."},
                         {"The trade request from {} lapsed: a request stands for 15 s. Ask them to send it again.",
                          "{} adlı oyuncunun takas isteği düştü: bir istek 15 sn geçerli. Yeniden göndermesini iste."},
                         {"{} did not answer your trade request within 15 s. Ask again when they are ready.",
                          "{} takas isteğine 15 sn içinde yanıt vermedi. Hazır olduğunda yeniden iste."}};
constexpr Request kDuel{true,
                        {"Duel challenge sent to {}. Wait for their answer: a challenge stands for 15 s.",
                         "Düello isteği {} adlı oyuncuya gitti. Yanıtını bekle: bir istek 15 sn geçerli."},
                        {"The duel challenge from {} lapsed: a challenge stands for 15 s. Ask them to send it again.",
                         "{} adlı oyuncunun düello isteği düştü: bir istek 15 sn geçerli. Yeniden göndermesini iste."},
                        {"{} did not answer your duel challenge within 15 s. Ask again when they are ready.",
                         "{} düello isteğine 15 sn içinde yanıt vermedi. Hazır olduğunda yeniden iste."}};

void PrintTo(const Request& request, std::ostream* out) {
    *out << (request.isDuel ? "a duel" : "a trade");
}

void PrintTo(const Hands& hands, std::ostream* out) {
    *out << hands.language << " at " << hands.framesPerSecond << " frames a second";
}

class PairRequests : public testing::TestWithParam<std::tuple<Request, Hands>> {};

// Nobody answers the guest's first request to trade, or challenge to a duel between two of level 30 out on the shoals
// where duels may be fought: the guest was told that it went out and how long it stands, the host's window counted
// the time down and closed before the host would have refused a tap on Accept, each side heard that the request
// lapsed, and a tap where its window stood starts nothing. The guest asks again, and the host's quick tap on Accept
// opens the trade, or starts the duel's count, on both screens.
TEST_P(PairRequests, AnUnansweredOneLapsesWithAWordToBothAndTheNextOneIsAccepted) {
    const auto& [request, hands] = GetParam();
    Peer guest([] { StartStarterGame(); });
    StartStarterGame(Options{.usesTouch = true});
    HostOnLan(NewDeckhand("Warrior"));
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    SlowLine line(guest);
    line.relay.quality.delayMilliseconds = 170;
    auto [host, visitor] = MeetFor(guest, request.isDuel);
    LanguageManager::ChangeLanguage(hands.language);
    guest.Do([](const std::string& language) { LanguageManager::ChangeLanguage(language); }, hands.language);
    PassTime(2);
    const std::string hostName = host.CharacterName();
    const std::string rate = fmt::format("{} {}", request.isDuel ? "Duel" : "Trade", hands.framesPerSecond);
    const std::string window = request.isDuel ? "DuelRequest/Accept" : "DealRequest/Accept";
    const std::string opened = request.isDuel ? "Dueling/Time" : "Dealing/Buttons/Lock";
    const auto hasBegun = [&] { return request.isDuel ? host.Dueling().DuelingStartingOrStarted() : host.IsDealing(); };

    guest.Do(AskTheHostByMouse, rate);
    guest.Do(WaitToBeTold, request.sent.In(hands.language, hostName));
    WaitUntil([&] { return FindWidget(window) != nullptr; }, 5);
    EXPECT_TRUE(
        ShowsText(std::string_view(hands.language) == "TR" ? "Yanıtlamak için 15 sn kaldı" : "15 s left to answer"));
    const Vector2 accept = ScreenRectOf(window).Center();

    WaitUntil([&] { return FindWidget(window) == nullptr; }, 16);
    WaitToBeTold(request.lapsed.In(hands.language, visitor.CharacterName()));
    guest.Do(WaitToBeTold, request.unanswered.In(hands.language, hostName));
    {
        const SlowFrames slow(hands.framesPerSecond);
        QuickTap(accept);
        PassTime(0.5f);
    }
    EXPECT_FALSE(hasBegun()) << "a tap where the lapsed request stood";

    guest.Do(AskTheHostByMouse, rate);
    WaitUntil([&] { return FindWidget(window) != nullptr; }, 5);
    {
        const SlowFrames slow(hands.framesPerSecond);
        QuickTap(window);
    }
    WaitUntil([&] { return FindWidget(opened) != nullptr; }, 5);
    guest.Do([](const std::string& widget) { WaitUntil([&] { return FindWidget(widget) != nullptr; }, 5); }, opened);
    EXPECT_TRUE(hasBegun());
    if (!request.isDuel) {
        EXPECT_EQ(host.Dealing().GetDealingState(), DealingState::Dealing);
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, PairRequests,
                         testing::Combine(testing::Values(kTrade, kDuel),
                                          testing::Values(Hands{"ENG", 5}, Hands{"TR", 15})),
                         [](const auto& info) {
                             const Hands& hands = std::get<1>(info.param);
                             return fmt::format("{}{}At{}", std::get<0>(info.param).isDuel ? "Duel" : "Trade",
                                                hands.language, static_cast<int>(hands.framesPerSecond));
                         });

struct CrossedAccept {
    bool isDuel;
    const char* language;
    float framesPerSecond;
};

class AcceptsAcrossTheLapse : public testing::TestWithParam<CrossedAccept> {};

/// In the guest's process: how often its player has been told that a trade request and a duel challenge lapsed.
std::string TimesToldOfLapses() {
    const auto times = [](UIFormatKeys lapsed) {
        int count = 0;
        while (WasTold(lapsed)) {
            ++count;
        }
        return count;
    };
    return fmt::format("trade {}, duel {}", times(UIFormatKeys::UI_FORMAT_TRADE_REQUEST_LAPSED),
                       times(UIFormatKeys::UI_FORMAT_DUEL_REQUEST_LAPSED));
}

/// In the guest's process, from "BUTTON RATE": clicks that button between two frames at that rate.
void ClickAtRate(const std::string& buttonAndRate) {
    const std::string button = buttonAndRate.substr(0, buttonAndRate.find(' '));
    const SlowFrames slow(std::stof(buttonAndRate.substr(buttonAndRate.find(' ') + 1)));
    ClickOnArrival(button);
}

// The host asks the guest, whose line slows down to 3 s each way just before the guest clicks Accept in the last
// seconds its window shows. The Accept reaches the host after the request lapsed: the guest hears of the lapse once,
// and the host once that its request went unanswered; nothing starts.
TEST_P(AcceptsAcrossTheLapse, TellEachSideOfTheLapseOnce) {
    const CrossedAccept accept = GetParam();
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    SlowLine line(guest);
    line.relay.quality.delayMilliseconds = 170;
    auto [host, visitor] = MeetFor(guest, accept.isDuel);
    LanguageManager::ChangeLanguage(accept.language);
    guest.Do([](const std::string& language) { LanguageManager::ChangeLanguage(language); }, accept.language);
    KeepGameMessages();
    guest.Do(KeepGameMessages);
    PassTime(2);
    const std::string window = accept.isDuel ? "DuelRequest/Accept" : "DealRequest/Accept";

    ASSERT_TRUE(accept.isDuel ? host.Dueling().CallCmdSendDuelingRequest(visitor.GetObjectId())
                              : host.Dealing().CallCmdSendDealingRequest(visitor.GetObjectId()));
    const std::string lastSeconds =
        std::string_view(accept.language) == "TR" ? "Yanıtlamak için 2 sn kaldı" : "2 s left to answer";
    guest.Do([](const std::string& words) { WaitUntil([&] { return FindText(words) != nullptr; }, 16); }, lastSeconds);
    line.relay.quality.delayMilliseconds = 3000;
    guest.Do(ClickAtRate, fmt::format("{} {}", window, accept.framesPerSecond));
    // The lapse's word and the Accept's answer, each 3 s on the line.
    PassTime(8);
    EXPECT_EQ(guest.Ask(TimesToldOfLapses), accept.isDuel ? "trade 0, duel 1" : "trade 1, duel 0");
    const UIFormatKeys unanswered = accept.isDuel ? UIFormatKeys::UI_FORMAT_DUEL_REQUEST_UNANSWERED
                                                  : UIFormatKeys::UI_FORMAT_TRADE_REQUEST_UNANSWERED;
    EXPECT_TRUE(WasTold(unanswered));
    EXPECT_FALSE(WasTold(unanswered));
    EXPECT_FALSE(accept.isDuel ? host.Dueling().DuelingStartingOrStarted() : host.IsDealing());
}

INSTANTIATE_TEST_SUITE_P(Hands, AcceptsAcrossTheLapse,
                         testing::Values(CrossedAccept{false, "ENG", 5}, CrossedAccept{false, "TR", 15},
                                         CrossedAccept{true, "TR", 5}, CrossedAccept{true, "ENG", 15}),
                         [](const auto& info) {
                             return fmt::format("{}{}At{}", info.param.isDuel ? "Duel" : "Trade", info.param.language,
                                                static_cast<int>(info.param.framesPerSecond));
                         });

/// A slow frame of two seconds in the guest's process, as a loaded machine's first drawing of a window can take.
void StallOnce() {
    Engine::Frame::Step(2.0f);
}

/// In the guest's process, from "WINDOW SECONDS STALL": at 5 frames a second, and with a slow frame right after the
/// window comes when STALL is 1, waits until that request window shows so many seconds left, then clicks its Accept
/// between two frames.
void AcceptWithSecondsLeft(const std::string& arguments) {
    std::istringstream words(arguments);
    std::string window;
    int seconds = 0;
    bool stalls = false;
    words >> window >> seconds >> stalls;
    const std::string left = fmt::format("{} s left to answer", seconds);
    const SlowFrames slow(5);
    WaitUntil([&] { return FindWidget(window + "/Accept") != nullptr; }, 5);
    if (stalls) {
        StallOnce();
    }
    WaitUntil([&] { return FindWidget(window + "/Accept") != nullptr && FindText(left) != nullptr; }, 20);
    ClickOnArrival(window + "/Accept");
    PassTime(0.5f);
}

/// The seconds that the guest's request window first reads.
std::string FirstReading() {
    std::string reading;
    WaitUntil(
        [&] {
            for (int seconds = 15; seconds > 0 && reading.empty(); --seconds) {
                if (FindText(fmt::format("{} s left to answer", seconds))) {
                    reading = std::to_string(seconds);
                }
            }
            return !reading.empty();
        },
        5);
    return reading;
}

enum class Stall : std::uint8_t { None, WhenTheWindowComes, JustBeforeTheRequest };

struct Answer {
    const char* name;
    /// "Trade" or "InviteToParty"; the first stands 15 s, the second 10 s.
    const char* request;
    Stall stall;
    int secondsLeft;
};

class RequestWindowOnAGuest : public testing::TestWithParam<Answer> {};

// The host asks by touch over a line of 130 ms each way, both drawing 5 frames a second, one of them now and then much
// slower; the guest's window reads the time that the host gives it, and an Accept clicked while it shows any time left
// opens the trade or joins the party on both screens.
TEST_P(RequestWindowOnAGuest, AnAcceptClickedWhileTheWindowShowsTimeLeftIsTaken) {
    const Answer answer = GetParam();
    const bool trades = std::string_view(answer.request) == "Trade";
    const std::string window = trades ? "DealRequest" : "PartyInvitation";
    Peer guest([] { StartStarterGame(); });
    StartStarterGame(Options{.usesTouch = true});
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    SlowLine line(guest);
    line.relay.quality.delayMilliseconds = 130;
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.Teleport(host.Position() + host.GetNode().Right(), Math::kIdentity, false);
    PassTime(3);
    const SlowFrames slow(5);
    if (!trades) {
        Tap("Gameplay/MenuButton");
        Tap("TouchMenu/OpenParty");
        WaitUntil([] { return FindWidget("Party/NewParty") != nullptr; }, 5);
        Tap("Party/NewParty");
        Tap("PartyCreate/CreateParty");
        WaitUntil([] { return FindWidget("Party/Leave") != nullptr; }, 5);
    }
    Tap(OnScreen(visitor));
    Tap("Use");
    const std::string button = std::string("PlayerMenu/") + answer.request;
    WaitUntil([&] { return FindWidget(button) != nullptr; }, 5);
    if (answer.stall == Stall::JustBeforeTheRequest) {
        guest.Do(StallOnce);
    }
    QuickTap(button);
    const int stands = trades ? 15 : 10;
    const int firstReading = std::stoi(guest.Ask(FirstReading));
    EXPECT_GE(firstReading, stands - 1) << "a window that opened " << stands - firstReading << " s short";

    guest.Do(AcceptWithSecondsLeft,
             fmt::format("{} {} {}", window, answer.secondsLeft, answer.stall == Stall::WhenTheWindowComes ? 1 : 0));
    if (trades) {
        WaitUntil([] { return FindWidget("Dealing/Buttons/Lock") != nullptr; }, 5);
        guest.Do([] { WaitUntil([] { return FindWidget("Dealing/Buttons/Lock") != nullptr; }, 5); });
        EXPECT_EQ(host.Dealing().GetDealingState(), DealingState::Dealing);
    } else {
        WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 2; }, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seconds, RequestWindowOnAGuest,
    testing::Values(Answer{"TradeAtTwelve", "Trade", Stall::None, 12}, Answer{"TradeAtOne", "Trade", Stall::None, 1},
                    Answer{"TradeAtThreeAfterASlowFrame", "Trade", Stall::WhenTheWindowComes, 3},
                    Answer{"TradeAtOneAfterASlowFrame", "Trade", Stall::WhenTheWindowComes, 1},
                    Answer{"TradeJustAfterASlowFrame", "Trade", Stall::JustBeforeTheRequest, 1},
                    Answer{"PartyAtOneAfterASlowFrame", "InviteToParty", Stall::WhenTheWindowComes, 1},
                    Answer{"PartyJustAfterASlowFrame", "InviteToParty", Stall::JustBeforeTheRequest, 1}),
    [](const testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

struct CallingOff {
    const char* hostLanguage;
    const char* guestLanguage;
    float framesPerSecond;
};

/// How a trade, or the request for one, comes to its end.
enum class End : std::uint8_t {
    HostCallsOff,
    GuestCallsOff,
    GuestDeclines,
    HostDeclines,
    /// Of the 3 Kelp Broth that the host offered, 2 leave its bag before both confirm.
    HostsOfferFallsShort,
    /// The guest offered its 100 gold and then puts 40 into the bank.
    GuestsOfferFallsShort,
    // Duels, out on the shoals: the host challenges unless the host is the one who declines.
    GuestDeclinesDuel,
    HostDeclinesDuel,
    /// The guest comes into a camp before it clicks Accept.
    GuestAcceptsFromACamp,
    /// The guest comes into a camp during the count.
    GuestStepsIntoACamp,
    /// A duel that lasts 2 s.
    DuelRunsOut,
};

bool IsDuel(End end) {
    return end >= End::GuestDeclinesDuel;
}

struct Ending {
    const char* name;
    End end;
    /// What the host reads, naming the guest, and what the guest reads, naming the host.
    Told host;
    Told guest;
};

constexpr Told kCalledOffByYou{"You called off the trade with {}.", "{} ile takası iptal ettin."};
constexpr Told kCalledOff{"{} called off the trade.", "{} takası iptal etti."};
constexpr Told kDeclinedByYou{"You declined the trade request from {}.",
                              "{} adlı oyuncunun takas isteğini geri çevirdin."};
constexpr Told kDeclined{"{} declined your trade request.", "{} takas isteğini geri çevirdi."};
constexpr Told kDuelDeclinedByYou{"You declined the duel challenge from {}.",
                                  "{} adlı oyuncunun düello isteğini geri çevirdin."};
constexpr Told kDuelDeclined{"{} declined your duel challenge.", "{} düello isteğini geri çevirdi."};
constexpr Told kDuelRanOut{"The duel with {} ran out of time: nobody won.",
                           "{} ile düellonun süresi doldu: kazanan yok."};

const Ending kEndings[] = {
    {"HostCallsOff", End::HostCallsOff, kCalledOffByYou, kCalledOff},
    {"GuestCallsOff", End::GuestCallsOff, kCalledOff, kCalledOffByYou},
    {"GuestDeclines", End::GuestDeclines, kDeclined, kDeclinedByYou},
    {"HostDeclines", End::HostDeclines, kDeclinedByYou, kDeclined},
    {"HostsOfferFallsShort",
     End::HostsOfferFallsShort,
     {"The trade with {} is off: you no longer have all you offered (2 Kelp Broth short).",
      "{} ile takas bozuldu: teklif ettiklerinin hepsi artık sende yok (2 Yosun Çorbası eksik)."},
     {"The trade with {} is off: they no longer have all they offered (2 Kelp Broth short).",
      "{} ile takas bozuldu: teklif ettiklerinin hepsi artık onda yok (2 Yosun Çorbası eksik)."}},
    {"GuestsOfferFallsShort",
     End::GuestsOfferFallsShort,
     {"The trade with {} is off: they no longer have all they offered (40 Gold short).",
      "{} ile takas bozuldu: teklif ettiklerinin hepsi artık onda yok (40 Altın eksik)."},
     {"The trade with {} is off: you no longer have all you offered (40 Gold short).",
      "{} ile takas bozuldu: teklif ettiklerinin hepsi artık sende yok (40 Altın eksik)."}},
    {"GuestDeclinesDuel", End::GuestDeclinesDuel, kDuelDeclined, kDuelDeclinedByYou},
    {"HostDeclinesDuel", End::HostDeclinesDuel, kDuelDeclinedByYou, kDuelDeclined},
    {"GuestAcceptsFromACamp",
     End::GuestAcceptsFromACamp,
     {"{} is in a safe area, so your duel challenge could not be taken up.",
      "{} güvenli bölgede, bu yüzden düello isteğin kabul edilemedi."},
     {"You are in a safe area, so the duel challenge from {} could not be taken up.",
      "Güvenli bölgedesin, bu yüzden {} adlı oyuncunun düello isteği kabul edilemedi."}},
    {"GuestStepsIntoACamp",
     End::GuestStepsIntoACamp,
     {"{} stepped into a safe area and lost the duel.", "{} güvenli bölgeye girdi ve düelloyu kaybetti."},
     {"You stepped into a safe area, so you lost the duel with {}.",
      "Güvenli bölgeye girdin, bu yüzden {} ile düelloyu kaybettin."}},
    {"DuelRunsOut", End::DuelRunsOut, kDuelRanOut, kDuelRanOut},
};

/// Unlike `WaitToBeTold`, goes on when the words do not come, so that each way of ending is tried.
void ExpectToBeTold(const std::string& words) {
    EXPECT_TRUE(HoldsWithin([&] { return ShowsText(words); }, 5)) << "not told: " << words;
}

void AcceptTheTrade() {
    WaitUntil([] { return FindWidget("DealRequest/Accept") != nullptr; }, 5);
    Click("DealRequest/Accept");
    WaitUntil([] { return FindWidget("Dealing/Buttons/Cancel") != nullptr; }, 5);
}

/// From "BUTTON RATE": waits for that button, then presses and lets it go between two frames at that rate.
void PressWhenShown(const std::string& buttonAndRate) {
    const std::string button = buttonAndRate.substr(0, buttonAndRate.find(' '));
    WaitUntil([&] { return FindWidget(button) != nullptr; }, 5);
    ClickAtRate(buttonAndRate);
    PassTime(0.5f);
}

/// Both sides lock, the host's offer or the guest's falls short, and then both confirm.
void ConfirmAfterAnOfferFellShort(Peer& guest, BasePlayerCharacterEntity& host, BasePlayerCharacterEntity& visitor,
                                  bool hostFallsShort, const std::string& rate) {
    if (hostFallsShort) {
        Give(host, "Kelp Broth", 3);
        const int broth = IndexOfNonEquipItem(host, IdOf("Kelp Broth"));
        host.Dealing().CallCmdSetDealingItem(host.NonEquipItems()[broth].id, 3);
        WaitUntil([&] { return host.Dealing().DealingItems().size() == 1; }, 3);
    } else {
        visitor.SetGold(100);
        PassTime(0.5f);
        guest.Do([] { GameInstance::PlayingCharacterEntity()->Dealing().CallCmdSetDealingGold(100); });
        WaitUntil([&] { return visitor.Dealing().DealingGold() == 100; }, 3);
    }
    PressWhenShown("Dealing/Buttons/Lock " + rate);
    guest.Do(PressWhenShown, "Dealing/Buttons/Lock " + rate);
    if (hostFallsShort) {
        const int broth = IndexOfNonEquipItem(host, IdOf("Kelp Broth"));
        ASSERT_TRUE(DecreaseItemsByIndex(host, broth, host.NonEquipItems()[broth].amount - 1, false));
    } else {
        guest.Do([] {
            GameInstance::ClientBankHandlers->RequestDepositUserGold({.gold = 40},
                                                                     ClientBankActions::ResponseDepositUserGold);
        });
        WaitUntil([&] { return visitor.Gold() == 60; }, 3);
    }
    PressWhenShown("Dealing/Buttons/Confirm " + rate);
    guest.Do(PressWhenShown, "Dealing/Buttons/Confirm " + rate);
}

void PrintTo(const CallingOff& sides, std::ostream* out) {
    *out << "host in " << sides.hostLanguage << " at " << sides.framesPerSecond << " frames a second";
}

/// The host's challenge, which the guest meets with that button of its window, pressed between two frames.
void AnswerTheHostsChallenge(Peer& guest, BasePlayerCharacterEntity& host, const BasePlayerCharacterEntity& visitor,
                             const std::string& buttonAndRate) {
    ASSERT_TRUE(host.Dueling().CallCmdSendDuelingRequest(visitor.GetObjectId()));
    guest.Do(PressWhenShown, buttonAndRate);
}

class TradeEnds : public testing::TestWithParam<CallingOff> {};

// A trade or a duel, or the request for one, ends in each of the ways a player brings about by his window's buttons,
// pressed between two frames, or by where he goes or how long he fights: each side reads who ended it, and why where
// an offer no longer holds or a safe area or the clock ended it, in its own language, and nobody reads the nameless
// words of a cancelled trade.
TEST_P(TradeEnds, EachSideIsToldWhoEndedItAndWhy) {
    const CallingOff sides = GetParam();
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity* host = &HostOnLan(NewDeckhand("Warrior", "Hero"));
    LanguageManager::ChangeLanguage(sides.hostLanguage);
    guest.Do([](const std::string& language) { LanguageManager::ChangeLanguage(language); }, sides.guestLanguage);
    BasePlayerCharacterEntity* visitor = &AdmitDeckhandBeside(guest, *host);
    const std::string nameless = LanguageManager::GetText("UI_ERROR_DEALING_CANCELED");
    const std::string rate = std::to_string(sides.framesPerSecond);
    // A camp that the guest comes into wherever it stands, made once they are out on the shoals.
    SafeArea* camp = nullptr;

    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        if (IsDuel(ending.end) && !camp) {
            auto [onTheShoals, beside] = MeetOnTheShoals(guest);
            host = &onTheShoals;
            visitor = &beside;
            camp = &Engine::Node::Create("Camp").AddComponent<SafeArea>();
            PassTime(2);
        }
        GameInstance::Singleton()->duelingDuration = ending.end == End::DuelRunsOut ? 2 : 180;
        if (!IsDuel(ending.end)) {
            if (ending.end == End::HostDeclines) {
                guest.Do(AskTheHostByMouse, "Trade " + rate);
            } else {
                ASSERT_TRUE(host->Dealing().CallCmdSendDealingRequest(visitor->GetObjectId()));
            }
        }
        switch (ending.end) {
        case End::HostCallsOff:
            guest.Do(AcceptTheTrade);
            PressWhenShown("Dealing/Buttons/Cancel " + rate);
            break;
        case End::GuestCallsOff:
            guest.Do(AcceptTheTrade);
            WaitUntil([] { return FindWidget("Dealing/Buttons/Cancel") != nullptr; }, 5);
            guest.Do(PressWhenShown, "Dealing/Buttons/Cancel " + rate);
            break;
        case End::GuestDeclines:
            guest.Do(PressWhenShown, "DealRequest/Decline " + rate);
            break;
        case End::HostDeclines:
            PressWhenShown("DealRequest/Decline " + rate);
            break;
        case End::HostsOfferFallsShort:
        case End::GuestsOfferFallsShort:
            guest.Do(AcceptTheTrade);
            ConfirmAfterAnOfferFellShort(guest, *host, *visitor, ending.end == End::HostsOfferFallsShort, rate);
            break;
        case End::GuestDeclinesDuel:
            AnswerTheHostsChallenge(guest, *host, *visitor, "DuelRequest/Decline " + rate);
            break;
        case End::HostDeclinesDuel:
            guest.Do(AskTheHostByMouse, "Duel " + rate);
            PressWhenShown("DuelRequest/Decline " + rate);
            break;
        case End::GuestAcceptsFromACamp:
            ASSERT_TRUE(host->Dueling().CallCmdSendDuelingRequest(visitor->GetObjectId()));
            guest.Do([] { WaitUntil([] { return FindWidget("DuelRequest/Accept") != nullptr; }, 5); });
            visitor->EnterSafeArea(*camp);
            guest.Do(PressWhenShown, "DuelRequest/Accept " + rate);
            break;
        case End::GuestStepsIntoACamp:
            AnswerTheHostsChallenge(guest, *host, *visitor, "DuelRequest/Accept " + rate);
            WaitUntil([&] { return host->Dueling().DuelingStartingOrStarted(); }, 5);
            visitor->EnterSafeArea(*camp);
            break;
        case End::DuelRunsOut:
            AnswerTheHostsChallenge(guest, *host, *visitor, "DuelRequest/Accept " + rate);
            WaitUntil([&] { return host->Dueling().DuelingStartingOrStarted(); }, 5);
            // The count of 3 s and the fight of 2 s.
            PassTime(5);
            break;
        }
        ExpectToBeTold(ending.host.In(sides.hostLanguage, "Guest"));
        guest.Do(ExpectToBeTold, ending.guest.In(sides.guestLanguage, "Hero"));
        if (camp) {
            visitor->LeaveSafeArea(*camp);
        }
        EXPECT_FALSE(host->IsDealing());
        EXPECT_FALSE(visitor->IsDealing());
        EXPECT_FALSE(host->Dueling().DuelingStartingOrStarted());
        EXPECT_FALSE(FindWidget("Dealing/Buttons/Cancel"));
        EXPECT_FALSE(ShowsText(nameless));
        guest.Do([] {
            EXPECT_FALSE(FindWidget("Dealing/Buttons/Cancel"));
            EXPECT_FALSE(ShowsText(LanguageManager::GetText("UI_ERROR_DEALING_CANCELED")));
        });
        // The toasts of this round go before the next.
        PassTime(6);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TradeEnds, testing::Values(CallingOff{"ENG", "TR", 5}, CallingOff{"TR", "ENG", 15}),
                         [](const auto& info) {
                             return fmt::format("Host{}At{}", info.param.hostLanguage,
                                                static_cast<int>(info.param.framesPerSecond));
                         });

} // namespace
} // namespace Fenwyr
