#include "entities/player/components/player_character_dealing_component.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "support/game/two_players.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

// What a trade request and a duel challenge alike tell both sides when they lapse or are accepted from too far.

namespace Fenwyr::Testing {
namespace {

using enum UIFormatKeys;

/// A request that one player sends the other, and the words that tell of it.
struct Request {
    const char* name;
    /// On either peer: asks the other player, or accepts what the other asked.
    void (*ask)();
    void (*accept)();
    /// Whether the player trades or duels, or is about to.
    bool (*isPaired)(const BasePlayerCharacterEntity& player);
    UIFormatKeys sent;
    UIFormatKeys unanswered;
    /// On either peer: what its player was told of the lapse.
    std::string (*toldOfLapse)();
    UIFormatKeys tooFarApart;
};

const Request kTrade{
    "Trade",
    [] { Me().Dealing().CallCmdSendDealingRequest(TheOtherPlayer().GetObjectId()); },
    [] { Me().Dealing().CallCmdAcceptDealingRequest(); },
    [](const BasePlayerCharacterEntity& player) { return player.IsDealing(); },
    UI_FORMAT_TRADE_REQUEST_SENT,
    UI_FORMAT_TRADE_REQUEST_UNANSWERED,
    [] { return ToldArguments(UI_FORMAT_TRADE_REQUEST_LAPSED); },
    UI_FORMAT_TRADE_TOO_FAR_APART,
};

const Request kDuel{
    "Duel",
    [] { Me().Dueling().CallCmdSendDuelingRequest(TheOtherPlayer().GetObjectId()); },
    [] { Me().Dueling().CallCmdAcceptDuelingRequest(); },
    [](const BasePlayerCharacterEntity& player) { return player.Dueling().DuelingStartingOrStarted(); },
    UI_FORMAT_DUEL_REQUEST_SENT,
    UI_FORMAT_DUEL_REQUEST_UNANSWERED,
    [] { return ToldArguments(UI_FORMAT_DUEL_REQUEST_LAPSED); },
    UI_FORMAT_DUEL_TOO_FAR_APART,
};

void PrintTo(const Request& request, std::ostream* out) {
    *out << request.name;
}

class Requests : public testing::TestWithParam<Request>, public TwoPlayers {};

// The one who asks is told that the request went out and, once it has stood its time, that nobody answered; the one
// asked hears once that it lapsed, and an accept that crossed the lapse on the line starts nothing.
TEST_P(Requests, ThatLapseAreToldToBoth) {
    const Request& request = GetParam();
    HostDoes(request.ask);
    EXPECT_EQ(ToldArguments(request.sent), guest.CharacterName() + ", 5");
    PassTime(5);
    EXPECT_EQ(ToldArguments(request.unanswered), guest.CharacterName() + ", 5");
    GuestDoes(request.accept);
    EXPECT_EQ(peer.Ask(request.toldOfLapse), hero.CharacterName() + ", 5");
    EXPECT_FALSE(request.isPaired(hero) || request.isPaired(guest));
}

// Each side hears how far apart they stand and how near the request needs them.
TEST_P(Requests, AcceptedFromTooFarTellBothTheDistance) {
    const Request& request = GetParam();
    HostDoes(request.ask);
    guest.Teleport(hero.Position() + Vector3(20, 0, 0), Math::kIdentity, false);
    PassTime(0.5f);
    GuestDoes(request.accept);
    EXPECT_THAT(peer.Ask([] { return ToldArguments(UI_FORMAT_TOO_FAR_TO_REACH); }),
                testing::StartsWith(hero.CharacterName() + ", 20, "));
    const auto apart = WasTold(request.tooFarApart);
    ASSERT_TRUE(apart);
    EXPECT_EQ((*apart)[0], guest.CharacterName());
    EXPECT_EQ((*apart)[1], "20");
    EXPECT_LT(std::stoi((*apart)[2]), 20);
    EXPECT_FALSE(request.isPaired(hero) || request.isPaired(guest));
}

INSTANTIATE_TEST_SUITE_P(TradeAndDuel, Requests, testing::Values(kTrade, kDuel),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr::Testing
