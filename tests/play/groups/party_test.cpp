/*
 * Plays the party window on a hosting player's own client, alone and with one puppet member. The
 * tests press the window's widgets by name or by the text they show, then compare what is on
 * screen with GameInstance::JoinedParty, the client's own record of the party. The fixture forms
 * its party by direct requests instead of clicks, so its tests start with both members in the open
 * window. State and widgets can change some frames after a press, which is why waits stand between
 * a press and the checks that depend on it.
 */
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/asking.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "records/social/social_group_data.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/groups/ui_party.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

// Puts the window up from its template, so these tests need neither the key nor the menu that
// opens it in play.
void OpenPartyPanel() {
    ShowScreen(R"({"template": "screens/groups/party", "active": true})");
}

TEST(PartyPanel, APlayerAloneCreatesAPartyAndSeesItselfLead) {
    EnterTown("Shaman");
    OpenPartyPanel();
    EXPECT_TRUE(FindWidget("NoParty"));
    EXPECT_FALSE(FindWidget("InParty"));
    SavePicture("party_none");

    Click("Create a party");
    // Only this switch is pressed; the checks below expect shareExp true and shareItem false, so
    // mixing up the two flags would show.
    Click("ShareExp");
    SavePicture("party_create");
    Click("CreateParty");
    // Waits for the record as well as the widget, because the lines below dereference JoinedParty.
    WaitUntil([] { return GameInstance::JoinedParty.has_value() && FindWidget("InParty") != nullptr; });
    EXPECT_FALSE(FindWidget("PartyCreate"));
    EXPECT_TRUE(GameInstance::JoinedParty->shareExp);
    EXPECT_FALSE(GameInstance::JoinedParty->shareItem);
    WaitUntil([] { return ShowsText("Hero"); });
    EXPECT_TRUE(FindWidget("Leader"));
    // Matches only up to the slash, so the test does not depend on the party's size limit.
    EXPECT_TRUE(ShowsText("Member: 1/"));
    EXPECT_TRUE(FindWidget("LeaderButtons"));
    WaitUntil([] { return ShowsText("Online") && FindWidget("Bars") != nullptr; });
    SavePicture("party_alone");
}

/// The leader's panel, with a second member who came in by the usual invitation.
class PartyOfTwo : public testing::Test {
protected:
    // The order matters: the host must be playing before the mate can join, and the party must
    // exist before Me().PartyId() can go into the acceptance. GoogleTest's fatal ASSERT macros
    // cannot be used in a constructor, hence EXPECT.
    PartyOfTwo() {
        StartStarterGame();
        HostOnLan(NewDeckhand("Shaman", "Hero"));
        mate.emplace(NewDeckhand("Warrior", "Mate"));
        EXPECT_EQ(Outcome(Ask(Ids::CreateParty, {true, true})), "done");
        EXPECT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {mate->Entity()->Id()})), "done");
        EXPECT_EQ(Outcome(mate->Ask(Ids::AcceptPartyInvitation, {Me().PartyId(), Me().Id()})), "done");
        WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 2; });
        OpenPartyPanel();
        WaitUntil([] { return ShowsText("Mate") && ShowsText("Member: 2/"); });
    }

    // Optional because a plain member would be built before the constructor's body has started the
    // game; emplace builds it once the host is up.
    std::optional<PuppetGuest> mate;
};

TEST_F(PartyOfTwo, TheLeaderIsListedFirstAndHandsOverLeadership) {
    const std::vector<UISocialCharacter*> rows = Scenes::FindAll<UISocialCharacter>();
    // Fatal, since the next lines index rows 0 and 1.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Data().characterName, "Hero");
    EXPECT_EQ(rows[1]->Data().characterName, "Mate");
    SavePicture("party_of_two");
    PassTime(1.5f);
    EXPECT_TRUE(ShowsText("190/190"));

    Click("Mate");
    Click("Make leader");
    EXPECT_TRUE(ShowsText("Mate"));
    Click("MessageDialog/Yes");
    // The leader's id and the window's buttons are awaited separately, as the record may change
    // before the window follows.
    WaitUntil([this] { return GameInstance::JoinedParty->leaderId == mate->Entity()->Id(); });
    WaitUntil([] { return FindWidget("LeaderButtons") == nullptr; });
}

TEST_F(PartyOfTwo, AKickKicksWhoWasSelectedWhenItWasAsked) {
    const std::string mateId = mate->Entity()->Id();
    // Makes sure the mate has been counted online first; otherwise the last check, that he is no
    // longer counted, could pass without any removal.
    WaitUntil([&] { return WidgetAs<UIParty>("Party").onlineMembers.contains(mateId); });
    Click("Mate");
    Click("Kick");
    // The question stays while the selection moves on.
    WidgetAs<UIParty>("Party").MemberSelectionManager().SelectAt(0);
    // The selection is now on row 0, the leader's own, so a kick that read the selection at Yes
    // would aim at the wrong member.
    ASSERT_TRUE(FindWidget("MessageDialog/Yes"));
    Click("MessageDialog/Yes");
    WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 1; });
    EXPECT_TRUE(GameInstance::JoinedParty->IsMember(Me().Id()));
    PassTime(0.5f);
    std::vector<std::string> listed;
    for (const UISocialCharacter* row : Scenes::FindAll<UISocialCharacter>()) {
        listed.push_back(row->Data().characterName);
    }
    // Comparing the whole list also catches a leftover or doubled row.
    EXPECT_EQ(listed, std::vector<std::string>{"Hero"});
    // The kicked member is still in the game, but his row is gone and no longer counts him.
    EXPECT_FALSE(WidgetAs<UIParty>("Party").onlineMembers.contains(mateId));
}

// A member who leaves the game stays in the party, shown offline: since when, no bars, not counted online.
TEST_F(PartyOfTwo, AMemberWhoLeavesTheGameIsShownOfflineAndNotCounted) {
    UIParty& party = WidgetAs<UIParty>("Party");
    const std::string mateId = mate->Entity()->Id();
    UISocialCharacter* row = nullptr;
    for (UISocialCharacter* entry : Scenes::FindAll<UISocialCharacter>()) {
        if (entry->Data().id == mateId) {
            row = entry;
        }
    }
    ASSERT_NE(row, nullptr);
    // Sets the starting point, two online, so the drop to one below can only follow from the
    // mate's stop.
    WaitUntil([&] { return UI::TextOf(row->uiTextOnlineStatus) == "Online" && party.onlineMembers.size() == 2; });
    EXPECT_TRUE(row->uiGageHp.textValue->GetNode().IsActiveSelf());

    mate->client.Stop();
    WaitUntil([&] { return UI::TextOf(row->uiTextOnlineStatus) != "Online"; });
    EXPECT_EQ(UI::TextOf(row->uiTextOnlineStatus), "a few seconds ago");
    EXPECT_FALSE(row->uiGageHp.textValue->GetNode().IsActiveSelf());
    EXPECT_FALSE(row->memberIsOnlineObjects.front()->IsActiveSelf());
    EXPECT_EQ(party.onlineMembers, std::set<std::string>{Me().Id()});
    // Membership and presence are separate: one member online, still two in the party.
    EXPECT_EQ(GameInstance::JoinedParty->CountMember(), 2);
}

TEST_F(PartyOfTwo, LeavingThePartyAsksFirst) {
    Click("Party/Leave");
    Click("MessageDialog/No");
    // Gives a leave sent in spite of No time to take effect before the party is checked.
    PassTime(0.5f);
    EXPECT_TRUE(GameInstance::JoinedParty);
    Click("Party/Leave");
    Click("MessageDialog/Yes");
    WaitUntil([] { return !GameInstance::JoinedParty.has_value(); });
    WaitUntil([] { return ShowsText("You are not in a party."); }, 5);
    EXPECT_EQ(Me().PartyId(), 0);
}

} // namespace
} // namespace Fenwyr::Testing
