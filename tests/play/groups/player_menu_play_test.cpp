/*
 * Plays trading, dueling, partying and guild life between two running games: the test's own game
 * hosts, and a second one, driven through `Peer`, joins it. Each test brings the two characters
 * together and acts on the host's side first, and what the guest must press or see runs inside
 * `guest.Do`. Both sides read `GameInstance::JoinedParty` and `JoinedGuild`, but each sees its own
 * state, so a change seen on one side says nothing yet about the other. That is why a step is
 * usually followed by a wait on each side that has to know of it before the next step builds on
 * it.
 */
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "game/game_instance.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/social/guild_data.hpp"
#include "records/social/social_group_data.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

// Named once because the host's travel, the guest's warp and the guest's wait for arrival must all
// mean the same map.
constexpr const char* kShoals = "Wrackweed Shoals";

/// Opens the player menu on `other` and presses one of its buttons.
void PressInPlayerMenu(BasePlayerCharacterEntity& other, std::string_view button) {
    other.OnActivate();
    // Waits for the wanted button rather than for the menu as a whole, since the buttons differ
    // with the player: one of another faction gets no Trade, Duel or InviteToParty.
    WaitUntil([&] { return FindWidget(std::string("PlayerMenu/") + std::string(button)) != nullptr; }, 5);
    Click(std::string("PlayerMenu/") + std::string(button));
}

// Looks the text up by its key on whichever side runs it, so the same check serves the host and,
// inside `guest.Do`, the guest.
bool Told(UITextKeys key) {
    return ShowsText(LanguageManager::GetText(key));
}

/// An offered item, whichever side offers it, is only looked at: its details may be closed but not used or offered.
void ExpectOnlyClosingInOfferedDetails() {
    // Close has to be found first: it proves that the details are open. Without it, the checks for
    // absent buttons below would also pass with no details on the screen at all.
    EXPECT_TRUE(FindWidget("Dealing/ItemDetails/Buttons/Close"));
    for (const char* button : {"Use", "Offer", "Equip", "Sell", "Extend", "Drop"}) {
        EXPECT_FALSE(FindWidget(std::string("Dealing/ItemDetails/Buttons/") + button)) << button;
    }
}

// A request from the player menu is first turned down, then taken up: the trade window opens on both screens, and an
// offered item's details come and go as it is clicked, on both sides with nothing to press but Close.
TEST(PlayerMenuPlay, ATradeRequestIsDeclinedThenAcceptedAndAnOfferedItemIsSelectedAndDeselected) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);

    PressInPlayerMenu(other, "Trade");
    // The guest's steps capture nothing from the host's test body; they find their widgets by name
    // in the guest's own game.
    guest.Do([] {
        WaitUntil([] { return FindWidget("DealRequest/Decline") != nullptr; }, 10);
        Click("DealRequest/Decline");
        WaitUntil([] { return Told(UITextKeys::UI_ERROR_DEALING_REQUEST_DECLINED); }, 10);
    });
    // The refusal is told to both players, to the one who declined and to the one who asked.
    // Waiting for it here also makes the next two checks look at the state after the answer, not
    // at a request still on its way.
    WaitUntil([] { return Told(UITextKeys::UI_ERROR_DEALING_REQUEST_DECLINED); }, 10);
    EXPECT_EQ(host.Dealing().GetDealingState(), DealingState::None);
    EXPECT_FALSE(FindWidget("Dealing/Buttons/Lock"));

    PassTime(1);
    PressInPlayerMenu(other, "Trade");
    guest.Do([] {
        WaitUntil([] { return FindWidget("DealRequest/Accept") != nullptr; }, 10);
        Click("DealRequest/Accept");
        WaitUntil([] { return ShowsText("Your offer"); }, 10);
    });
    // The guest's window being open does not prove that the host's is, and the offer below needs
    // the host to be in the trade.
    WaitUntil([] { return ShowsText("Your offer"); }, 10);

    // `Give` returns a place in the bag, while the offer names the stack by its id, so the place
    // is turned into an id first. Two are offered out of the three given, so the offer is smaller
    // than what the host holds.
    const int broth = Give(host, "Kelp Broth", 3);
    host.Dealing().CallCmdSetDealingItem(host.NonEquipItems()[broth].id, 2);
    WaitUntil([] { return FindWidget("Dealing/Sides/Mine/Items/ItemCell") != nullptr; }, 10);
    Click("Dealing/Sides/Mine/Items/ItemCell");
    WaitUntil([] { return FindWidget("Dealing/ItemDetails") != nullptr; }, 5);
    EXPECT_TRUE(ShowsText("Kelp Broth"));
    ExpectOnlyClosingInOfferedDetails();
    SavePicture("player_menu_trade_item");
    // A second click so soon after the first would be a double-click, which keeps the choice.
    PassTime(0.6f);
    Click("Dealing/Sides/Mine/Items/ItemCell");
    WaitUntil([] { return FindWidget("Dealing/ItemDetails") == nullptr; }, 5);
    guest.Do([] {
        // What the host sees under Mine lies under Theirs for the guest, so the same rule about
        // the buttons is checked from the receiving side.
        WaitUntil([] { return FindWidget("Dealing/Sides/Theirs/Items/ItemCell") != nullptr; }, 10);
        Click("Dealing/Sides/Theirs/Items/ItemCell");
        WaitUntil([] { return FindWidget("Dealing/ItemDetails") != nullptr; }, 5);
        ExpectOnlyClosingInOfferedDetails();
    });
    // Only the host cancels; the guest does nothing, and its window must still go away.
    Click("Dealing/Buttons/Cancel");
    guest.Do([] { WaitUntil([] { return !ShowsText("Your offer"); }, 10); });
}

// Two level-30 deckhands out on the shoals: a duel offered from the player menu is declined, then accepted, and the
// count starts on both screens.
TEST(PlayerMenuPlay, ADuelIsDeclinedThenAccepted) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    // The id is kept as a string because it stays usable while the guest changes maps, and each
    // later lookup of the rival starts from it.
    const std::string guestId = guest.Ask([] { return Me().Id(); });
    // The reference `HostOnLan` returned was not kept: the host is used only after the journey,
    // through the one `TravelTo` returns.
    BasePlayerCharacterEntity& host = TravelTo(kShoals, {40, 0, 0});
    BasePlayerCharacterEntity* rival = nullptr;
    // The condition also stores what it finds, so once the wait succeeds `rival` points at the
    // guest's character and can be dereferenced for the warp.
    WaitUntil([&] { return (rival = BasePlayerCharacterEntity::FindOnline(guestId)) != nullptr; });
    // The guest is set down two units along x from the host, at {42, 0, 0} if the host still
    // stands exactly where it travelled to.
    Network().WarpCharacter(*rival, kShoals, host.Position() + Vector3(2, 0, 0), false, {});
    guest.Do([] { ArriveIn(kShoals); });
    // The character is looked up afresh after the warp, since the pointer from before it need not
    // be the one now standing on the shoals. A null result ends the condition early, so
    // `IsSpawned` is asked only of a character that was found.
    WaitUntil([&] { return (rival = BasePlayerCharacterEntity::FindOnline(guestId)) && rival->IsSpawned(); });
    host.SetLevel(30);
    rival->SetLevel(30);
    PassTime(1);

    PressInPlayerMenu(*rival, "Duel");
    guest.Do([] {
        WaitUntil([] { return ShowsText("wants to fight you in a duel."); }, 10);
        Click("DuelRequest/Decline");
        WaitUntil([] { return Told(UITextKeys::UI_ERROR_DUELING_REQUEST_DECLINED); }, 10);
    });
    WaitUntil([] { return Told(UITextKeys::UI_ERROR_DUELING_REQUEST_DECLINED); }, 10);
    // A declined duel must not start the count, whose widget is the very sign of success further
    // down.
    EXPECT_FALSE(FindWidget("Dueling/Time"));

    PassTime(1);
    PressInPlayerMenu(*rival, "Duel");
    guest.Do([] {
        WaitUntil([] { return FindWidget("DuelRequest/Accept") != nullptr; }, 10);
        Click("DuelRequest/Accept");
        WaitUntil([] { return FindWidget("Dueling/Time") != nullptr; }, 10);
    });
    // The guest has already seen the count; the host must see it too, without pressing anything
    // more.
    WaitUntil([] { return FindWidget("Dueling/Time") != nullptr; }, 10);
}

// Two friends who joined different factions find only a friend request on each other's menu, and read why; the party
// panel tells how an invitation is made.
TEST(PlayerMenuPlay, PlayersOfTwoFactionsAreToldWhyTheyCannotTradeDuelOrParty) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    // The guest joins by hand here because its faction has to be set on the character before
    // `JoinHost`, so that it is already a Saltraker when the host first meets it. The port is only
    // known on the host's side, so it is handed over as text and turned back into a number there.
    guest.Do(
        [](const std::string& port) {
            PlayerCharacterData& character = NewDeckhand("Warrior", "Guest");
            character.SetFactionId(IdOf("Saltrakers"));
            JoinHost(std::stoi(port), character);
        },
        std::to_string(Network().Server().Port()));
    BasePlayerCharacterEntity& other = GuestHere(guest);
    other.Teleport(host.Position() + Vector3(1, 0, 0), Math::kIdentity, false);
    PassTime(1);

    other.OnActivate();
    // Once BeFriends is there the menu has its buttons, so the three missing ones below are
    // withheld and not merely late.
    WaitUntil([] { return FindWidget("PlayerMenu/BeFriends") != nullptr; }, 5);
    for (const char* offer : {"Trade", "Duel", "InviteToParty"}) {
        EXPECT_FALSE(FindWidget(std::string("PlayerMenu/") + offer)) << offer;
    }
    EXPECT_TRUE(ShowsText("Only players of your own faction can be offered a trade"));
    SavePicture("player_menu_other_faction");
    Click("PlayerMenu/Close");

    PressKey(Engine::KeyCode::T);
    // The hint depends on whether the player has a party: before, it says to create one first;
    // after, it goes straight to how to invite.
    EXPECT_TRUE(ShowsText("Create a party, then go up to a player of your faction"));
    Click("Create a party");
    Click("CreateParty");
    WaitUntil([] { return GameInstance::JoinedParty.has_value(); });
    EXPECT_TRUE(ShowsText("To invite, go up to a player of your faction"));
    SavePicture("party_how_to_invite");
}

// A party leader invites from the player menu and changes the sharing from the panel, which the member sees; then the
// member leaves from its own panel.
TEST(PlayerMenuPlay, APartyInvitedFromThePlayerMenuChangesItsSharingAndIsLeft) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Shaman"));
    BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);

    PressKey(Engine::KeyCode::T);
    Click("Create a party");
    Click("CreateParty");
    WaitUntil([] { return GameInstance::JoinedParty.has_value(); });
    // The same key opens and closes the party panel. It is closed here before the other player's
    // menu is used, and the next press, after the invitation is accepted, opens it again.
    PressKey(Engine::KeyCode::T);
    PressInPlayerMenu(other, "InviteToParty");
    guest.Do([] {
        WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
        Click("PartyInvitation/Accept");
        WaitUntil([] { return GameInstance::JoinedParty.has_value(); }, 10);
    });
    // The guest's own `JoinedParty` only shows that it has joined; the host has to count two
    // members before it changes settings that the other is to receive.
    WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 2; }, 10);
    // Sharing must start switched off. Were it already on, the waits for `shareItem` below would
    // pass at once, whether or not the click and the save did anything.
    ASSERT_FALSE(GameInstance::JoinedParty->shareItem);

    PressKey(Engine::KeyCode::T);
    Click("Party/Settings");
    WaitUntil([] { return FindWidget("PartySetting/SaveSetting") != nullptr; });
    Click("PartySetting/ShareItem");
    Click("PartySetting/SaveSetting");
    WaitUntil([] { return GameInstance::JoinedParty->shareItem; }, 10);
    WaitUntil([] { return FindWidget("PartySetting/SaveSetting") == nullptr; }, 5);
    guest.Do([] {
        // `JoinedParty` is read without a check for a value, which holds because the guest waited
        // for its membership when it accepted.
        WaitUntil([] { return GameInstance::JoinedParty->shareItem; }, 10);
        PressKey(Engine::KeyCode::T);
        Click("Party/Leave");
        Click("MessageDialog/Yes");
        WaitUntil([] { return !GameInstance::JoinedParty.has_value(); }, 10);
        WaitUntil([] { return ShowsText("You are not in a party."); }, 5);
    });
    // The party outlives the member's leaving: the host keeps it and counts one where it had
    // counted two.
    WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 1; }, 10);
    // Zero stands for no party, read here from the host's view of the guest's character.
    EXPECT_EQ(other.PartyId(), 0);
}

// A guild leader invites from the player menu, posts the message of the day, edits a role, picks an emblem and hands
// the lead over: the member's panel follows each step.
TEST(PlayerMenuPlay, AGuildInvitedFromThePlayerMenuGetsAMessageARoleAndANewLeader) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhand(guest);
    other.Teleport(host.Position() + Vector3(1, 0, 0), Math::kIdentity, false);
    host.SetGold(20000);
    PassTime(1);

    PressKey(Engine::KeyCode::G);
    WaitUntil([] { return FindWidget("Guild/Close") != nullptr; });
    Click("NoGuild/Create");
    TypeInto("NewGuildName", "Wardens");
    Click("GuildCreate/Found");
    WaitUntil([] { return GameInstance::JoinedGuild.has_value(); });
    // Closes the guild panel again, as with the party, before the other player's menu is opened.
    PressKey(Engine::KeyCode::G);
    PressInPlayerMenu(other, "InviteToGuild");
    guest.Do([] {
        WaitUntil([] { return FindWidget("GuildInvitation/Join") != nullptr; }, 10);
        Click("GuildInvitation/Join");
        WaitUntil([] { return GameInstance::JoinedGuild.has_value(); }, 10);
    });
    PressKey(Engine::KeyCode::G);
    // The new member's name in the host's panel shows that the list has caught up; the same name
    // is clicked at the end to hand over the lead.
    WaitUntil([] { return ShowsText("Guest"); }, 10);

    TypeInto("MessageRow/MessageInput", "Low tide at dusk");
    Click("MessageRow/SetMessage");
    WaitUntil([] { return GameInstance::JoinedGuild->guildMessage == "Low tide at dusk"; }, 10);
    guest.Do([] {
        // The guest first waits for the message in its data and then for the text in the panel, so
        // a failure tells whether the message never came or was not shown.
        WaitUntil([] { return GameInstance::JoinedGuild->guildMessage == "Low tide at dusk"; }, 10);
        PressKey(Engine::KeyCode::G);
        WaitUntil([] { return ShowsText("Low tide at dusk"); }, 5);
        // Leaves the panel closed, so that the guest's next G, after the lead has changed hands,
        // opens it rather than shutting it.
        PressKey(Engine::KeyCode::G);
    });

    Click("RolesTab");
    WaitUntil([] { return FindWidget("Roles/EditRole") != nullptr; });
    // The row picked here has to be the one for role 0, since that is the role whose new name both
    // sides are then asked for.
    Click("Roles/List/Content/GuildRoleRow");
    Click("Roles/EditRole");
    WaitUntil([] { return FindWidget("GuildRoleSetting/SaveRole") != nullptr; });
    TypeInto("GuildRoleSetting/RoleNameInput", "Bosun");
    Click("GuildRoleSetting/SaveRole");
    WaitUntil([] { return GameInstance::JoinedGuild->GetRole(0).roleName == "Bosun"; }, 10);
    guest.Do([] { WaitUntil([] { return GameInstance::JoinedGuild->GetRole(0).roleName == "Bosun"; }, 10); });

    Click("MembersTab");
    Click("ChangeEmblem");
    WaitUntil([] { return FindWidget("GuildIcons/IconGrid/GuildIconCell") != nullptr; });
    Click("GuildIcons/IconGrid/GuildIconCell");
    Click("GuildIcons/UseEmblem");
    // The chosen emblem is kept in the guild's `options`. The test asks only that something is
    // there now, not which emblem it is.
    WaitUntil([] { return !GameInstance::JoinedGuild->options.empty(); }, 10);
    guest.Do([] { WaitUntil([] { return !GameInstance::JoinedGuild->options.empty(); }, 10); });
    PressKey(Engine::KeyCode::Escape);

    const std::string guestId = other.Id();
    Click("Guest");
    Click("LeaderTools/LeaderButtons/MakeLeader");
    Click("MessageDialog/Yes");
    WaitUntil([&] { return GameInstance::JoinedGuild->IsLeader(guestId); }, 10);
    // The lead moves and is not shared: the button that gives it away must vanish from the host's
    // panel and turn up in the guest's.
    WaitUntil([] { return FindWidget("LeaderTools/LeaderButtons/MakeLeader") == nullptr; }, 5);
    guest.Do([] {
        WaitUntil([] { return GameInstance::JoinedGuild->IsLeader(Me().Id()); }, 10);
        PressKey(Engine::KeyCode::G);
        WaitUntil([] { return FindWidget("LeaderTools/LeaderButtons/MakeLeader") != nullptr; }, 5);
    });
}

} // namespace
} // namespace Fenwyr
