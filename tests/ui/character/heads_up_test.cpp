#include "character_fixture.hpp"
#include "gamedata/items/base_item.hpp"
#include "support/frames.hpp"
#include "ui/character/heads_up/heads_up_parts.hpp"

namespace Fenwyr::Testing {
namespace {

class HeadsUp : public CharacterViewTest {
protected:
    void SetUp() override {
        CharacterViewTest::SetUp();
        Show(R"(
            {"name": "Loop", "components": {"Label": {}, "TextChangingLoop": {"uiText": ".", "settings": [
                {"text": {"defaultText": "first"}, "showDuration": 2},
                {"text": {"defaultText": "second", "languageSpecificTexts": [["TR", "ikinci"]]}, "showDuration": 3}]}}},
            {"name": "Potion", "components": {"BuffCategoryUIActivator": {"buffCategory": "Tonic", "appliedSignObjects": "Sign"}},
             "children": [{"name": "Sign"}]},
            {"name": "Button", "components": {"DoActionWhileAliveOnly": {
                "onAbleToDoAction": {"target": "Done", "action": "Activate"}}}},
            {"name": "Done", "active": false})");
    }
};

TEST_F(HeadsUp, ATextLoopShowsEachTextForItsOwnTime) {
    std::vector<std::string> shown;
    for (int second = 0; second < 7; ++second) {
        shown.push_back(TextOf("Loop"));
        PassTime(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "first", "second", "second", "second", "first", "first"}));
}

TEST_F(HeadsUp, ABuffOfTheCategoryShowsItsSignsUnlessItComesFromAParty) {
    auto* tonic = Engine::Content::Find<BaseItem>("Kelp Broth");
    tonic->category = "Tonic";
    player.Buffs().Add(CharacterBuff::Create(BuffType::PartySkillBuff, tonic->DataId()));
    StepFrames(1);
    EXPECT_FALSE(IsShown("Sign"));
    player.Buffs().Add(CharacterBuff::Create(BuffType::PotionBuff, tonic->DataId()));
    StepFrames(1);
    EXPECT_TRUE(IsShown("Sign"));
}

TEST_F(HeadsUp, AnActionOfTheLivingIsRefusedToTheDead) {
    player.SetCurrentHp(0);
    Get<DoActionWhileAliveOnly>("Button").DoAction();
    StepFrames(1);
    EXPECT_FALSE(IsShown("Done"));
    player.SetCurrentHp(5);
    Get<DoActionWhileAliveOnly>("Button").DoAction();
    StepFrames(1);
    EXPECT_TRUE(IsShown("Done"));
}

} // namespace
} // namespace Fenwyr::Testing
