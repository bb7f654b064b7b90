/*
 * Runs duels between a host's hero and a guest, from the challenge through the countdown and the
 * fight to one of the possible ends: a death, the time running out, a safe area or a player
 * leaving. Both peers listen for the end and keep the loser's name in their own s_loser, so the
 * tests can compare what each was told. Whether leaving costs the duel depends on the countdown,
 * and the waits in the tests choose the side of it on which something happens. The last test
 * limits how far players see, to separate losing sight of an opponent from ending the duel.
 */
#include "entities/areas/safe_area.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "game/game_instance.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/two_players.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Fenwyr::Testing {
namespace {

using enum UITextKeys;

/// The loser's name as this peer was told it, or "nobody"; empty while no duel has ended.
std::string s_loser;

void Challenge() {
    Me().Dueling().CallCmdSendDuelingRequest(TheOtherPlayer().GetObjectId());
}
void Accept() {
    Me().Dueling().CallCmdAcceptDuelingRequest();
}

// The name is copied into a string, because the character it belongs to may be gone by the time a
// test reads it.
void ListenForTheEnd() {
    Me().Dueling().onEndDueling.Add(
        [](const BasePlayerCharacterEntity* loser) { s_loser = loser ? loser->CharacterName() : "nobody"; });
}

class Duel : public testing::Test, public TwoPlayers {
protected:
    // Listeners are set on both sides before a test body runs, so that an early end is not missed.
    Duel() {
        ListenForTheEnd();
        peer.Do(ListenForTheEnd);
    }

    // Returns with the countdown still running. A test that needs the fight itself must let about
    // 3.5 seconds pass.
    void Begin() {
        HostDoes(Challenge);
        GuestDoes(Accept);
    }

    /// The guest hears of the end before the character goes from its view.
    std::string GuestsLoserWhenTheHostsCharacterGoesAfter(float seconds) {
        Begin();
        PassTime(seconds);
        // The host's own character is destroyed here, so from now on only the guest is asked and
        // hero is not used again.
        HostDoes([this] { hero.NetworkDestroy(); });
        WaitUntil([this] { return peer.Holds([] { return !s_loser.empty(); }); }, 2);
        return peer.Ask([] { return s_loser; });
    }

    // Reads both characters as well as both names, so it suits only duels after which the two are
    // still there.
    void ExpectLoser(std::string_view name) {
        EXPECT_EQ(s_loser, name);
        EXPECT_EQ(peer.Ask([] { return s_loser; }), name);
        EXPECT_EQ(hero.Dueling().GetDuelingState(), DuelingState::None);
        EXPECT_EQ(guest.Dueling().DuelingCharacter(), nullptr);
    }
};

TEST_F(Duel, MakesEnemiesAfterTheCountdownEvenWhenAcceptedLateAndEndsWithADeath) {
    HostDoes(Challenge);
    // The count starts with the acceptance and not with the challenge. Had it started 4 seconds
    // earlier, the two would already be enemies at the first check, 2 seconds after the
    // acceptance; they become so by 3.5.
    PassTime(4);
    GuestDoes(Accept);
    PassTime(2);
    EXPECT_TRUE(hero.Dueling().DuelingStarting());
    EXPECT_FALSE(hero.IsEnemy(guest.GetInfo()));

    PassTime(1.5f);
    EXPECT_TRUE(hero.IsEnemy(guest.GetInfo()));
    EXPECT_TRUE(peer.Holds([] { return Me().IsEnemy(TheOtherPlayer().GetInfo()); }));

    HostDoes([this] { Strike(hero, guest, 500); });
    ExpectLoser("Guest");
}

TEST_F(Duel, RunsOutWithoutALoserWhateverAPlayerSends) {
    // Shortened so that the whole duel fits into the wait below: a countdown of at most 3.5
    // seconds and 2 of fighting end before 6.
    GameInstance::Singleton()->duelingDuration = 2;
    Begin();
    // Kept for comparison, since a second acceptance or challenge that got through would set a new
    // start.
    const float startTime = hero.Dueling().DuelingStartTime();
    GuestDoes([] {
        Accept();
        Challenge();
        Me().Dueling().CallCmdDeclineDuelingRequest();
    });
    EXPECT_TRUE(GuestWasTold(UI_ERROR_CANNOT_ACCEPT_DUELING_REQUEST));
    EXPECT_TRUE(GuestWasTold(UI_ERROR_CHARACTER_IS_DUELING));
    EXPECT_EQ(hero.Dueling().DuelingStartTime(), startTime);

    PassTime(6);
    ExpectLoser("nobody");
}

TEST_F(Duel, CannotBeForcedByTheChallenger) {
    // The same player challenges and accepts, so the other has never agreed.
    GuestDoes(Challenge);
    GuestDoes(Accept);
    EXPECT_TRUE(GuestWasTold(UI_ERROR_CANNOT_ACCEPT_DUELING_REQUEST));
    EXPECT_FALSE(hero.Dueling().DuelingStartingOrStarted());
}

TEST_F(Duel, IsLostInASafeAreaAndRefusedThere) {
    Begin();
    // The hero enters during the countdown, and 1.5 seconds later it is still too early for the
    // fight, so the area costs the duel even before it has begun.
    hero.EnterSafeArea(Engine::Node::Create("Camp").AddComponent<SafeArea>());
    PassTime(1.5f);
    ExpectLoser("Hero");

    // Here the challenger stands outside and the one challenged inside, which is refused as well.
    GuestDoes(Challenge);
    EXPECT_TRUE(GuestWasTold(UI_ERROR_CHARACTER_IS_IN_SAFE_AREA));
}

// A challenger inside a safe area would lose the moment the count began, so neither a challenge nor an accept is taken
// from there; the accepting one hears where the challenger stands.
TEST_F(Duel, IsNotBegunWithTheChallengerInASafeArea) {
    // Must be empty at the start, because the last check takes an empty name as proof that no duel
    // has ended.
    s_loser.clear();
    SafeArea& camp = Engine::Node::Create("Camp").AddComponent<SafeArea>();
    hero.EnterSafeArea(camp);
    HostDoes(Challenge);
    EXPECT_TRUE(WasTold(UI_ERROR_NO_DUEL_FROM_SAFE_AREA));
    EXPECT_EQ(guest.Dueling().DuelingCharacter(), nullptr);

    hero.LeaveSafeArea(camp);
    HostDoes(Challenge);
    // The challenge was made from outside and was valid then, so the area has to be checked again
    // when it is accepted.
    hero.EnterSafeArea(camp);
    GuestDoes(Accept);
    EXPECT_TRUE(GuestWasTold(UI_ERROR_CHARACTER_IS_IN_SAFE_AREA));
    EXPECT_TRUE(WasTold(UI_ERROR_NO_DUEL_FROM_SAFE_AREA));
    // Long enough for a duel begun by mistake to be lost in the area and leave a name behind.
    PassTime(1.5f);
    EXPECT_FALSE(hero.Dueling().DuelingStartingOrStarted() || guest.Dueling().DuelingStartingOrStarted());
    EXPECT_TRUE(s_loser.empty()) << s_loser << " lost a duel that should not have begun";
}

TEST_F(Duel, EndsWhenTheOpponentLeavesEvenDuringTheCountdown) {
    Begin();
    GuestDoes([] { Me().Manager()->StopClient(); });
    WaitUntil([] { return !s_loser.empty(); }, 2);
    // The hero must be free again although the guest's character no longer exists to end the duel
    // with.
    EXPECT_EQ(hero.Dueling().GetDuelingState(), DuelingState::None);
    EXPECT_EQ(ToldArguments(UIFormatKeys::UI_FORMAT_DUEL_PARTNER_LEFT), "Guest");
}

// The one asked leaves before answering: the challenger hears who went rather than wait out the request.
TEST_F(Duel, TellsTheChallengerWhenTheOneAskedLeaves) {
    HostDoes(Challenge);
    GuestDoes([] { Me().Manager()->StopClient(); });
    WaitUntil([] { return WasTold(UIFormatKeys::UI_FORMAT_DUEL_PARTNER_LEFT).has_value(); }, 2);
    EXPECT_EQ(hero.Dueling().DuelingCharacter(), nullptr);
}

TEST_F(Duel, IsLostByLeavingOnceTheFightHasBegun) {
    // At 3.5 seconds the fight is on and leaving loses it. The same departure after 1 second,
    // still in the countdown, has no loser.
    EXPECT_EQ(GuestsLoserWhenTheHostsCharacterGoesAfter(3.5f), "Hero");
}

TEST_F(Duel, IsWonOnAHostWhoseOpponentQuitsTheFight) {
    Begin();
    PassTime(3.5f);
    // The mirror of the hero's leaving: the host stays, and must learn of the loss from the
    // guest's connection closing.
    GuestDoes([] { Me().Manager()->StopClient(); });
    WaitUntil([] { return !s_loser.empty(); }, 2);
    EXPECT_EQ(s_loser, "Guest");
    EXPECT_EQ(ToldArguments(UIFormatKeys::UI_FORMAT_DUEL_PARTNER_LEFT), "Guest");
}

TEST_F(Duel, HasNoLoserWhenAPlayerLeavesDuringTheCountdown) {
    EXPECT_EQ(GuestsLoserWhenTheHostsCharacterGoesAfter(1.0f), "nobody");
}

/// Players see each other only within 20 m.
struct NearSightOnly {
    // Replaces the network manager's template, so it has to run before the game is started.
    NearSightOnly() {
        Engine::Content::AddFile("templates/network_manager.json", R"({"components": {
          "LanRpgNetworkManager": {"offlineScene": "home"},
          "NetworkDiscovery": {"broadcastAddress": "127.0.0.1", "broadcastPort": 0},
          "GridManager": {"defaultVisibleRange": 20, "updateInterval": 0.2}}})");
    }
};

// Bases are constructed in the order they are written, so NearSightOnly must stay ahead of
// TwoPlayers for the shorter range to apply.
class DuelOutOfSight : public testing::Test, NearSightOnly, public TwoPlayers {};

// The guest loses sight of its opponent in mid-duel; once they meet again, its screen knows whom it fights.
TEST_F(DuelOutOfSight, FindsTheOpponentAgainWhenItComesBackIntoView) {
    const auto opponentsName = [] {
        const BasePlayerCharacterEntity* opponent = Me().Dueling().DuelingCharacter();
        return opponent ? opponent->CharacterName() : std::string("nobody");
    };
    HostDoes(Challenge);
    GuestDoes(Accept);
    EXPECT_EQ(peer.Ask(opponentsName), "Hero");

    // About 42 m from the origin and so beyond the range of 20. The second that follows covers
    // several of the 0.2 second updates of who sees whom.
    HostDoes([this] { hero.Teleport({30, 0, 30}, Math::kIdentity, false); });
    PassTime(1);
    // The guest now sees only itself, so its screen has no character to name as the opponent.
    ASSERT_EQ(peer.Ask([] { return std::to_string(AllSpawned<BasePlayerCharacterEntity>().size()); }), "1");
    EXPECT_EQ(peer.Ask(opponentsName), "nobody");

    HostDoes([this] { hero.Teleport(guest.Position() + Vector3(0, 0, 2), Math::kIdentity, false); });
    PassTime(1);
    EXPECT_EQ(peer.Ask(opponentsName), "Hero");
    // The returning character is new to the guest's screen, so the link has to be restored from
    // that side too.
    EXPECT_TRUE(peer.Holds([] { return TheOtherPlayer().Dueling().DuelingCharacter() == &Me(); }));
    // On the host the duel was never interrupted: being out of sight does not count as leaving.
    EXPECT_TRUE(hero.Dueling().DuelingStartingOrStarted());
}

} // namespace
} // namespace Fenwyr::Testing
