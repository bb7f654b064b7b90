/*
 * Checks the guild role dialog and the role and skill rows on screens of their own, with data from
 * a guild founded in a running game. An edit goes from the dialog's fields to the guild, and the
 * test reads it back from GameInstance::JoinedGuild. The fixture founds that guild first, since
 * both tests take their roles from it.
 */
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "net/asking.hpp"
#include "records/social/guild_data.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "ui/social/groups/ui_guild_role.hpp"
#include "ui/social/groups/ui_guild_skill.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

class GuildViews : public testing::Test {
protected:
    // The gold comes before the request because founding costs gold. A failed founding is reported
    // by EXPECT, as ASSERT cannot be used in a constructor.
    GuildViews() {
        EnterTown("Warrior");
        Me().SetGold(5000);
        EXPECT_EQ(Outcome(Ask(Ids::CreateGuild, {"Wardens"})), "done");
        WaitUntil([] { return GameInstance::JoinedGuild.has_value(); });
    }

    // Looks the role up anew at each call, so a wait that polls it sees an edit once it reaches
    // JoinedGuild. An index past the last role throws.
    static const GuildRoleData& Role(int index) { return GameInstance::JoinedGuild->GetRoles().at(index); }
};

TEST_F(GuildViews, ARoleIsCheckedCappedAndSent) {
    // The guild window of the gameplay screen holds one too.
    auto& setting = *ShowScreen(R"({"template": "screens/groups/guild_role_setting"})")
                         .FindInChildren<UIGuildRoleSetting>(Inactive::Include);
    setting.Show(2, Role(2));
    PassTime(0.1f);
    SavePicture("guild_role_setting");

    struct Case {
        std::string name;
        std::string share;
        std::string refusal;
    };
    // Each case has one bad field. The 300 is a number, yet it gets the same refusal as "many".
    for (const Case& test : {Case{"", "5", "Guild role name is too short"},
                             Case{"Deckhand", "many", "Share exp percentage must be number"},
                             Case{"Deckhand", "300", "Share exp percentage must be number"}}) {
        TypeInto("RoleNameInput", test.name);
        WidgetAs<InputField>("ShareInput").SetText(test.share);
        Click("SaveRole");
        EXPECT_TRUE(ShowsText(test.refusal)) << test.name << " " << test.share;
        Click("MessageDialog/Okay");
        // A refusal must leave the dialog open, as the next case types into it again.
        EXPECT_TRUE(FindWidget("GuildRoleSetting"));
    }

    TypeInto("RoleNameInput", "Deckhand");
    TypeInto("ShareInput", "90");
    Click("CanKick");
    Click("SaveRole");
    WaitUntil([] { return Role(2).roleName == "Deckhand"; });
    // 90 passes the dialog's check that stopped 300, but the guild keeps only 20 of it.
    EXPECT_EQ(Role(2).shareExpPercentage, 20);
    EXPECT_TRUE(Role(2).canKick);
    WaitUntil([] { return FindWidget("GuildRoleSetting") == nullptr; });
}

TEST_F(GuildViews, ARoleRowShowsItsRightsAndASkillRowItsNextStep) {
    ShowScreen(R"({"name": "Roles", "components": {"RectTransform": {"size": [360, 0]}, "ColumnLayout": {"spacing": 4}},
                  "children": [{"template": "screens/groups/guild_role"},
                               {"template": "screens/groups/guild_skill"}]})");
    WidgetAs<UIGuildRole>("GuildRole").SetData(Role(1));
    GuildSkill* oars = nullptr;
    for (const auto& [id, skill] : GameInstance::GuildSkills) {
        if (skill && skill->Title() == "All Oars") {
            oars = skill;
        }
    }
    // Stops here if no skill has that title, before the row is given a null skill.
    ASSERT_TRUE(oars);
    auto& skill = WidgetAs<UIGuildSkill>("GuildSkill");
    // The second value is the skill's level: at 0 the row offers Raise but not Use, and at 1 it
    // offers Use.
    skill.SetData({oars, 0});
    PassTime(0.6f);
    EXPECT_TRUE(FindWidget("Invite"));
    EXPECT_FALSE(FindWidget("KickRight"));
    EXPECT_TRUE(ShowsText("Share Exp: "));
    EXPECT_TRUE(FindWidget("Raise"));
    EXPECT_FALSE(FindWidget("Use"));
    SavePicture("guild_rows");

    skill.SetData({oars, 1});
    PassTime(0.6f);
    EXPECT_TRUE(FindWidget("Use"));
}

} // namespace
} // namespace Fenwyr::Testing
