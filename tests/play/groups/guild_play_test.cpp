#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/asking.hpp"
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

} // namespace
} // namespace Fenwyr
