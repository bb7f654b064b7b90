#include "engine/widgets/graphics/image.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/protocol/character_messages.hpp"
#include "player_screens.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "ui/character/skills/ui_character_skill.hpp"
#include "ui/character/skills/ui_character_skills.hpp"
#include "ui/character/skills/ui_skill_requirement.hpp"

#include <algorithm>

namespace Fenwyr::Testing {
namespace {

using SkillScreens = PlayerScreens;

constexpr const char* kSkillWindow = R"({"template": "screens/skills/skills"})";

int LevelOf(std::string_view skill) {
    return LearntSkillLevel(Me(), IdOf(skill));
}

UICharacterSkillData DataOf(std::string_view skill, int level) {
    return UICharacterSkillData(*GameInstance::Skills.ValueOr(IdOf(skill)), level);
}

TEST_F(SkillScreens, ListTheClassSkillsAndShowTheChosenOneInDetail) {
    EnterWith(kSkillWindow);
    StandBeyondTheSafeArea();
    Learn("Keelsplitter", 2);
    Me().SetLevel(5);
    StepFrames(2);
    for (const char* skill : {"Deck Legs", "Keelsplitter", "Capstan Turn", "Tarred Hide"}) {
        EXPECT_TRUE(FindText(skill)) << skill;
    }
    // Until a skill is picked its half of the window says how to fill it.
    EXPECT_FALSE(IsShown("SkillDetails"));
    EXPECT_TRUE(IsShown("PickSkill"));

    Click("Keelsplitter");
    ASSERT_TRUE(IsShown("SkillDetails"));
    EXPECT_FALSE(IsShown("PickSkill"));
    EXPECT_EQ(Get<UICharacterSkill>("SkillDetails").GetCharacterSkill().level, 2);
    EXPECT_TRUE(ShowsText("Cooldown: 6 s"));
    EXPECT_TRUE(ShowsText("Consume Mp: "));
    SavePictures("skills_window");

    // Using a skill from its details closes them and casts it.
    Click("Keelsplitter");
    Me().SetCurrentMp(Me().MaxMp());
    Click("Use");
    EXPECT_FALSE(IsShown("SkillDetails"));
    EXPECT_TRUE(IsShown("PickSkill"));
    WaitUntil([] { return IndexOfSkillUsage(Me(), SkillUsageType::Skill, IdOf("Keelsplitter")) >= 0; }, 3);

    Click("Skills/Close");
    EXPECT_FALSE(IsShown("Skills"));
}

// A window told not to follow the player shows the levels that it is given, in any of their forms, and a change
// of the player's own skills leaves it so.
TEST_F(SkillScreens, AWindowThatDoesNotFollowThePlayerShowsTheLevelsItIsGiven) {
    EnterWith(kSkillWindow);
    auto& list = Get<UICharacterSkills>("Skills");
    BaseSkill* keelsplitter = GameInstance::Skills.ValueOr(IdOf("Keelsplitter"));
    BaseSkill* capstan = GameInstance::Skills.ValueOr(IdOf("Capstan Turn"));
    list.SetNotForOwningCharacter(true);
    const auto listed = [&] {
        std::vector<std::pair<std::string, int>> entries;
        auto& manager = list.CacheSelectionManager();
        for (int index = 0; index < manager.Count(); ++index) {
            entries.emplace_back(manager.Get(index)->GetCharacterSkill().GetSkill()->Id(), manager.Get(index)->Level());
        }
        return entries;
    };
    using Listed = std::vector<std::pair<std::string, int>>;

    list.UpdateData(&Me(), SkillLevelMap{{keelsplitter, 3}});
    EXPECT_EQ(listed(), (Listed{{"Keelsplitter", 3}}));
    // An id that the game does not know is left out, and so is a level without its skill.
    list.UpdateData(&Me(), Engine::OrderedMap<int, int>{{capstan->DataId(), 2}, {12345, 4}});
    EXPECT_EQ(listed(), (Listed{{"Capstan Turn", 2}}));
    const std::vector<SkillLevel> levels{{keelsplitter, 1}, {nullptr, 4}, {capstan, 5}};
    list.UpdateData(&Me(), levels);
    EXPECT_EQ(listed(), (Listed{{"Keelsplitter", 1}, {"Capstan Turn", 5}}));

    Learn("Keelsplitter", 2);
    StepFrames(2);
    EXPECT_EQ(listed(), (Listed{{"Keelsplitter", 1}, {"Capstan Turn", 5}}));
}

// Categories are authored as a designer types them. The window keeps them trimmed and in lower case, and compares
// them so with each skill's own.
TEST_F(SkillScreens, TheFiltersListOnlyTheSkillsOfTheirCategoriesAndTypes) {
    EnterWith(R"({"template": "screens/skills/skills",
                  "components": {"UICharacterSkills": {"filterCategories": [" Deck CRAFT "]}}})");
    GameInstance::Skills.ValueOr(IdOf("Deck Legs"))->category = "Deck Craft";
    GameInstance::Skills.ValueOr(IdOf("Keelsplitter"))->category = " deck craft";
    auto& list = Get<UICharacterSkills>("Skills");
    const auto listed = [&] {
        std::vector<std::string> skills;
        auto& manager = list.CacheSelectionManager();
        for (int index = 0; index < manager.Count(); ++index) {
            skills.push_back(manager.Get(index)->GetCharacterSkill().GetSkill()->Id());
        }
        std::ranges::sort(skills);
        return skills;
    };
    using Listed = std::vector<std::string>;

    list.GenerateList();
    EXPECT_EQ(listed(), (Listed{"Deck Legs", "Keelsplitter"}));
    EXPECT_EQ(list.filterCategories, Listed{"deck craft"});

    list.filterSkillTypes = {SkillType::Passive};
    list.GenerateList();
    EXPECT_EQ(listed(), Listed{"Deck Legs"});

    // Only an empty entry lets a skill without a category through.
    list.filterCategories = {"  "};
    list.filterSkillTypes.clear();
    list.GenerateList();
    EXPECT_EQ(listed(), (Listed{"Capstan Turn", "Knotlore", "Tarred Hide"}));
}

// A press made while the last request is unanswered waits for the answer and is then sent: each press is a level,
// until the host refuses one, which refuses those after it too. Presses for a skill that the view no longer shows are
// not sent.
TEST_F(SkillScreens, PressesWhileARequestIsUnansweredAreSentInTurnUntilARefusal) {
    EnterWith(kSkillWindow);
    Me().SetSkillPoint(2);
    Me().SetLevel(5);
    Click("Deck Legs");
    auto& details = Get<UICharacterSkill>("SkillDetails");

    for (int press = 0; press < 4; ++press) {
        details.OnClickAdd();
    }
    WaitUntil([] { return LevelOf("Deck Legs") == 2; });
    PassTime(1);
    EXPECT_EQ(LevelOf("Deck Legs"), 2);
    EXPECT_FLOAT_EQ(Me().SkillPoint(), 0);

    Me().SetSkillPoint(5);
    details.OnClickAdd();
    details.OnClickAdd();
    details.SetData(DataOf("Keelsplitter", LevelOf("Keelsplitter")));
    PassTime(1);
    EXPECT_EQ(LevelOf("Deck Legs"), 3);
    EXPECT_EQ(LevelOf("Keelsplitter"), 0);

    Click("Keelsplitter");
    Click("Deck Legs");
    Click("Raise");
    WaitUntil([] { return LevelOf("Deck Legs") == 4; });
}

// The details say what the next level takes, so that a Raise that is refused has its reason beside it; the refusal
// names the level too.
TEST_F(SkillScreens, TheDetailsNameWhatTheNextLevelNeeds) {
    std::vector<std::vector<std::string>> told;
    ClientGenericActions::onClientReceiveFormattedGameMessage.Add(
        [&](UIFormatKeys format, const std::vector<std::string>& args) {
            if (format == UIFormatKeys::UI_FORMAT_THING_NEEDS_LEVEL) {
                told.push_back(args);
            }
        });
    EnterWith(kSkillWindow);
    Me().SetSkillPoint(3);
    Me().SetLevel(2);
    StepFrames(2);

    Click("Capstan Turn");
    ASSERT_TRUE(IsShown("Requirement"));
    EXPECT_EQ(TextOf("RequireLevel"), "Required Level: <color=#F5806A>4</color> (you are 2)");
    Click("Raise");
    PassTime(1);
    EXPECT_EQ(LevelOf("Capstan Turn"), 0);
    EXPECT_EQ(told, (std::vector<std::vector<std::string>>{{"Capstan Turn", "4", "2"}}));
    EXPECT_TRUE(IsShown("Requirement"));
    SavePicture("skills_next_level_needs");

    Me().SetLevel(4);
    Click("Keelsplitter");
    Click("Capstan Turn");
    EXPECT_EQ(TextOf("RequireLevel"), "Required Level: 4");
    Click("Raise");
    WaitUntil([] { return LevelOf("Capstan Turn") == 1; });
    WaitUntil([this] { return TextOf("RequireLevel") == "Required Level: <color=#F5806A>5</color> (you are 4)"; });
}

// The Warrior's class gives Keelsplitter at level 1, which a raise leaves out: the raise to level 2 is judged by what
// learning it takes, and the details name that, so that they agree with the refusal and with what the host allows.
TEST_F(SkillScreens, AClassSkillsNextLevelNeedsWhatItsRaiseIsJudgedBy) {
    std::vector<UIFormatKeys> told;
    ClientGenericActions::onClientReceiveFormattedGameMessage.Add(
        [&](UIFormatKeys format, const std::vector<std::string>&) { told.push_back(format); });
    EnterWith(kSkillWindow);
    Me().SetSkillPoint(0);
    StepFrames(2);

    Click("Keelsplitter");
    ASSERT_TRUE(IsShown("Requirement"));
    EXPECT_EQ(TextOf("RequireLevel"), "Required Level: 1");
    Click("Raise");
    PassTime(1);
    EXPECT_EQ(told, std::vector{UIFormatKeys::UI_FORMAT_NEEDS_SKILL_POINTS});

    told.clear();
    Me().SetSkillPoint(1);
    Click("Capstan Turn");
    Click("Keelsplitter");
    Click("Raise");
    WaitUntil([] { return LevelOf("Keelsplitter") == 1; });
    EXPECT_TRUE(told.empty());
    // Level 3 asks for level 2 of the character, which the details and the refusal name alike.
    WaitUntil([this] { return TextOf("RequireLevel") == "Required Level: <color=#F5806A>2</color> (you are 1)"; });
    Me().SetSkillPoint(1);
    Click("Capstan Turn");
    Click("Keelsplitter");
    Click("Raise");
    PassTime(1);
    EXPECT_EQ(LevelOf("Keelsplitter"), 1);
    EXPECT_EQ(told, std::vector{UIFormatKeys::UI_FORMAT_THING_NEEDS_LEVEL});
}

// The level that the class gives counts towards the skill's 17: at 16 learnt, Raise says that the top is reached, and
// the host, asked all the same, keeps the skill where it is.
TEST_F(SkillScreens, AClassSkillRisesNoFurtherThanItsHighestLevel) {
    std::vector<UITextKeys> told;
    ClientGenericActions::onClientReceiveGameMessage.Add([&](UITextKeys message) { told.push_back(message); });
    EnterWith(kSkillWindow);
    Learn("Keelsplitter", 16);
    Me().SetLevel(30);
    Me().SetSkillPoint(5);
    StepFrames(2);
    Click("Keelsplitter");
    EXPECT_EQ(Get<UICharacterSkill>("SkillDetails").Level(), 17);
    EXPECT_FALSE(IsShown("NextLevel")) << "17 is the highest level";
    Click("Raise");
    PassTime(1);
    EXPECT_EQ(told, std::vector{UITextKeys::UI_ERROR_SKILL_REACHED_MAX_LEVEL});

    GameInstance::ClientCharacterHandlers->RequestIncreaseSkillLevel({.dataId = IdOf("Keelsplitter")}, {});
    PassTime(1);
    EXPECT_EQ(LevelOf("Keelsplitter"), 16);
    EXPECT_EQ(Me().SkillPoint(), 5.0f);
}

TEST_F(SkillScreens, ABookOnlySkillIsRaisedFromTheViewOnlyWhenItIsPassive) {
    EnterWith(kSkillWindow);
    Me().SetSkillPoint(3);
    Learn("Keelsplitter", 1);
    auto& view = Get<UICharacterSkill>("SkillDetails");
    int refusals = 0;
    view.onUnableToLevelUp.Add([&refusals] { ++refusals; });

    // Knotlore is passive: its request goes out although only a book may raise it, and the server says no.
    view.SetData(DataOf("Knotlore", 1));
    refusals = 0;
    view.OnClickAdd();
    EXPECT_EQ(refusals, 0);
    PassTime(1);
    EXPECT_EQ(LevelOf("Knotlore"), 0);

    // Without enough character level an active skill sends nothing.
    view.SetData(DataOf("Capstan Turn", 0));
    refusals = 0;
    view.OnClickAdd();
    EXPECT_EQ(refusals, 1);
}

TEST_F(SkillScreens, ACountDownBelongsToTheSkillShownAndEndsWithIt) {
    EnterWith(R"({"template": "screens/skills/skill_icon"})");
    Learn("Keelsplitter", 1);
    Learn("Capstan Turn", 1);
    Me().SkillUsages().Add({SkillUsageType::Skill, IdOf("Keelsplitter"), 4.4f});
    auto& icon = Get<UICharacterSkill>("SkillIcon");

    icon.SetData(DataOf("Keelsplitter", 1));
    StepFrames(1);
    EXPECT_TRUE(IsShown("Cooldown"));
    EXPECT_EQ(TextOf("Remains"), "4");

    // A slot that is given another skill shows that skill's own state at once.
    icon.SetData(DataOf("Capstan Turn", 1));
    StepFrames(1);
    EXPECT_FALSE(IsShown("Remains"));
    EXPECT_FALSE(IsShown("Cooldown"));

    icon.SetData(DataOf("Keelsplitter", 1));
    Me().SkillUsages().Clear();
    PassTime(5);
    EXPECT_FALSE(IsShown("Remains"));
}

TEST_F(SkillScreens, TheNextLevelGaugeShowsTheShareOfTheCurrencyHeldAndNothingForAFreeLevel) {
    EnterWith(R"({"name": "Progress", "components": {"UICharacterSkill": {"uiNextLevelPercent": "Bar/Fill",
                                                                         "uiTextNextLevelPercent": "Percent"}},
                  "children": [{"name": "Bar", "template": "screens/common/gauge"},
                               {"name": "Percent", "components": {"Label": {}}}]})");
    BaseSkill& skill = *GameInstance::Skills.ValueOr(IdOf("Capstan Turn"));
    Currency* wrackpenny = GameInstance::Currencies.ValueOr(IdOf("Wrackpenny"));
    Me().Currencies().Add(CharacterCurrency::Create(wrackpenny->DataId(), 5));
    auto& view = Get<UICharacterSkill>("Progress");

    // A level that asks for none of the currency must not divide by it.
    skill.requirementEachLevels.at(1).currencyAmounts = {{wrackpenny, 0}};
    view.SetData(DataOf("Capstan Turn", 1));
    EXPECT_EQ(TextOf("Percent"), "0%");

    skill.requirementEachLevels.at(1).currencyAmounts = {{wrackpenny, 20}};
    view.SetData(DataOf("Capstan Turn", 1));
    EXPECT_EQ(TextOf("Percent"), "25%");
    EXPECT_FLOAT_EQ(Get<Engine::Image>("Fill").FillAmount(), 0.25f);
    skill.requirementEachLevels.at(1).currencyAmounts.clear();
}

TEST_F(SkillScreens, TheRequirementNamesWhatTheLevelTakesAgainstWhatTheCharacterHas) {
    // A scene may give it a place for attribute needs, which no skill has.
    EnterWith(R"({"template": "screens/skills/skill_requirement",
                  "components": {"UISkillRequirement": {"uiRequireAttributeAmounts": "Attributes"}},
                  "children": [{"name": "Attributes", "components": {"UIAttributeAmounts": {}}}]})");
    auto& requirement = Get<UISkillRequirement>("SkillRequirement");
    EXPECT_NE(requirement.uiRequireAttributeAmounts.Get(), nullptr);

    Me().SetLevel(2);
    requirement.SetData(DataOf("Capstan Turn", 1));
    EXPECT_EQ(TextOf("RequireLevel"), "Required Level: <color=#F5806A>4</color> (you are 2)");

    Me().SetLevel(9);
    requirement.SetData(DataOf("Capstan Turn", 3));
    EXPECT_EQ(TextOf("RequireLevel"), "Required Level: 6");
    EXPECT_FALSE(IsShown("Disallowed"));

    // Gold beyond what a float holds exactly is still compared and written whole: one short is not enough.
    GameInstance::Skills.ValueOr(IdOf("Capstan Turn"))->requirementEachLevels.front().gold = 16'777'217;
    Me().SetGold(16'777'216);
    requirement.SetData(DataOf("Capstan Turn", 1));
    EXPECT_EQ(TextOf("RequireGold"), "Gold: <color=#F5806A>16,777,217 (you have 16,777,216)</color>");

    // A skill that the game does not know shows none of it.
    requirement.SetData(UICharacterSkillData(CharacterSkill::Create(12345, 1)));
    EXPECT_FALSE(IsShown("RequireLevel"));
    EXPECT_FALSE(IsShown("RequireSkillPoint"));
}

} // namespace
} // namespace Fenwyr::Testing
