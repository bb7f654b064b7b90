#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/asking.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "records/social/guild_data.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/hud/ui_entity_plates.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

bool InGuild() {
    return GameInstance::JoinedGuild.has_value();
}

std::string GuestGuildState() {
    if (!GameInstance::JoinedGuild) {
        return "none";
    }
    const GuildData& guild = *GameInstance::JoinedGuild;
    return guild.guildName + "/" + std::to_string(guild.gold) + "/" + std::to_string(guild.GetMemberRole(Me().Id()));
}

void OpenGuildPanel() {
    if (!FindWidget("Guild/Close")) {
        PressKey(Engine::KeyCode::G);
    }
    WaitUntil([] { return FindWidget("Guild/Close") != nullptr; });
}

// A deckhand founds a guild from the panel and takes a guest in, who is given a role. The leader lets later askers in
// at once, picks an emblem, gives gold, raises All Oars and uses it; the guest's panel follows. When the leader
// leaves, the guild is gone.
TEST(GuildPlay, AGuildIsFoundedRunAndDissolvedFromItsPanel) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& member = AdmitDeckhand(guest);
    host.SetGold(20000);
    PassTime(1);

    OpenGuildPanel();
    Click("NoGuild/Create");
    TypeInto("NewGuildName", "Wardens");
    Click("GuildCreate/Found");
    WaitUntil(InGuild);
    WaitUntil([] { return ShowsText("Wardens"); });

    ASSERT_EQ(Outcome(Ask(Ids::SendGuildInvitation, {member.Id()})), "done");
    guest.Do([] {
        WaitUntil([] { return FindWidget("GuildInvitation/Join") != nullptr; }, 10);
        Click("GuildInvitation/Join");
        WaitUntil(InGuild, 10);
        // The guild's name now stands on the plates of its members.
        WaitUntil(
            [] {
                return ShowsText("Wardens") &&
                       std::ranges::any_of(
                           Engine::Scenes::FindAll<UIPlayerCharacterEntityGuild>(),
                           [](const UIPlayerCharacterEntityGuild* plate) { return plate->GuildId() > 0; });
            },
            10);
        // Beside the mark of their faction, whose id may be any number but zero.
        EXPECT_NE(Me().FactionId(), 0);
        EXPECT_TRUE(std::ranges::any_of(
            Engine::Scenes::FindAll<UIPlayerCharacterEntityFaction>(),
            [](const UIPlayerCharacterEntityFaction* plate) { return plate->FactionId() == Me().FactionId(); }));
        SavePicture("s29_guild_on_plates");
    });
    WaitUntil([] { return ShowsText("Guest"); }, 10);

    // The guest gets the second role.
    Click("Guest");
    Click("SetMemberRole");
    WaitUntil([] { return FindWidget("GuildMemberRoleSetting/Frame") != nullptr; });
    WidgetNamed("RoleChoice").FindComponent<Engine::Dropdown>()->SetValue(1);
    SavePicture("s29_member_role");
    Click("GiveRole");
    WaitUntil([&] { return GameInstance::JoinedGuild->GetMemberRole(member.Id()) == 1; }, 10);

    // Whoever asks from now on is let in without waiting for the leader.
    Click("AutoAccept");
    WaitUntil([] { return GameInstance::JoinedGuild->autoAcceptRequests; }, 10);
    guest.Do([] { WaitUntil([] { return GameInstance::JoinedGuild->autoAcceptRequests; }, 10); });

    Click("ChangeEmblem");
    WaitUntil([] { return FindWidget("GuildIcons/IconGrid/GuildIconCell") != nullptr; });
    Click("GuildIcons/IconGrid/GuildIconCell");
    Click("GuildIcons/UseEmblem");
    WaitUntil([] { return !GameInstance::JoinedGuild->options.empty(); }, 10);
    PressKey(Engine::KeyCode::Escape);

    const int gold = host.Gold();
    TypeInto("DonationRow/Donation", "1000");
    Click("DonationRow/GiveGold");
    WaitUntil([] { return GameInstance::JoinedGuild->gold == 1000; }, 10);
    EXPECT_EQ(host.Gold(), gold - 1000);
    guest.Do([] { WaitUntil([] { return GuestGuildState() == "Wardens/1000/1"; }, 10); });

    // Experience given lifts the guild a level, which brings a skill point.
    host.SetExp(2000);
    TypeInto("DonationRow/Donation", "600");
    Click("DonationRow/GiveExp");
    WaitUntil([] { return GameInstance::JoinedGuild->skillPoint > 0; }, 10);

    Click("SkillsTab");
    WaitUntil([] { return FindWidget("GuildSkill/Raise") != nullptr; });
    SavePicture("s29_guild_skills");
    Click("GuildSkill/Raise");
    WaitUntil([] { return FindWidget("GuildSkill/Use") != nullptr; }, 10);
    Click("GuildSkill/Use");
    WaitUntil([&] { return !host.Buffs().Items().empty(); }, 10);
    SavePicture("s29_all_oars");

    Click("MembersTab");
    Click("Leave the guild");
    Click("MessageDialog/Yes");
    WaitUntil([] { return !InGuild(); }, 10);
    guest.Do([] { WaitUntil([] { return !InGuild(); }, 10); });
}

void FoundGuild(const std::string& name) {
    OpenGuildPanel();
    Click("NoGuild/Create");
    TypeInto("NewGuildName", name);
    Click("GuildCreate/Found");
    WaitUntil(InGuild, 10);
}

void HostTheSavedDeckhand() {
    Click("Play on the local network");
    Click("Host a game for others");
    Click("Set sail");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
}

// A guild paid for on a host is the host's to keep: after the leader leaves by F10 and hosts again, the guild is
// there with its gold and members, its name stands under the leader, and a returning member is in it again. A guild
// founded after the return takes a new id rather than that of the kept one.
TEST(GuildPlay, AGuildOutlastsItsHostLeavingAndReturning) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    PlayerCharacterData& skipper = NewDeckhand("Warrior", "Skipper");
    skipper.SetGold(5000);
    LanRpgNetworkManager::SaveSystem().SaveCharacter(skipper);
    HostTheSavedDeckhand();
    BasePlayerCharacterEntity& member = AdmitDeckhand(guest);

    FoundGuild("Tidewardens");
    EXPECT_EQ(Me().Gold(), 2000);
    const int guildId = GameInstance::JoinedGuild->id;
    ASSERT_EQ(Outcome(Ask(Ids::SendGuildInvitation, {member.Id()})), "done");
    guest.Do([] {
        WaitUntil([] { return FindWidget("GuildInvitation/Join") != nullptr; }, 10);
        Click("GuildInvitation/Join");
        WaitUntil(InGuild, 10);
    });
    WaitUntil([] { return ShowsText("Guest"); }, 10);
    TypeInto("DonationRow/Donation", "500");
    Click("DonationRow/GiveGold");
    WaitUntil([] { return GameInstance::JoinedGuild->gold == 500; }, 10);
    PressKey(Engine::KeyCode::Escape);

    PressKey(Engine::KeyCode::F10);
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home" && FindWidget("Menu") != nullptr; }, 30);
    guest.Do([] { WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; }, 30); });
    HostTheSavedDeckhand();

    WaitUntil(InGuild, 10);
    EXPECT_EQ(GameInstance::JoinedGuild->id, guildId);
    EXPECT_EQ(GuestGuildState(), "Tidewardens/500/0");
    EXPECT_EQ(Me().GuildId(), guildId);
    EXPECT_EQ(Me().Gold(), 1500);
    WaitUntil(
        [] {
            return std::ranges::any_of(Engine::Scenes::FindAll<UIPlayerCharacterEntityGuild>(),
                                       [](const UIPlayerCharacterEntityGuild* plate) { return plate->GuildId() > 0; });
        },
        10);
    OpenGuildPanel();
    EXPECT_TRUE(ShowsText("Tidewardens"));
    EXPECT_FALSE(ShowsText("You belong to no guild"));
    SavePicture("s29_guild_after_return");
    PressKey(Engine::KeyCode::Escape);

    guest.Do(
        [](const std::string& port) {
            JoinHost(std::stoi(port), *LanRpgNetworkManager::SaveSystem().LoadCharacters().at(0));
            WaitUntil(InGuild, 10);
            EXPECT_EQ(GuestGuildState(), "Tidewardens/500/2");
        },
        std::to_string(Network().Server().Port()));
    BasePlayerCharacterEntity& returned = GuestHere(guest);
    EXPECT_EQ(returned.GuildId(), guildId);

    // The member leaves and founds a guild of its own, which must not take the kept guild's place.
    returned.SetGold(3000);
    guest.Do([] {
        ASSERT_EQ(Outcome(Ask(Ids::LeaveGuild)), "done");
        ASSERT_EQ(Outcome(Ask(Ids::CreateGuild, {"Saltborn"})), "done");
    });
    EXPECT_GT(returned.GuildId(), guildId);
    const GuildData* kept = GameInstance::ServerGuildHandlers->TryGetGuild(guildId);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->guildName, "Tidewardens");
    EXPECT_EQ(kept->CountMember(), 1);
}

} // namespace
} // namespace Fenwyr
