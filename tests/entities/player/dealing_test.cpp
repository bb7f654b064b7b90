/*
 * Runs trades between a host's hero and a guest on a second peer, from the request through the
 * offers, locks and confirmations to the exchange or its refusal. The small command helpers act on
 * whichever player is Me() where they run, so the same function serves both sides through HostDoes
 * and GuestDoes. Both sides must lock before either confirms, and the goods move only at the
 * second confirmation, when the offers are checked against what each player still has. The last
 * test covers only how a list of offered items is read from bytes.
 */
#include "entities/player/components/player_character_dealing_component.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/two_players.hpp"
#include "support/logged_errors.hpp"
#include "support/wire_form.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using enum UITextKeys;

// The item is named by its data id, but the command takes the id of the stack itself. The stack
// must therefore be in the bag of the player on whose side this runs.
void Offer(std::string_view item, int amount) {
    Me().Dealing().CallCmdSetDealingItem(Me().NonEquipItems()[IndexOfNonEquipItem(Me(), IdOf(item))].id, amount);
}

void AskTheOther() {
    Me().Dealing().CallCmdSendDealingRequest(TheOtherPlayer().GetObjectId());
}
void Accept() {
    Me().Dealing().CallCmdAcceptDealingRequest();
}
void Lock() {
    Me().Dealing().CallCmdLockDealing();
}
void Confirm() {
    Me().Dealing().CallCmdConfirmDealing();
}

// The hero and guest members are read on the host. What the guest's own screen knows has to be
// asked through peer.
class Trade : public testing::Test, public TwoPlayers {
protected:
    /// The hero offers 4 of 10 pebbles and 100 gold, the guest 2 tonics.
    void OpenWithOffers() {
        Give(hero, "Pebble", 10);
        Give(guest, "Tonic", 2);
        HostDoes(AskTheOther);
        GuestDoes(Accept);
        HostDoes([] {
            // A second offer of the same stack replaces the first: 4 pebbles are on offer
            // afterwards, not 13.
            Offer("Pebble", 9);
            Offer("Pebble", 4);
            Me().Dealing().CallCmdSetDealingGold(100);
        });
        GuestDoes([] { Offer("Tonic", 2); });
    }

    // The hero's confirmation comes last, so it is the one that settles the trade. Neither side
    // may still be dealing afterwards, whether the goods moved or were refused, so tests of both
    // outcomes use this.
    void Close() {
        HostDoes(Lock);
        GuestDoes(Lock);
        GuestDoes(Confirm);
        HostDoes(Confirm);
        EXPECT_FALSE(hero.IsDealing() || guest.IsDealing());
        EXPECT_FALSE(peer.Holds([] { return Me().IsDealing(); }));
    }

    // The hero's pebbles are left out, because some tests take them away or alter them on purpose.
    void ExpectNothingReceived() {
        EXPECT_EQ(Held(guest, "Pebble"), 0);
        EXPECT_EQ(Held(hero, "Tonic"), 0);
        EXPECT_EQ(Held(guest, "Tonic"), 2);
    }
};

TEST_F(Trade, SwapsWhatBothOffered) {
    // Static, so that a handler without captures can write it and a later question to the same
    // peer can read it.
    static int s_pebblesShown = 0;
    peer.Do([] {
        Me().Dealing().onUpdateAnotherDealingItems.Add(
            [](const DealingCharacterItems& items) { s_pebblesShown = items.at(0).amount; });
    });
    OpenWithOffers();
    EXPECT_TRUE(
        peer.Holds([] { return s_pebblesShown == 4 && Me().Dealing().DealingCharacter() == &TheOtherPlayer(); }));
    const ExpectedErrors noDatabase("ITEM_DEAL_BETWEEN_PLAYERS");
    Close();

    // Of 10 pebbles 4 are gone, and 100 of the 1000 gold each player began with has changed hands:
    // 900 here and 1100 with the guest.
    EXPECT_EQ(Held(hero, "Pebble"), 6);
    EXPECT_EQ(Held(hero, "Tonic"), 2);
    EXPECT_EQ(hero.Gold(), 900);
    EXPECT_TRUE(
        peer.Holds([] { return Held(Me(), "Pebble") == 4 && Held(Me(), "Tonic") == 0 && Me().Gold() == 1100; }));
    EXPECT_EQ(noDatabase.Messages().size(), 2u);
}

// Each side is told what of the offer is gone: the hero in his own words, the guest in the words of the partner's.
TEST_F(Trade, MovesNothingWhenAnOfferNoLongerHoldsAndTellsWhatIsGone) {
    // Each cheat alters the hero's goods after the offers are made and before they are locked.
    struct Cheat {
        std::function<void(BasePlayerCharacterEntity&)> cheat;
        /// The gold and the stacks that are gone, as the notice carries them.
        TradedGoods gone;
    };
    // Taking 7 of 10 pebbles leaves 3 for an offer of 4, so 1 is gone. With 99 gold an offer of
    // 100 is 1 short. A changed level makes the stack a different one from that offered, so all 4
    // count as gone although 10 are still there.
    const Cheat cheats[] = {
        {[](auto& player) { DecreaseItems(player, IdOf("Pebble"), 7); }, {.items = {{1, IdOf("Pebble")}}}},
        {[](auto& player) { player.SetGold(99); }, {.gold = 1}},
        {[](auto& player) {
             const int index = IndexOfNonEquipItem(player, IdOf("Pebble"));
             CharacterItem changed = player.NonEquipItems()[index];
             changed.level = 2;
             player.NonEquipItems().Set(index, changed);
         },
         {.items = {{4, IdOf("Pebble")}}}},
    };
    for (const auto& [cheat, gone] : cheats) {
        // Opening gives both players their goods again, so what the last round left must go first.
        // The gold is set back for the same reason, as one cheat lowers it.
        hero.NonEquipItems().Clear();
        guest.NonEquipItems().Clear();
        hero.SetGold(1000);
        OpenWithOffers();
        cheat(hero);
        Close();

        ExpectNothingReceived();
        EXPECT_EQ(guest.Gold(), 1000);
        EXPECT_EQ(WasTold(UIFormatKeys::UI_FORMAT_TRADE_OFFER_FELL_SHORT),
                  std::vector<std::string>({guest.CharacterName(), gone.Write()}));
        EXPECT_FALSE(WasTold(UI_ERROR_DEALING_CANCELED));
        EXPECT_TRUE(peer.Holds([] {
            return WasTold(UIFormatKeys::UI_FORMAT_TRADE_PARTNERS_OFFER_FELL_SHORT) &&
                   !WasTold(UI_ERROR_DEALING_CANCELED);
        }));
    }
}

TEST_F(Trade, MovesNothingIntoAFullBagOrPastTheGoldLimit) {
    OpenWithOffers();
    // The caps fill the guest's bag after the offers were made, so the lack of room shows only
    // when the trade is settled.
    Give(guest, "Cap", 11);
    Close();
    ExpectNothingReceived();
    EXPECT_TRUE(WasTold(UI_ERROR_ANOTHER_CHARACTER_WILL_OVERWHELMING));
    EXPECT_TRUE(GuestWasTold(UI_ERROR_WILL_OVERWHELMING));

    guest.NonEquipItems().Clear();
    // The guest stands 99 below the limit, so the hero's 100 would end 1 above it. The bag was
    // emptied just before, so that only the gold can be the cause.
    guest.SetGold(GameInstance::Singleton()->gameplayRule->maximumYangLimit - 99);
    OpenWithOffers();
    Close();
    ExpectNothingReceived();
    EXPECT_TRUE(WasTold(UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT));
}

// Covers the two ways to trade without another's consent: asking oneself, and accepting the
// request one has sent.
TEST_F(Trade, OpensOnlyWhenTheAskedPlayerAccepts) {
    GuestDoes([] { Me().Dealing().CallCmdSendDealingRequest(Me().GetObjectId()); });
    EXPECT_TRUE(GuestWasTold(UI_ERROR_CHARACTER_IS_DEALING));

    GuestDoes(AskTheOther);
    GuestDoes(Accept);
    EXPECT_TRUE(GuestWasTold(UI_ERROR_CANNOT_ACCEPT_DEALING_REQUEST));
}

TEST_F(Trade, DeclinedTellsBothAndLeavesThemFreeToTradeAgain) {
    HostDoes(AskTheOther);
    GuestDoes([] { Me().Dealing().CallCmdDeclineDealingRequest(); });
    EXPECT_TRUE(WasTold(UI_ERROR_DEALING_REQUEST_DECLINED));
    EXPECT_TRUE(GuestWasTold(UI_ERROR_DEALING_REQUEST_DECLINED));
    EXPECT_EQ(hero.Dealing().DealingCharacter(), nullptr);
    EXPECT_EQ(guest.Dealing().DealingCharacter(), nullptr);

    // The second request goes the other way, so it would fail if the declined one had left
    // anything behind on either side.
    GuestDoes(AskTheOther);
    HostDoes(Accept);
    EXPECT_EQ(hero.Dealing().GetDealingState(), DealingState::Dealing);
    EXPECT_EQ(guest.Dealing().GetDealingState(), DealingState::Dealing);
}

TEST_F(Trade, ARunningOneKeepsItsOffersAgainstCommandsOutOfTurn) {
    OpenWithOffers();
    // The 5000 gold is cut to the 1000 the guest owns, and neither 3 of 2 tonics nor -1 alters the
    // offer of 2. Accepting or asking again does not restart the trade. After the lock the offer
    // is fixed, and the confirmation has no effect because the hero has not locked.
    GuestDoes([] {
        Me().Dealing().CallCmdSetDealingGold(5000);
        Offer("Tonic", 3);
        Offer("Tonic", -1);
        Accept();
        AskTheOther();
        Lock();
        Offer("Tonic", 1);
        Confirm();
    });
    EXPECT_EQ(guest.Dealing().GetDealingState(), DealingState::LockDealing);
    EXPECT_EQ(guest.Dealing().DealingGold(), 1000);
    EXPECT_EQ(guest.Dealing().DealingItems().at(0).amount, 2);
    EXPECT_EQ(hero.Dealing().DealingGold(), 100);

    // A blow to one of the two ends the trade for both.
    Strike(Spawn("templates/dummy", {0, 0, 5}), guest, 500);
    EXPECT_FALSE(hero.IsDealing() || guest.IsDealing());
}

TEST_F(Trade, CannotBeConfirmedOnceThePartnerHasLeft) {
    OpenWithOffers();
    // The guest locks before leaving, so the hero's lock is the only one lacking and the refusal
    // must come from the partner's absence.
    GuestDoes([] {
        Lock();
        Me().Manager()->StopClient();
    });
    WaitUntil([] { return AllSpawned<BasePlayerCharacterEntity>().size() == 1; });
    HostDoes([] {
        Lock();
        Confirm();
        Me().Dealing().CallCmdCancelDealing();
    });
    EXPECT_TRUE(WasTold(UI_ERROR_INVALID_DEALING_STATE));
    EXPECT_FALSE(hero.IsDealing());
    EXPECT_EQ(Held(hero, "Pebble"), 10);
}

TEST(DealingCharacterItems, ReplacesItsEntriesWhenReadAndTakesANegativeCountAsNone) {
    DealingCharacterItems earlier;
    // Starts from a list that already holds two entries, so an empty result shows that reading
    // does not keep or extend them.
    earlier.resize(2);
    EXPECT_TRUE(ReadFrom("01", earlier).empty());
    EXPECT_EQ(BytesOf(earlier).substr(0, 2), "04");
    EXPECT_THROW(ReadFrom<DealingCharacterItems>("fa feffff"), Engine::MalformedBytes);
}

} // namespace
} // namespace Fenwyr::Testing
