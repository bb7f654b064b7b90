#include "character_fixture.hpp"
#include "characters/player_character.hpp"
#include "gamedata/stats/attribute.hpp"
#include "support/frames.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/panel/ui_character_currencies.hpp"

#include <climits>

namespace Fenwyr::Testing {
namespace {

class Panel : public CharacterViewTest {
protected:
    void SetUp() override {
        CharacterViewTest::SetUp();
        player.SetDataId(Engine::Content::Find<PlayerCharacter>("Warrior")->DataId());
        player.SetCharacterName("Ada");
        player.SetCurrentHp(100);
        player.SetStatPoint(2.6f);
        Show(R"(
            {"name": "Panel", "components": {"UICharacter": {"uiTextName": "Name", "uiTextLevel": "Level",
                "uiTextStatPoint": "Points", "uiTextGold": "Gold", "globalChat": "GlobalChat", "PK": "PK",
                "partyChat": "PartyChat", "uiGageHp": {"imageGage": "Hp", "textValue": "HpText"},
                "uiCharacterAttributes": [{"attribute": "Heft", "ui": "Heft"}, {"attribute": "Heft", "ui": "Copy"},
                                          {"attribute": "Knack", "ui": "Knack"}]}},
             "children": [{"name": "Name", "components": {"Label": {}}}, {"name": "Level", "components": {"Label": {}}},
                          {"name": "Points", "components": {"Label": {}}}, {"name": "Gold", "components": {"Label": {}}},
                          {"name": "GlobalChat"}, {"name": "PK"}, {"name": "PartyChat"},
                          {"name": "Hp", "components": {"Image": {}}}, {"name": "HpText", "components": {"Label": {}}},
                          {"name": "Heft", "components": {"UICharacterAttribute": {"uiTextAmount": "HeftAmount"}},
                           "children": [{"name": "HeftAmount", "components": {"Label": {}}}]},
                          {"name": "Copy", "components": {"UICharacterAttribute": {"uiTextAmount": "CopyAmount"}},
                           "children": [{"name": "CopyAmount", "components": {"Label": {"text": "untouched"}}}]},
                          {"name": "Knack", "components": {"UICharacterAttribute": {"uiTextAmount": "KnackAmount"}},
                           "children": [{"name": "KnackAmount", "components": {"Label": {}}}]}]},
            {"name": "Money", "components": {"UIUserCurrencies": {"uiTextTotalGold": "Total"}},
             "children": [{"name": "Total", "components": {"Label": {}}}]})");
    }

    UICharacter& View() const { return Get<UICharacter>("Panel"); }
};

TEST_F(Panel, ShowsThePlayingCharacterAndUnlocksButtonsByLevelAndParty) {
    struct Case {
        int level;
        int partyId;
        bool globalChat;
        bool playerKill;
    };
    for (const Case& test :
         {Case{9, 0, false, false}, {10, 0, true, false}, {29, 3, true, false}, {30, 3, true, true}}) {
        player.SetLevel(test.level);
        player.SetPartyId(test.partyId);
        StepFrames(40);
        EXPECT_EQ(TextOf("Level"), "Lv: " + std::to_string(test.level));
        EXPECT_EQ(IsShown("GlobalChat"), test.globalChat) << test.level;
        EXPECT_EQ(IsShown("PK"), test.playerKill) << test.level;
        EXPECT_EQ(IsShown("PartyChat"), test.partyId != 0) << test.level;
    }
    EXPECT_EQ(TextOf("Name"), "Ada");
    EXPECT_EQ(TextOf("Points"), "Stat Points: 3");
    EXPECT_EQ(TextOf("HpText").substr(0, 4), "100/");
}

TEST_F(Panel, FillsOneViewPerAttributeWithTheCharacterPointsAndTheTotal) {
    player.Attributes().Add(CharacterAttribute::Create(*Engine::Content::Find<Attribute>("Knack"), 4));
    View().SetData(&player);
    const auto& knack = Get<UICharacterAttribute>("Knack");
    const auto& heft = Get<UICharacterAttribute>("Heft");
    EXPECT_EQ(knack.IndexOfData, 0);
    EXPECT_EQ(knack.Data().characterAttribute.amount, 4);
    EXPECT_EQ(heft.IndexOfData, -1);
    EXPECT_EQ(heft.Data().characterAttribute.amount, 0);
    EXPECT_GT(heft.Data().targetAmount, 0.0f);
    EXPECT_EQ(TextOf("CopyAmount"), "untouched");

    View().SetNotForOwningCharacter(true);
    View().SetData(nullptr);
    StepFrames(40);
    EXPECT_EQ(TextOf("Name"), "Unknown");
    EXPECT_EQ(TextOf("Level"), "Lv: 1");
}

TEST_F(Panel, TotalGoldAddsUpBeyondTheRangeOfOneAmount) {
    player.SetUserGold(INT_MAX);
    player.SetGold(INT_MAX);
    StepFrames(1);
    EXPECT_EQ(TextOf("Total"), "Gold: 4,294,967,294");
    GameInstance::Singleton()->goldStoreMode = GoldStoreMode::UserGoldOnly;
    StepFrames(1);
    EXPECT_EQ(TextOf("Total"), "Gold: 2,147,483,647");
}

} // namespace
} // namespace Fenwyr::Testing
