/*
 * Drives the guild and friends views on a loaded screen against scripted services, checking both
 * what the views show and which requests they send. The fixture points static handler slots at
 * components it creates; a request is recorded when a view sends it, and its answer arrives only
 * when a test calls `AnswerAll`. Tests put a guild into `GameInstance::JoinedGuild`, in some cases
 * announce it with `NotifyGuildUpdated`, and let time pass before reading widgets. Because the
 * slots, the guild and the language are shared static state, what one test changes has to be put
 * back before the next. Two tests stand outside the fixture: one for the text form of the guild
 * options, one for the countdown of a guild skill.
 */
#include "core/text/language_manager.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/insignia.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/friends/ui_friends.hpp"
#include "ui/social/groups/ui_guild_skill.hpp"
#include "ui/social/guild/guild_options.hpp"
#include "ui/social/guild/ui_guild.hpp"
#include "ui/social/guild/ui_guild_create.hpp"
#include "ui/social/guild/ui_guild_icon.hpp"
#include "ui/social/guild/ui_guild_list.hpp"
#include "ui/social/guild/ui_guild_request.hpp"
#include "ui/social/guild/ui_guild_skill_drag_handler.hpp"
#include "ui/social/guild/ui_guild_updaters.hpp"
#include "ui/social/scripted_services.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

// The options travel as JSON text inside the guild, so reading has to cope with whatever text is
// there. Text that cannot be read as a whole gives default options, while a key that is merely
// absent gives zero for that field alone.
TEST(GuildOptionsText, ReadsWhatItWritesAndTakesNothingElseOnTrust) {
    const GuildOptions options{3, 5, 7};
    // The text is compared exactly, so the key names, their order and the absence of spaces are
    // all fixed here.
    EXPECT_EQ(options.Write(), R"({"iconDataId":3,"currentStone":5,"currentWood":7})");
    EXPECT_EQ(GuildOptions::Read(options.Write()), options);
    // In turn: no text, a cut-off object, an array, a string where a number belongs, a number far
    // beyond the range of an int, and a JSON null. Each has to come back as the defaults, without
    // an exception reaching the test.
    for (const char* broken : {"", "{", "[1,2,3]", R"({"iconDataId":"x"})", R"({"iconDataId":1e40})", "null"}) {
        EXPECT_EQ(GuildOptions::Read(broken), GuildOptions{}) << broken;
    }
    // Only the wood is given, so the result is 0, 0, 9 and not the all-default value that broken
    // text gives.
    EXPECT_EQ(GuildOptions::Read(R"({"currentWood":9})"), (GuildOptions{0, 0, 9}));
}

/// The town with the guild views on screen, against scripted guild and friend services.
class GuildPanels : public testing::Test {
protected:
    // The order matters: the services are registered before `ShowScreen` builds the views, so
    // anything a view asks for while it is being built already reaches the scripted handlers. The
    // panel is looked up last, once the screen exists.
    void SetUp() override {
        EnterTown();
        Engine::Node& services = Engine::Node::Create("Services");
        guilds = &services.AddComponent<ScriptedGuilds>();
        friends = &services.AddComponent<ScriptedFriends>();
        dialogs = &services.AddComponent<DialogLog>();
        GameInstance::ClientGuildHandlers = guilds.Get();
        GameInstance::ClientFriendHandlers = friends.Get();
        IGlobalDialogs::Instance = dialogs.Get();
        ClientGenericActions::onClientReceiveGameMessage.Add(
            dialogs.Get(), [this](UITextKeys message) { messages.push_back(message); });
        screen = &ShowScreen(R"({"template": "screens/social/guild"}, {"template": "screens/social/friends"})");
        // Inactive nodes are included because the panel has to be found while it is still hidden;
        // the tests open it themselves with `Show`.
        panel = screen->FindInChildren<UIGuild>(Engine::Inactive::Include);
    }

    // These slots are static and would otherwise carry over into the next test. Resetting the
    // guild matters as much as the handlers, since some tests begin with a player who is in no
    // guild.
    void TearDown() override {
        GameInstance::ClientGuildHandlers = nullptr;
        GameInstance::ClientFriendHandlers = nullptr;
        IGlobalDialogs::Instance = nullptr;
        GameInstance::JoinedGuild.reset();
    }

    /// The data id of the game's emblem at that place.
    static int IconId(int place) { return std::next(GameInstance::GuildIcons.begin(), place)->first; }

    /// Makes the player the leader of a guild with a member.
    void Found() {
        // Roles are numbered by their place in the list: Captain is role 0 and Deckhand role 1.
        // The leader carries the player's own id, which is what lets the player send changes. The
        // name holds an ampersand and markup so that tests can see whether a view shows it as
        // typed.
        GuildData guild(5, "Salt & <b>Tar</b>",
                        SocialCharacterData{.id = Me().Id(), .characterName = "Hero", .level = 12},
                        {{"Captain", true, true, true, 0}, {"Deckhand", false, false, false, 10}});
        // Pell joins with role 1 and comes after the leader, so the tests reach Pell as the member
        // row at index 1.
        guild.AddMember(SocialCharacterData{.id = "m2", .characterName = "Pell", .level = 9}, 1);
        guild.guildMessage = "Tide at noon.";
        // The emblem is the second one, so a view that fell back to the first would be noticed.
        // The stone and wood, 5 and 7, differ from zero and from each other, so a change that
        // loses or swaps them shows up.
        guild.options = GuildOptions{IconId(1), 5, 7}.Write();
        // The guild is copied into the static slot, so later changes have to go through
        // `JoinedGuild` itself. The player's guild id is set along with it, and a test that leaves
        // the guild takes back both.
        GameInstance::JoinedGuild = guild;
        Me().SetGuildId(5);
        // Gives views that follow the guild over time a chance to catch up before the test reads
        // them.
        PassTime(0.1f);
    }

    // Reads the shown text of a node on the fixture's screen. The name must belong to a descendant
    // that carries a `TextWrapper`.
    std::string TextOf(std::string_view node) const {
        return screen->FindDescendant(node)->FindComponent<TextWrapper>()->GetText();
    }

    Engine::Node* screen = nullptr;
    Engine::Ref<UIGuild> panel;
    Engine::Ref<ScriptedGuilds> guilds;
    Engine::Ref<ScriptedFriends> friends;
    Engine::Ref<DialogLog> dialogs;
    // Game messages in order of arrival, filled by the listener that `SetUp` adds. It grows
    // throughout a test, so whoever looks at the last entry clears the list before the action in
    // question.
    std::vector<UITextKeys> messages;
};

// Walks the panel through no guild, a guild, a change of language, leaving, and joining again, to
// show that nothing of a former state stays behind in the widgets.
TEST_F(GuildPanels, ThePanelShowsTheGuildAndForgetsItOnLeaving) {
    panel->Show();
    PassTime(0.1f);
    EXPECT_TRUE(screen->FindDescendant("NoGuild")->IsActive());

    Found();
    panel->Show();
    // Passes the address of the guild inside `JoinedGuild`, so listeners and views that read the
    // static slot look at the same object.
    ClientGuildActions::NotifyGuildUpdated(UpdateGuildMessage::UpdateType::Create, &*GameInstance::JoinedGuild);
    PassTime(0.1f);
    EXPECT_TRUE(screen->FindDescendant("InGuild")->IsActive());
    EXPECT_TRUE(ShowsText("Salt & <b>Tar</b>")) << "a name is shown as it was typed";
    // `Found` gives the guild no rank, and the view writes that as N/A instead of a number.
    EXPECT_EQ(TextOf("GuildRank"), "N/A");
    EXPECT_EQ(panel->MemberSelectionManager().Count(), 2);
    EXPECT_EQ(UI::TextOf(panel->inputFieldMessage), "Tide at noon.");
    // The emblem's data is a pointer, so it is checked before the next line follows it.
    ASSERT_NE(panel->uiGuildIcon->Data(), nullptr);
    EXPECT_EQ(panel->uiGuildIcon->Data()->DataId(), IconId(1));
    SavePicture("guild_panel_en");
    LanguageManager::ChangeLanguage("TR");
    // The panel already holds English texts, so it is told to rebuild them after the change of
    // language.
    panel->UpdateUIs();
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Loncadan ayrıl"));
    SavePicture("guild_panel_tr");
    // `TearDown` does not touch the language, and other tests find their buttons by English
    // captions.
    LanguageManager::ChangeLanguage("ENG");

    // Leaving and joining the same guild again shows its message again.
    GameInstance::JoinedGuild.reset();
    // Undoes both halves of what `Found` set, the guild and the id on the player.
    Me().SetGuildId(0);
    PassTime(0.1f);
    EXPECT_EQ(UI::TextOf(panel->inputFieldMessage), "");
    Found();
    PassTime(0.1f);
    panel->UpdateUIs();
    // The guild that comes back has the same id and the same message as before. A panel that
    // compared the message only with the last one it had shown would see no change and leave the
    // field empty.
    EXPECT_EQ(UI::TextOf(panel->inputFieldMessage), "Tide at noon.");
}

// Each small editor is bound to one widget and works without the guild panel: it fills the widget
// from the joined guild, and `UpdateData` sends what the widget holds.
TEST_F(GuildPanels, TheSmallEditorsStartFromTheGuildAndSendWhatIsChanged) {
    Found();
    GameInstance::JoinedGuild->guildMessage2 = "Nets at dusk.";
    GameInstance::JoinedGuild->autoAcceptRequests = true;
    // The nodes start inactive and are switched on only after the guild is complete, so the
    // editors begin with the second message and the auto-accept flag in place. A dot as the
    // field's target means the widget on the same node.
    Engine::Node& editors = *ShowScreen(R"({"name": "Editors", "active": false, "children": [
        {"name": "Motd", "components": {"InputField": {}, "UIGuildMessageUpdater": {"inputField": "."}}},
        {"name": "Motd2", "components": {"InputField": {}, "UIGuildMessage2Updater": {"inputField": "."}}},
        {"name": "Open", "components": {"Toggle": {}, "UIGuildAutoAcceptRequestUpdater": {"toggle": "."}}},
        {"name": "Banner", "components": {"UIGuildName": {"textGuildName": "Name"}},
         "children": [{"name": "Name", "components": {"Label": {}}}]}]})")
                                 .FindDescendant("Editors");
    editors.SetActive(true);
    PassTime(0.1f);
    const auto input = [&](std::string_view name) {
        return editors.FindDescendant(name)->FindComponent<Engine::InputField>();
    };
    auto* open = editors.FindDescendant("Open")->FindComponent<Engine::Toggle>();
    EXPECT_EQ(UI::TextOf(input("Motd")), "Tide at noon.");
    EXPECT_EQ(UI::TextOf(input("Motd2")), "Nets at dusk.");
    EXPECT_TRUE(open->IsOn());
    // The name is shown as typed, not read as markup.
    EXPECT_EQ(editors.FindDescendant("Name")->FindComponent<Engine::Label>()->GetText(), "Salt & <lt>b>Tar<lt>/b>");

    // Setting the input only changes the widget; `UpdateData` is the call that takes the value
    // from it. The service keeps a separate record for each kind of request, so all three can be
    // checked together afterwards.
    UI::SetInput(input("Motd"), "Low tide");
    editors.FindDescendant("Motd")->FindComponent<UIGuildMessageUpdater>()->UpdateData();
    UI::SetInput(input("Motd2"), "Mend the nets");
    editors.FindDescendant("Motd2")->FindComponent<UIGuildMessage2Updater>()->UpdateData();
    open->SetOn(false);
    editors.FindDescendant("Open")->FindComponent<UIGuildAutoAcceptRequestUpdater>()->UpdateData();
    EXPECT_EQ(guilds->askedChangeGuildMessage.message, "Low tide");
    EXPECT_EQ(guilds->askedChangeGuildMessage2.message, "Mend the nets");
    EXPECT_FALSE(guilds->askedChangeGuildAutoAcceptRequests.autoAcceptRequests);

    GameInstance::JoinedGuild.reset();
    PassTime(0.1f);
    // The component sits on the parent node, yet it is the child holding the text that goes
    // inactive once there is no guild.
    EXPECT_FALSE(editors.FindDescendant("Name")->IsActive());
}

// A layout may give the panel the second message, the auto-accept switch and details views of the guild skills, the
// roles and the members.
TEST_F(GuildPanels, ThePanelSendsTheSecondMessageAndTheEmblemAndDetailsASkillARoleAndAMemberUntilClosed) {
    Found();
    GameInstance::JoinedGuild->guildMessage2 = "Nets at dusk.";
    GameInstance::JoinedGuild->autoAcceptRequests = true;
    // This second screen only supplies widgets, which are handed to the panel by hand below. The
    // three details views start inactive, so finding them visible later proves that the panel
    // opened them.
    Engine::Node& extras = ShowScreen(R"({"name": "Extras", "components": {"RectTransform": {"anchor": "TopLeft",
                                                                                         "size": [60, 40]}},
                                          "children": [{"name": "Motd2", "components": {"InputField": {}}},
                                                       {"name": "Open", "components": {"Toggle": {}}},
                                                       {"template": "screens/groups/guild_skill", "active": false},
                                                       {"name": "RoleDetails", "template": "screens/social/guild_role_row",
                                                        "active": false},
                                                       {"name": "MemberDetails",
                                                        "template": "screens/social/guild_member_row",
                                                        "active": false}]})");
    auto* motd2 = extras.FindDescendant("Motd2")->FindComponent<Engine::InputField>();
    auto* open = extras.FindDescendant("Open")->FindComponent<Engine::Toggle>();
    auto* details = extras.FindDescendant("GuildSkill")->FindComponent<UIGuildSkill>();
    // The fields are assigned before `Show`, because the checks that follow expect opening the
    // panel to fill the message and the switch.
    panel->inputFieldMessage2 = motd2;
    panel->toggleAutoAcceptRequests = open;
    panel->uiSkillDialog = details;
    auto* roleDetails = extras.FindDescendant("RoleDetails")->FindComponent<UIGuildRole>();
    auto* memberDetails = extras.FindDescendant("MemberDetails")->FindComponent<UIGuildCharacter>();
    panel->uiRoleDialog = roleDetails;
    panel->uiMemberDialog = memberDetails;
    panel->Show();
    PassTime(0.1f);
    EXPECT_EQ(UI::TextOf(motd2), "Nets at dusk.");
    EXPECT_TRUE(open->IsOn());

    UI::SetInput(motd2, "Mend the nets");
    panel->OnClickSetGuildMessage2();
    EXPECT_EQ(guilds->askedChangeGuildMessage2.message, "Mend the nets");
    panel->OnClickSetGuildIcon();
    // The emblem is sent inside the complete options text, so the request has to repeat the 5
    // stone and 7 wood along with it.
    EXPECT_EQ(GuildOptions::Read(guilds->askedChangeGuildOptions.options), (GuildOptions{IconId(1), 5, 7}));

    UIGuildSkillSelectionManager& skills = panel->SkillSelectionManager();
    Click("SkillsTab");
    ASSERT_GE(skills.Count(), 1);
    // Selection and details view are tied both ways: selecting a row opens the view with that
    // row's data, and hiding the view clears the selection. Without the second half, a closed view
    // would leave a row marked. Roles and members are checked for the same pair of effects.
    skills.Select(skills.Get(0));
    EXPECT_TRUE(details->IsVisible());
    EXPECT_EQ(details->Data().guildSkill, skills.Get(0)->Data().guildSkill);
    details->Hide();
    EXPECT_EQ(skills.SelectedUI(), nullptr);

    UIGuildRoleSelectionManager& roles = panel->RoleSelectionManager();
    Click("RolesTab");
    ASSERT_GE(roles.Count(), 2);
    // Row 1 is taken because its name, Deckhand, tells it apart from the leader's role at row 0.
    roles.Select(roles.Get(1));
    EXPECT_TRUE(roleDetails->IsVisible());
    EXPECT_EQ(roleDetails->Data().roleName, "Deckhand");
    roleDetails->Hide();
    EXPECT_EQ(roles.SelectedUI(), nullptr);

    auto& members = panel->MemberSelectionManager();
    Click("MembersTab");
    members.Select(members.Get(1));
    EXPECT_TRUE(memberDetails->IsVisible());
    EXPECT_EQ(memberDetails->Data().characterName, "Pell");
    memberDetails->Hide();
    EXPECT_EQ(members.SelectedUI(), nullptr);

    // A member who does not lead sends nothing from the same buttons.
    GameInstance::JoinedGuild->SetLeader("m2");
    // Every request is counted here, whatever its kind, so the check fails if either button sends
    // anything at all.
    const int sent = static_cast<int>(guilds->sent.size());
    panel->OnClickSetGuildMessage2();
    panel->OnClickSetGuildIcon();
    EXPECT_EQ(static_cast<int>(guilds->sent.size()), sent);
}

// The switch works in both directions, which is the delicate part: a click must send a request,
// while setting the switch from guild data must not be mistaken for a click and sent back to the
// service.
TEST_F(GuildPanels, TheLeaderSwitchesEntryWithoutAskingAndTheSwitchFollowsTheGuild) {
    // Opening the panel on a guild that lets everyone in asks nothing, least of all for a member who does not lead.
    Found();
    GameInstance::JoinedGuild->autoAcceptRequests = true;
    GameInstance::JoinedGuild->SetLeader("m2");
    panel->Show();
    PassTime(0.1f);
    EXPECT_EQ(guilds->Count("ChangeGuildAutoAcceptRequests"), 0);
    // Starts over with a fresh guild: `Found` makes the player the leader again and leaves the
    // auto-accept flag untouched, which the switch has to show as off.
    panel->Hide();
    GameInstance::JoinedGuild.reset();
    Found();
    panel->Show();
    ClientGuildActions::NotifyGuildUpdated(UpdateGuildMessage::UpdateType::Create, &*GameInstance::JoinedGuild);
    PassTime(0.1f);
    const auto& autoAccept = *screen->FindDescendant("AutoAccept")->FindComponent<Engine::Toggle>();
    EXPECT_FALSE(autoAccept.IsOn());

    // No confirmation is given after this click, so the request must already have gone out by the
    // next line. It is only recorded there, and the guild itself changes in the loop below.
    Click("AutoAccept");
    ASSERT_EQ(guilds->Count("ChangeGuildAutoAcceptRequests"), 1);
    EXPECT_TRUE(guilds->askedChangeGuildAutoAcceptRequests.autoAcceptRequests);

    // The switch follows each change that the guild's updates bring, and following asks nothing.
    for (const bool isOn : {true, false, true}) {
        // The first value matches where the click left the switch, so nothing needs to move; the
        // next two make it change once in each direction.
        GameInstance::JoinedGuild->autoAcceptRequests = isOn;
        ClientGuildActions::NotifyGuildUpdated(UpdateGuildMessage::UpdateType::SetAutoAcceptRequests,
                                               &*GameInstance::JoinedGuild);
        PassTime(0.1f);
        EXPECT_EQ(autoAccept.IsOn(), isOn);
    }
    panel->Hide();
    panel->Show();
    PassTime(0.1f);
    EXPECT_TRUE(autoAccept.IsOn());
    // The count is still the one from the click, after three updates and a reopening of the panel.
    EXPECT_EQ(guilds->Count("ChangeGuildAutoAcceptRequests"), 1);
}

// With 100 gold, the amounts 0 and 101 and the word "many" all end in the same not-enough-gold
// message, while exactly 100 goes through, so the upper bound is inclusive.
TEST_F(GuildPanels, DonationsBeyondWhatThePlayerHasAreRefusedHere) {
    Found();
    panel->Show();
    Me().SetGold(100);
    for (const auto& [typed, refused] : {std::pair("0", true), {"101", true}, {"many", true}, {"100", false}}) {
        // Without this, the refusal of "many" would still be the last message when "100" is tried,
        // and the accepted donation would look refused.
        messages.clear();
        UI::SetInput(panel->increaseExpField, typed);
        panel->OnClickIncreaseGold();
        EXPECT_EQ(!messages.empty() && messages.back() == UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD, refused) << typed;
        if (!refused) {
            // An accepted amount puts the field back to 0, a value that is itself refused, so a
            // second click does not donate the same sum again.
            EXPECT_EQ(UI::TextOf(panel->increaseExpField), "0");
        }
    }
}

// The leader's role cannot be handed out here. Its place in the dropdown is taken by "None", which
// keeps the place of each other option equal to its role number: Deckhand is option 1 and role 1.
TEST_F(GuildPanels, ARoleIsGivenOnlyFromTheOffersAndTheLeaderRoleIsNone) {
    Found();
    panel->Show();
    ClientGuildActions::NotifyGuildUpdated(UpdateGuildMessage::UpdateType::Create, &*GameInstance::JoinedGuild);
    Engine::Node& node = Engine::Node::Create("Editor");
    Engine::Ref<Engine::Dropdown> roles = &node.AddComponent<Engine::Dropdown>();
    auto& setting = node.AddComponent<UIGuildMemberRoleSetting>();
    // The dropdown has to be assigned before `Show`, which fills it from the guild's roles.
    setting.dropdownRoles = roles;
    setting.Show(GameInstance::JoinedGuild->GetRoles(), SocialCharacterData{.id = "m2", .characterName = "Pell"}, 1);
    ASSERT_EQ(roles->Options().size(), 2u);
    EXPECT_EQ(roles->Options()[0].text, "None");
    EXPECT_EQ(roles->Options()[1].text, "Deckhand");

    // Choosing "None" ends in an error dialog with no request sent, and the editor stays usable:
    // the same instance sends the valid choice right after.
    roles->SetValueSilently(0);
    setting.OnClickSetting();
    EXPECT_EQ(guilds->Count("ChangeMemberGuildRole"), 0);
    EXPECT_EQ(dialogs->Last(), "Error: Invalid role");
    roles->SetValueSilently(1);
    setting.OnClickSetting();
    EXPECT_EQ(guilds->askedChangeMemberGuildRole.memberId, "m2");
    EXPECT_EQ(guilds->askedChangeMemberGuildRole.guildRole, 1);
}

// However a layout types the role editor's fields, the name takes any text and the share only digits.
TEST_F(GuildPanels, TheRoleEditorTakesAnyNameAndOnlyDigitsForTheShare) {
    Found();
    // The layout types the fields against their use: the name accepts only integers and the share
    // has no restriction. The test can therefore pass only if the code sets both types itself.
    Engine::Node& editor = *ShowScreen(R"({"name": "RoleEditor", "active": false, "components": {
        "RectTransform": {"anchor": "TopLeft", "size": [200, 60]}, "ColumnLayout": {},
        "UIGuildRoleSetting": {"inputFieldRoleName": "RoleName", "inputFieldShareExpPercentage": "Share"}},
        "children": [{"name": "RoleName", "components": {"InputField": {"contentType": "IntegerNumber"}}},
                     {"name": "Share", "components": {"InputField": {}}}]})")
                                .FindDescendant("RoleEditor");
    auto& setting = *editor.FindComponent<UIGuildRoleSetting>();
    panel->uiGuildRoleSetting = &setting;
    panel->Show();
    PassTime(0.1f);
    Click("RolesTab");
    UIGuildRoleSelectionManager& roles = panel->RoleSelectionManager();
    ASSERT_GE(roles.Count(), 2);
    // A role has to be selected before `OnClickSetRole`, which opens the editor for the selected
    // one. Row 1 is the Deckhand, hence role 1 in the request.
    roles.Select(roles.Get(1));
    panel->OnClickSetRole();
    ASSERT_TRUE(setting.IsVisible());
    // Focusing a field selects its text, so typing replaces it.
    for (const auto& [field, typed] : {std::pair("RoleName", "Bosun"), {"Share", "1x5"}}) {
        // `Type` names no field, so its characters go to whichever one has the focus.
        editor.FindDescendant(field)->FindComponent<Engine::InputField>()->Focus();
        Type(typed);
    }
    setting.OnClickSetting();
    ASSERT_EQ(guilds->Count("ChangeGuildRole"), 1);
    EXPECT_EQ(guilds->askedChangeGuildRole.guildRole, 1);
    EXPECT_EQ(guilds->askedChangeGuildRole.guildRoleData.roleName, "Bosun");
    // Of the typed "1x5" the field drops the letter and keeps 1 and 5, which is sent as 15.
    EXPECT_EQ(guilds->askedChangeGuildRole.guildRoleData.shareExpPercentage, 15);
}

// A guild update refreshes all three lists, so the choice has to be found again by what the row
// stands for: the member's id, the role's place and the skill.
TEST_F(GuildPanels, GuildUpdatesKeepTheChosenMemberRoleAndSkill) {
    Found();
    panel->Show();
    PassTime(0.1f);
    auto& members = panel->MemberSelectionManager();
    UIGuildRoleSelectionManager& roles = panel->RoleSelectionManager();
    UIGuildSkillSelectionManager& skills = panel->SkillSelectionManager();
    ASSERT_GE(skills.Count(), 2);
    // The second row is chosen in each list, so a selection that falls back to the first row does
    // not go unnoticed.
    members.Select(members.Get(1));
    roles.Select(roles.Get(1));
    skills.Select(skills.Get(1));
    // The skill itself is remembered, not its row, because an update may give the row other data.
    const GuildSkill* skill = skills.Get(1)->Data().guildSkill;
    // Two updates in a row, so a choice that was restored after the first also has to survive the
    // next.
    for (int update = 0; update < 2; ++update) {
        ClientGuildActions::NotifyGuildUpdated(UpdateGuildMessage::UpdateType::SetGuildRole,
                                               &*GameInstance::JoinedGuild);
    }
    ASSERT_NE(members.SelectedUI(), nullptr);
    EXPECT_EQ(members.SelectedUI()->Data().id, "m2");
    EXPECT_EQ(roles.IndexOf(roles.SelectedUI()), 1);
    ASSERT_NE(skills.SelectedUI(), nullptr);
    EXPECT_EQ(skills.SelectedUI()->Data().guildSkill, skill);
}

// Changing the emblem rewrites the whole options text, so the updater has to read the guild's
// present options first and replace just the icon: 1, 5, 7 in places and stores becomes 2, 5, 7.
TEST_F(GuildPanels, AnotherEmblemKeepsTheStoresOfTheGuild) {
    Found();
    Engine::Node& node = Engine::Node::Create("Emblem");
    auto& updater = node.AddComponent<UIGuildIconUpdater>();
    updater.UpdateData(GameInstance::GuildIcons.ValueOr(IconId(2)));
    guilds->AnswerAll();
    EXPECT_EQ(GuildOptions::Read(guilds->askedChangeGuildOptions.options), (GuildOptions{IconId(2), 5, 7}));

    // With no options text there is nothing to keep: it reads as the defaults, and the new emblem
    // goes out with zero stone and zero wood.
    GameInstance::JoinedGuild->options.clear();
    updater.UpdateData(GameInstance::GuildIcons.ValueOr(IconId(0)));
    EXPECT_EQ(GuildOptions::Read(guilds->askedChangeGuildOptions.options), (GuildOptions{IconId(0), 0, 0}));
}

// `Found` is not called, so there is no guild whose emblem could be preselected. The picker then
// selects the first emblem without a click, and the button for using it sends nothing.
TEST_F(GuildPanels, OutsideAGuildThePickerOffersEveryEmblemFromTheFirstAndSendsNone) {
    panel->Show();
    UIGuildIconEditing& picker = *screen->FindInChildren<UIGuildIconEditing>(Engine::Inactive::Include);
    picker.Show();
    PassTime(0.1f);
    UIGuildIconSelectionManager& icons = picker.CacheSelectionManager();
    EXPECT_EQ(icons.Count(), static_cast<int>(GameInstance::GuildIcons.size()));
    ASSERT_NE(icons.SelectedUI(), nullptr);
    EXPECT_EQ(icons.SelectedUI()->Data()->DataId(), IconId(0));
    // The preview beside the list has to agree with the selected row, not just the row with the
    // first emblem.
    ASSERT_NE(picker.selectedIcons[0]->Data(), nullptr);
    EXPECT_EQ(picker.selectedIcons[0]->Data()->DataId(), IconId(0));
    Click("GuildIcons/UseEmblem");
    EXPECT_EQ(guilds->Count("ChangeGuildOptions"), 0);
}

// Below the level that founding asks for, both the panel's button and the dialog's say which level it is.
TEST_F(GuildPanels, FoundingAsksOnceAndOnlyAtTheRequiredLevel) {
    // Collects the arguments of each needs-level message, the required level first and the
    // player's own level second.
    std::vector<std::vector<std::string>> told;
    ClientGenericActions::onClientReceiveFormattedGameMessage.Add(
        [&](UIFormatKeys format, const std::vector<std::string>& args) {
            if (format == UIFormatKeys::UI_FORMAT_NEEDS_LEVEL) {
                told.push_back(args);
            }
        });
    UIGuildCreate& create = *screen->FindInChildren<UIGuildCreate>(Engine::Inactive::Include);
    panel->Show();
    const int level = Me().Level();
    // The requirement is set relative to the player's level, so the test does not depend on which
    // level the town gives. One above it refuses; an equal level, set further down, is enough.
    GameInstance::Singleton()->socialSystemSetting->createGuildRequiredLevel = level + 1;
    Click("Found a guild");
    EXPECT_FALSE(create.IsVisible());
    GameInstance::Singleton()->socialSystemSetting->createGuildRequiredLevel = level;
    Click("Found a guild");
    ASSERT_TRUE(create.IsVisible());
    TypeInto("NewGuildName", "Barnacles");
    // Raised again while the dialog is open, so the dialog has to check for itself and cannot lean
    // on the check made by the panel's button.
    GameInstance::Singleton()->socialSystemSetting->createGuildRequiredLevel = level + 1;
    create.OnClickCreate();
    EXPECT_EQ(guilds->Count("CreateGuild"), 0);
    const std::vector<std::string> levels{std::to_string(level + 1), std::to_string(level)};
    // Two equal entries: one from the panel's button, one from the dialog's.
    EXPECT_EQ(told, (std::vector{levels, levels}));

    GameInstance::Singleton()->socialSystemSetting->createGuildRequiredLevel = level;
    create.OnClickCreate();
    // The first request is still unanswered at this point, so the second click must not send
    // another.
    create.OnClickCreate();
    EXPECT_EQ(guilds->Count("CreateGuild"), 1);
    EXPECT_EQ(guilds->askedCreateGuild.guildName, "Barnacles");
    // Set before `AnswerAll`, because that is when the waiting request receives its result.
    guilds->code = AckResponseCode::Error;
    guilds->AnswerAll();
    EXPECT_TRUE(create.IsVisible()) << "a refusal keeps the name to try again";
    EXPECT_EQ(UI::TextOf(create.inputFieldGuildName), "Barnacles");
}

TEST_F(GuildPanels, TheGuildSearchStartsEmptyAndShowsWhatItFinds) {
    // The scripted result is produced when the request is answered, so replacing this function
    // later in the test changes what a refresh finds.
    guilds->answerFindGuilds = [] {
        ResponseFindGuildsMessage found;
        found.guilds.push_back(
            {.Id = 9, .GuildName = "Mudlarks", .Level = 3, .Rank = 0, .CurrentMembers = 4, .MaxMembers = 20});
        return found;
    };
    panel->Show();
    PassTime(0.1f);
    // Opening the search sends a request by itself. Nothing has been typed, so the name is empty
    // while the limit and the requested fields are already filled in.
    Click("Find a guild");
    UIGuildList& search = *panel->GetNode().FindInChildren<UIGuildList>();
    guilds->AnswerAll();
    EXPECT_EQ(guilds->askedFindGuilds.guildName, "");
    EXPECT_EQ(guilds->askedFindGuilds.limit, 50);
    EXPECT_EQ(guilds->askedFindGuilds.fieldOptions, GuildListFieldOptions::All);
    ASSERT_EQ(search.CacheSelectionManager().Count(), 1);
    // The current and maximum members, 4 and 20, share one text.
    EXPECT_TRUE(ShowsText("4/20"));
    SavePicture("guild_search_en");

    Click("Mudlarks");
    Click("Ask to join");
    // Joining is confirmed in a dialog first, and the request is read only after the yes.
    dialogs->SayYes();
    guilds->AnswerAll();
    EXPECT_EQ(guilds->askedSendGuildRequest.guildId, 9);
    // Closing the details lets go of the guild.
    ASSERT_NE(search.CacheSelectionManager().SelectedUI(), nullptr);
    search.uiDialog->Hide();
    EXPECT_EQ(search.CacheSelectionManager().SelectedUI(), nullptr);

    // An empty result replaces the former one, and the list shows its empty notice in place of
    // Mudlarks.
    guilds->answerFindGuilds = [] { return ResponseFindGuildsMessage{}; };
    search.OnClickRefresh();
    guilds->AnswerAll();
    EXPECT_TRUE(search.listEmptyObject->IsActive());
}

// A guild with a longer name and message takes more lines in the details; "Ask to join" stays where it stood for the
// guild chosen before, and a click there asks the guild chosen now.
TEST_F(GuildPanels, AskToJoinStaysWhereItStoodForTheGuildChosenBefore) {
    guilds->answerFindGuilds = [] {
        ResponseFindGuildsMessage found;
        found.guilds.push_back({.Id = 9, .GuildName = "Mudlarks", .Level = 3, .CurrentMembers = 4, .MaxMembers = 20});
        // Differs from the first guild in everything that can add height to the details: a name
        // long enough to wrap and a message, which the first one lacks.
        found.guilds.push_back({.Id = 11,
                                .GuildName = "The Brotherhood of the Long Low Tide",
                                .Level = 12,
                                .GuildMessage = "We sail at dawn on every fair day and share what the nets bring in, "
                                                "so come with a strong back and a sharp knife.",
                                .AutoAcceptRequests = true,
                                .CurrentMembers = 18,
                                .MaxMembers = 20});
        return found;
    };
    panel->Show();
    PassTime(0.1f);
    Click("Find a guild");
    guilds->AnswerAll();
    Click("Mudlarks");
    // The button's place is remembered while the short guild is shown, then compared exactly once
    // the long one has replaced it.
    const Engine::Rect before = ScreenRectOf("GuildDetails/AskToJoin");
    Click("The Brotherhood of the Long Low Tide");
    EXPECT_EQ(ScreenRectOf("GuildDetails/AskToJoin"), before);
    // Clicks the remembered place instead of looking the button up, as a person would whose
    // pointer has not moved. The id must then be 11, the guild chosen now, not 9.
    ClickOnArrival(before.Center());
    dialogs->SayYes();
    guilds->AnswerAll();
    EXPECT_EQ(guilds->askedSendGuildRequest.guildId, 11);
}

// The service returns the same three friends on each fetch, so the narrowing down happens in the
// list itself.
TEST_F(GuildPanels, FriendsAreNarrowedDownByNameOrIdAndActionsFetchAgain) {
    friends->answerGetFriends = [] {
        ResponseGetFriendsMessage answer;
        // "ab" has to find two of these whatever the letter case: one by the name Abc, the other
        // only by its id, since Pell has no such letters. Oshka matches in neither.
        answer.friends = {{.id = "c1", .characterName = "Abc"},
                          {.id = "xxABxx", .characterName = "Pell"},
                          {.id = "c3", .characterName = "Oshka"}};
        return answer;
    };
    UIFriend& list = *screen->FindInChildren<UIFriend>(Engine::Inactive::Include);
    screen->FindDescendant("Friends")->FindComponent<UIBase>()->Show();
    friends->AnswerAll();
    EXPECT_EQ(list.MemberSelectionManager().Count(), 3);
    // A text of blanks counts as no filter and keeps all three; "zz" matches nobody, which is what
    // the check of the empty notice after the loop relies on.
    for (const auto& [typed, kept] : {std::pair("ab", 2), {"   ", 3}, {"zz", 0}}) {
        UI::SetInput(list.inputCharacterName, typed);
        list.Refresh();
        friends->AnswerAll();
        EXPECT_EQ(list.MemberSelectionManager().Count(), kept) << typed;
    }
    EXPECT_TRUE(list.memberListEmptyObject->IsActive());
    UI::SetInput(list.inputCharacterName, "");
    list.Refresh();
    friends->AnswerAll();
    SavePicture("friends_en");
    LanguageManager::ChangeLanguage("TR");
    UIBase& window = *screen->FindDescendant("Friends")->FindComponent<UIBase>();
    // Closing and opening the window is how it takes up the new language here, and opening fetches
    // the friends once more.
    window.Hide();
    window.Show();
    friends->AnswerAll();
    EXPECT_TRUE(ShowsText("Arkadaşlıktan çıkar"));
    SavePicture("friends_tr");
    LanguageManager::ChangeLanguage("ENG");

    // Earlier steps have already fetched several times, so only the difference counts. Raising the
    // event stands in for a removal and must lead to exactly one new fetch.
    const int fetches = friends->Count("GetFriends");
    list.onFriendRemoved.Raise();
    EXPECT_EQ(friends->Count("GetFriends"), fetches + 1);
}

// The search lists whom the typed name finds and asks before a friend request goes out; a request received is
// accepted from its own tab, which then fetches the requests and the badge again.
TEST_F(GuildPanels, FoundCharactersAreAskedToBeFriendsAndRequestsAreAccepted) {
    friends->answerFindCharacters = [] {
        ResponseSocialCharacterListMessage answer;
        // The name contains markup, so the dialog's question below shows whether it is escaped
        // before it becomes part of a formatted text.
        answer.characters = {{.id = "c7", .characterName = "Nim <i>", .level = 3}};
        return answer;
    };
    friends->answerGetFriendRequests = [] {
        ResponseGetFriendRequestsMessage answer;
        answer.friendRequests = {{.id = "r1", .characterName = "Osk", .level = 7}};
        return answer;
    };
    screen->FindDescendant("Friends")->FindComponent<UIBase>()->Show();
    friends->AnswerAll();
    Click("SearchTab");
    // Opening the tab searches once on its own, with an empty name.
    EXPECT_EQ(friends->Count("FindCharacters"), 1);
    EXPECT_EQ(friends->askedFindCharacters.characterName, "");
    friends->AnswerAll();
    // Inactive nodes are not included in this lookup, so the tab has to be open before it; the
    // requests tab below follows the same order.
    UIFindCharacters& search = *screen->FindInChildren<UIFindCharacters>();
    UI::SetInput(search.inputCharacterName, "Nim");
    Click("SearchFind");
    EXPECT_EQ(friends->askedFindCharacters.characterName, "Nim");
    EXPECT_EQ(friends->askedFindCharacters.limit, 50);
    friends->AnswerAll();
    ASSERT_EQ(search.MemberSelectionManager().Count(), 1);

    Click("Nim <i>");
    Click("Ask to be friends");
    // Nothing may be sent while the question is still open; the request goes out with the yes.
    EXPECT_EQ(friends->Count("SendFriendRequest"), 0);
    EXPECT_EQ(dialogs->Last(), "Friend Request: Do you want to request Nim <lt>i> to be friend?");
    dialogs->SayYes();
    EXPECT_EQ(friends->askedSendFriendRequest.requesteeId, "c7");
    friends->AnswerAll();

    Click("RequestsTab");
    friends->AnswerAll();
    UIFriendRequest& requests = *screen->FindInChildren<UIFriendRequest>();
    ASSERT_EQ(requests.MemberSelectionManager().Count(), 1);
    // Both counts are taken just before accepting, since opening the window and the tab has
    // already asked for them.
    const int lists = friends->Count("GetFriendRequests");
    const int badges = friends->Count("FriendRequestNotification");
    Click("Osk");
    Click("Accept");
    EXPECT_EQ(friends->askedAcceptFriendRequest.requesterId, "r1");
    friends->AnswerAll();
    EXPECT_EQ(friends->Count("GetFriendRequests"), lists + 1);
    // The list is fetched exactly once more, whereas the badge only has to be asked again at least
    // once.
    EXPECT_GT(friends->Count("FriendRequestNotification"), badges);
}

// A request let in or turned away fetches the list and the badges again; one that the server refuses keeps both, and
// says so.
TEST_F(GuildPanels, AJoinRequestIsLetInOrTurnedAwayFromTheListAndTheListFollows) {
    Found();
    std::vector<SocialCharacterData> waiting = {{.id = "r1", .characterName = "Nim", .level = 4},
                                                {.id = "r2", .characterName = "Osk", .level = 7}};
    // The vector is captured by reference, so erasing from it below changes what the next fetch
    // returns, much as a server's list would change.
    guilds->answerGetGuildRequests = [&] {
        ResponseGetGuildRequestsMessage answer;
        answer.guildRequests = waiting;
        return answer;
    };
    panel->Show();
    PassTime(0.1f);
    Click("Requests");
    guilds->AnswerAll();
    UIGuildRequest& requests = *screen->FindInChildren<UIGuildRequest>();
    EXPECT_EQ(guilds->askedGetGuildRequests.limit, 50);
    ASSERT_EQ(requests.MemberSelectionManager().Count(), 2);

    // Clicking a selected row deselects it, and a refused answer leaves the row selected.
    const auto answer = [&](const char* who, const char* button) {
        // The counts are compared with those from before the click, so the returned pair tells how
        // often this one action fetched the list and the badge again.
        const int lists = guilds->Count("GetGuildRequests");
        const int badges = guilds->Count("GuildRequestNotification");
        // A null name leaves the selection alone, for a row that is already selected.
        if (who) {
            Click(who);
        }
        Click(button);
        guilds->AnswerAll();
        return std::pair(guilds->Count("GetGuildRequests") - lists, guilds->Count("GuildRequestNotification") - badges);
    };
    // Removed before the click, because the fetch that follows the acceptance is answered within
    // the same `AnswerAll` call and has to find the shorter list.
    waiting.erase(waiting.begin());
    EXPECT_EQ(answer("Nim", "Let in"), std::pair(1, 1));
    EXPECT_EQ(guilds->askedAcceptGuildRequest.requesterId, "r1");
    ASSERT_EQ(requests.MemberSelectionManager().Count(), 1);
    EXPECT_FALSE(ShowsText("Nim"));

    // The service now refuses: nothing is fetched again, Osk stays in the list, and a dialog tells
    // the player why.
    guilds->code = AckResponseCode::Unimplemented;
    EXPECT_EQ(answer("Osk", "Turn away"), std::pair(0, 0));
    EXPECT_EQ(guilds->askedDeclineGuildRequest.requesterId, "r2");
    EXPECT_EQ(dialogs->Last(), "Error: Service is not available");
    EXPECT_EQ(requests.MemberSelectionManager().Count(), 1);

    guilds->code = AckResponseCode::Success;
    waiting.clear();
    // Osk is still selected from the refused attempt, so clicking the row again would deselect it
    // and leave the button without a request to act on.
    EXPECT_EQ(answer(nullptr, "Turn away"), std::pair(1, 1));
    // One for the refused attempt and one for this.
    EXPECT_EQ(guilds->Count("DeclineGuildRequest"), 2);
    EXPECT_EQ(requests.MemberSelectionManager().Count(), 0);
    EXPECT_TRUE(requests.memberListEmptyObject->IsActive());
}

// Covers four states of a badge: a count, no count, an answer that arrives after the badge is
// gone, and a missing service.
TEST_F(GuildPanels, TheRequestBadgesShowWhatTheirServicesCountAndNothingWithoutThem) {
    friends->answerFriendRequestNotification = [] {
        ResponseFriendRequestNotificationMessage answer;
        answer.notificationCount = 12;
        return answer;
    };
    auto& friendBadge = *screen->FindInChildren<UIFriendRequestNotification>(Engine::Inactive::Include);
    auto& guildBadge = *screen->FindInChildren<UIGuildRequestNotification>(Engine::Inactive::Include);
    friendBadge.Refresh();
    guildBadge.Refresh();
    friends->AnswerAll();
    guilds->AnswerAll();
    EXPECT_TRUE(screen->FindDescendant("RequestDot")->IsActiveSelf());
    // A count of 12 is shown in the short form, not as the number itself.
    EXPECT_EQ(TextOf("RequestCount"), "10+");
    // No answer is scripted for the guild's badge yet, so its dot stays off.
    EXPECT_FALSE(screen->FindDescendant("GuildRequestDot")->IsActiveSelf());

    // An answer that comes after its badge is gone changes nothing.
    guilds->answerGuildRequestNotification = [] {
        ResponseGuildRequestNotificationMessage answer;
        answer.notificationCount = 3;
        return answer;
    };
    // The dot is a node of its own and outlives the badge component, so it can still be read after
    // the badge has been destroyed.
    Engine::Node* guildDot = screen->FindDescendant("GuildRequestDot");
    guildBadge.Refresh();
    // The order is the point: the request is sent, the badge goes away, and only then does the
    // answer of 3 arrive. It must neither reach the destroyed component nor light the dot.
    Engine::DestroyNow(guildBadge);
    guilds->AnswerAll();
    EXPECT_FALSE(guildDot->IsActiveSelf());

    GameInstance::ClientFriendHandlers = nullptr;
    // The dot was lit by the count of 12, so finding it off shows that a refresh without a service
    // clears the badge instead of leaving the old state.
    friendBadge.Refresh();
    EXPECT_FALSE(screen->FindDescendant("RequestDot")->IsActiveSelf());
}

TEST_F(GuildPanels, AGuildSkillDraggedOffItsSlotIntoNothingLeavesTheSlot) {
    const GuildSkill& oars = *GameInstance::GuildSkills.begin()->second;
    // Tells what kind of hotkey is assigned to HK1; a slot without an entry counts as `None`,
    // which is how a removed assignment appears.
    const auto kindOf = [] {
        const auto& hotkeys = Me().Hotkeys().Items();
        const auto hotkey = std::ranges::find(hotkeys, std::string("HK1"), &CharacterHotkey::hotkeyId);
        return hotkey == hotkeys.end() ? HotkeyType::None : hotkey->type;
    };
    Engine::Node& node = Engine::Node::Create("Slot");
    auto& slot = node.AddComponent<UICharacterHotkey>();
    slot.Setup(nullptr, nullptr, CharacterHotkey{"HK1"}, 0);
    auto& handler = node.AddComponent<UIGuildSkillDragHandler>();
    EXPECT_FALSE(handler.CanDrag()) << "a handler that shows nothing carries nothing";
    // Being set up for the slot is what gives the handler something to carry, though the slot
    // received no skill in its own setup; the skill is assigned inside the loop.
    handler.SetupForHotkey(&slot);
    ASSERT_TRUE(handler.CanDrag());

    // One combination of the handler's two switches, with the kind of hotkey expected in the slot
    // afterwards.
    struct Case {
        bool enableUnassignHotkeyAction;
        bool requireDropArea;
        HotkeyType left;
    };
    // The skill leaves the slot only when unassigning is enabled and no drop area is required.
    // With unassigning disabled, or with a drop area required but none hit, it stays.
    for (const Case& test : {Case{false, false, HotkeyType::GuildSkill}, Case{true, true, HotkeyType::GuildSkill},
                             Case{true, false, HotkeyType::None}}) {
        // Assigned anew for each case, so that no case depends on what the one before it left in
        // the slot.
        Me().AssignGuildSkillHotkey("HK1", oars);
        PassTime(0.1f);
        ASSERT_EQ(kindOf(), HotkeyType::GuildSkill);
        handler.enableUnassignHotkeyAction = test.enableUnassignHotkeyAction;
        handler.requireDropArea = test.requireDropArea;
        // The drag ends with an empty event, so there is nothing under the pointer to take the
        // skill.
        handler.OnEndDrag({});
        PassTime(0.1f);
        EXPECT_EQ(kindOf(), test.left) << test.enableUnassignHotkeyAction << test.requireDropArea;
    }
}

// Runs outside the fixture and so enters the town itself. Checks that a view that is given one
// skill after another takes its countdown from the skill it shows now.
TEST(GuildSkillView, ACountDownBelongsToTheSkillShown) {
    EnterTown();
    // Finds a guild skill by its title, passing over empty entries, and gives null if there is
    // none. The cast gives both returns the same pointer type, which the lambda needs to deduce
    // its result.
    const auto skillTitled = [](std::string_view title) {
        for (const auto& [id, skill] : GameInstance::GuildSkills) {
            if (skill && skill->Title() == title) {
                return skill;
            }
        }
        return static_cast<GuildSkill*>(nullptr);
    };
    GuildSkill* oars = skillTitled("All Oars");
    GuildSkill* hammocks = skillTitled("More Hammocks");
    ASSERT_TRUE(oars && hammocks);
    // Only the first skill is cooling down, with 50 seconds left, so any countdown seen on the
    // other one must have been left over.
    Me().SkillUsages().Add({SkillUsageType::GuildSkill, oars->DataId(), 50.0f});
    ShowScreen(R"({"template": "screens/groups/guild_skill"})");
    auto& view = WidgetAs<UIGuildSkill>("GuildSkill");

    view.SetData({oars, 1});
    PassTime(0.1f);
    // A little time has passed, so the remainder is just under 50. The lower bound of 49 allows
    // for that, while the label still reads 50.
    EXPECT_GT(view.CoolDownRemainsDuration(), 49.0f);
    EXPECT_TRUE(ShowsText("50"));

    // A pooled row given another skill does not go on with the former one's countdown.
    view.SetData({hammocks, 1});
    PassTime(0.1f);
    EXPECT_EQ(view.CoolDownRemainsDuration(), 0.0f);

    // Back to the first skill, whose countdown has gone on in the player's usages: it is neither
    // lost nor ended by showing another skill in between.
    view.SetData({oars, 1});
    PassTime(0.1f);
    EXPECT_GT(view.CoolDownRemainsDuration(), 49.0f);
}

} // namespace
} // namespace Fenwyr
