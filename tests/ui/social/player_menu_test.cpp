/*
 * Checks when the player menu offers its entries, opens and closes. The fixture's tests work on
 * one menu, mostly through Open, which hands over a record, shows the menu and lets time pass.
 * What the menu offers also depends on static state in GameInstance, so party and settings are put
 * in place before each opening. The last test builds a hosted game of its own, because it needs a
 * second player who is really in the world and can leave it.
 */
#include "core/text/language_manager.hpp"
#include "engine/scene/node.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/user_handlers.hpp"
#include "records/character/player_character_data.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "ui/social/groups/ui_social_character.hpp"
#include "ui/social/ui_player_activate_menu.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace Fenwyr {
namespace {

using namespace Testing;

/// The town with the player menu on screen, opened on a member of some social list.
class PlayerMenu : public testing::Test {
protected:
    void SetUp() override {
        EnterTown();
        screen = &ShowScreen(R"({"template": "screens/social/player_menu"})");
        // The search takes in inactive nodes, so it finds the menu while it is still hidden.
        menu = screen->FindInChildren<UIPlayerActivateMenu>(Engine::Inactive::Include);
    }

    // Party and guild are static and would outlive the fixture, so one left behind could change
    // what the menu offers in the next test.
    void TearDown() override {
        GameInstance::JoinedParty.reset();
        GameInstance::JoinedGuild.reset();
    }

    /// Another player of the same faction, in no party and no guild.
    static std::shared_ptr<PlayerCharacterData> Member(int factionId, int partyId = 0) {
        auto member = std::make_shared<PlayerCharacterData>();
        member->SetId("member-1");
        member->SetCharacterName("Ösel Çakır");
        member->SetLevel(12);
        member->SetFactionId(factionId);
        member->SetPartyId(partyId);
        return member;
    }

    // The name must be that of a node in the fixture's screen, since the result is used without a
    // null check.
    bool Offers(std::string_view button) const { return screen->FindDescendant(button)->IsActive(); }

    void Open(std::shared_ptr<PlayerCharacterData> member) {
        menu->SetCharacter(std::move(member));
        menu->Show();
        PassTime(0.6f);
    }

    Engine::Node* screen = nullptr;
    Engine::Ref<UIPlayerActivateMenu> menu;
};

TEST_F(PlayerMenu, OffersAPartyInvitationOnlyWhereOneCanBeMade) {
    // The last argument is the leader's id. The player leads here, so only the other player's
    // faction and party decide the cases below.
    GameInstance::JoinedParty = PartyData(7, false, false, Me().Id());
    struct Case {
        const char* what;
        int factionShift;
        int partyId;
        bool isOffered;
    };
    for (const Case& test : {Case{"partyless, same faction", 0, 0, true}, Case{"another faction", 1, 0, false},
                             Case{"already in a party", 0, 3, false}}) {
        // The shift is added to the player's own faction id, so a shift of 1 gives another faction
        // whatever that id is.
        Open(Member(Me().FactionId() + test.factionShift, test.partyId));
        EXPECT_EQ(Offers("InviteToParty"), test.isOffered) << test.what;
        EXPECT_FALSE(Offers("Trade")) << "a record is nobody to trade with";
        EXPECT_FALSE(Offers("Duel"));
    }
    // Taken after the loop, so the picture shows its last case, a member already in party 3.
    SavePicture("player_menu_en");

    // A member who does not lead may invite only where the party allows it.
    GameInstance::JoinedParty = PartyData(7, false, false, "someone-else");
    GameInstance::JoinedParty->AddMember(SocialCharacterData{.id = Me().Id()});
    GameInstance::Singleton()->socialSystemSetting->partyMemberCanInvite = false;
    // This member is partyless and of the same faction, like the first case above that was offered
    // an invitation, so the refusal comes from the player's own standing in the party.
    Open(Member(Me().FactionId()));
    EXPECT_FALSE(Offers("InviteToParty"));
    GameInstance::JoinedParty.reset();
    Open(Member(Me().FactionId()));
    EXPECT_FALSE(Offers("InviteToParty")) << "without a party of one's own";
}

TEST_F(PlayerMenu, ShowsTheOtherPlayerAndClosesOnAFriendRequest) {
    // Set before the menu opens, so that its labels come up in Turkish. The language is global,
    // hence the return to ENG below.
    LanguageManager::ChangeLanguage("TR");
    Open(Member(Me().FactionId()));
    EXPECT_TRUE(ShowsText("Ösel Çakır"));
    EXPECT_TRUE(ShowsText("Arkadaşlık iste"));
    SavePicture("player_menu_tr");
    LanguageManager::ChangeLanguage("ENG");
    Click("Arkadaşlık iste");
    EXPECT_FALSE(menu->IsVisible());
}

// A layout may give a social list's rows a button to the menu; the player's own row opens nothing.
TEST_F(PlayerMenu, ARowOpensTheMenuOnItsMemberButNotOnThePlayer) {
    // The button finds its target and action by name at run time, so renaming the node or the
    // method breaks this without a compile error.
    Engine::Node& rows = ShowScreen(R"({"name": "Row", "template": "screens/social/social_row", "children": [
        {"name": "More", "components": {"Button": {"text": "...",
                                                   "onClick": {"target": "Row", "action": "OnClickShowPlayerActivateMenu"}}}}]})");
    auto& row = *rows.FindInChildren<UISocialCharacter>();
    // The row lies in a second screen, so it is tied by hand to the menu of the fixture's screen.
    row.uiPlayerActivateMenu = menu.Get();
    row.SetData(SocialCharacterData{.id = Me().Id(), .characterName = Me().CharacterName(), .level = 3});
    Click("Row/More");
    PassTime(0.6f);
    // Nothing has opened the menu in this test so far, so a hidden menu means that the click did
    // nothing.
    EXPECT_FALSE(menu->IsVisible());

    // Same row and same button with another id: that the menu opens now shows that the button
    // worked before too.
    row.SetData(SocialCharacterData{
        .id = "member-1", .characterName = "Ösel Çakır", .level = 12, .factionId = Me().FactionId()});
    Click("Row/More");
    PassTime(0.6f);
    ASSERT_TRUE(menu->IsVisible());
    EXPECT_EQ(menu->Character()->Id(), "member-1");
    EXPECT_EQ(menu->Character()->Level(), 12);
    EXPECT_TRUE(ShowsText("Ösel Çakır"));
}

TEST_F(PlayerMenu, OnlyOneMenuStaysOpen) {
    Engine::Node& second = ShowScreen(R"({"template": "screens/social/player_menu"})");
    auto* other = second.FindInChildren<UIPlayerActivateMenu>(Engine::Inactive::Include);
    Open(Member(Me().FactionId()));
    // Open acts on the fixture's menu only, so the second one is filled and shown by hand.
    other->SetCharacter(Member(Me().FactionId()));
    other->Show();
    PassTime(0.1f);
    EXPECT_TRUE(other->IsVisible());
    EXPECT_FALSE(menu->IsVisible());
}

// The menu opened on a player in the world closes when that player leaves, also after a social list had opened it on
// a member before: the member's record must not take the leaver's place and receive the invitations.
TEST(PlayerMenuInTheWorld, ClosesWhenThePlayerItShowsLeaves) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Ninja", "Hero"));
    Engine::Node& screen = ShowScreen(R"({"template": "screens/social/player_menu"})");
    Engine::Ref<UIPlayerActivateMenu> menu = screen.FindInChildren<UIPlayerActivateMenu>(Engine::Inactive::Include);
    auto member = std::make_shared<PlayerCharacterData>();
    member->SetId("member-1");
    member->SetCharacterName("Ösel Çakır");
    menu->SetCharacter(std::move(member));
    menu->Show();
    PassTime(0.6f);
    menu->Hide();

    // Held in an optional so that the guest can be ended in the middle of the test by reset.
    std::optional<PuppetGuest> skipper(std::in_place, NewDeckhand("Sura", "Skipper"));
    const std::string skipperId = skipper->Entity()->Id();
    // SetData takes the entity in the world, where SetCharacter above took a mere record.
    menu->SetData(Engine::Ref<BasePlayerCharacterEntity>(skipper->Entity()));
    menu->Show();
    PassTime(0.6f);
    ASSERT_TRUE(menu->IsVisible());
    EXPECT_EQ(menu->Character()->Id(), skipperId);

    skipper.reset();
    // Host and guest make two characters, so a count of 1 means that the server has dropped the
    // guest. Only then is the menu given time to react.
    WaitUntil([] { return GameInstance::ServerUserHandlers->PlayerCharactersCount() == 1; }, 60);
    PassTime(0.6f);
    EXPECT_EQ(menu->Character(), nullptr);
    EXPECT_FALSE(menu->IsVisible());
}

} // namespace
} // namespace Fenwyr
