#include "character_fixture.hpp"
#include "characters/player_character.hpp"
#include "engine/widgets/controls/button.hpp"
#include "game/definitions/insignia.hpp"
#include "game/handlers/character_handlers.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/protocol/character_messages.hpp"
#include "support/frames.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/panel/ui_character_currencies.hpp"
#include "ui/character/skills/ui_character_skill.hpp"

#include <climits>

namespace Fenwyr::Testing {
namespace {

// Its screen names Heft and Wrackpenny twice. The second views start with the text "untouched",
// which survives only as long as nothing writes to them.
class Panel : public CharacterViewTest {
protected:
    void SetUp() override {
        // Has to run first, since the lines below use the player and look up content.
        CharacterViewTest::SetUp();
        player.SetDataId(Engine::Content::Find<PlayerCharacter>("Warrior")->DataId());
        player.SetCharacterName("Ada");
        player.SetCurrentHp(100);
        // A fraction, so that rounding shows: 2.6 has to read "Stat Points: 3", where cutting it
        // off would give 2.
        player.SetStatPoint(2.6f);
        // Shown after the player has been filled, so the views start with a complete character.
        // The Renew button at the end calls an action of the panel by name, as a screen's author
        // would wire it.
        Show(R"(
            {"name": "Panel", "components": {"UICharacter": {"uiTextName": "Name", "uiTextLevel": "Level",
                "uiTextStatPoint": "Points", "uiTextGold": "Gold", "globalChat": "GlobalChat", "PK": "PK",
                "partyChat": "PartyChat", "uiGageHp": {"imageGage": "Hp", "textValue": "HpText"},
                "uiCharacterAttributes": [{"attribute": "Heft", "ui": "Heft"}, {"attribute": "Heft", "ui": "Copy"},
                                          {"attribute": "Knack", "ui": "Knack"}],
                "uiCharacterCurrencies": [{"currency": "Wrackpenny", "ui": "Penny"}, {"currency": "Wrackpenny", "ui": "PennyCopy"}]}},
             "children": [{"name": "Name", "components": {"Label": {}}}, {"name": "Level", "components": {"Label": {}}},
                          {"name": "Points", "components": {"Label": {}}}, {"name": "Gold", "components": {"Label": {}}},
                          {"name": "GlobalChat"}, {"name": "PK"}, {"name": "PartyChat"},
                          {"name": "Hp", "components": {"Image": {}}}, {"name": "HpText", "components": {"Label": {}}},
                          {"name": "Heft", "components": {"UICharacterAttribute": {"uiTextAmount": "HeftAmount"}},
                           "children": [{"name": "HeftAmount", "components": {"Label": {}}}]},
                          {"name": "Copy", "components": {"UICharacterAttribute": {"uiTextAmount": "CopyAmount"}},
                           "children": [{"name": "CopyAmount", "components": {"Label": {"text": "untouched"}}}]},
                          {"name": "Knack", "components": {"UICharacterAttribute": {"uiTextAmount": "KnackAmount"}},
                           "children": [{"name": "KnackAmount", "components": {"Label": {}}}]},
                          {"name": "Penny", "components": {"UICharacterCurrency": {"uiTextAmount": "PennyAmount"}},
                           "children": [{"name": "PennyAmount", "components": {"Label": {}}}]},
                          {"name": "PennyCopy", "components": {"UICharacterCurrency": {"uiTextAmount": "PennyCopyAmount"}},
                           "children": [{"name": "PennyCopyAmount", "components": {"Label": {"text": "untouched"}}}]}]},
            {"name": "Money", "components": {"UIUserCurrencies": {"uiTextTotalGold": "Total"}},
             "children": [{"name": "Total", "components": {"Label": {}}}]},
            {"name": "Renew", "components": {"Button": {"onClick": [
                {"target": "Panel", "action": "UpdateOwningCharacterData"}]}}})");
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
    // The levels lie on both sides of each limit: 9 and 10 for global chat, 29 and 30 for player
    // hunting. Party id 0 means no party, so party chat appears only in the last two cases.
    for (const Case& test :
         {Case{9, 0, false, false}, {10, 0, true, false}, {29, 3, true, false}, {30, 3, true, true}}) {
        player.SetLevel(test.level);
        player.SetPartyId(test.partyId);
        // Nothing hands the data to the view again here. It has to notice the new level and party
        // by itself within these frames.
        StepFrames(40);
        EXPECT_EQ(TextOf("Level"), "Lv: " + std::to_string(test.level));
        EXPECT_EQ(IsShown("GlobalChat"), test.globalChat) << test.level;
        EXPECT_EQ(IsShown("PK"), test.playerKill) << test.level;
        EXPECT_EQ(IsShown("PartyChat"), test.partyId != 0) << test.level;
    }
    EXPECT_EQ(TextOf("Name"), "Ada");
    EXPECT_EQ(TextOf("Points"), "Stat Points: 3");
    // Only the current hit points are compared. What follows the slash is a maximum that this test
    // does not set.
    EXPECT_EQ(TextOf("HpText").substr(0, 4), "100/");
}

TEST_F(Panel, FillsOneViewPerAttributeWithTheCharacterPointsAndTheTotal) {
    // Knack is the only attribute the player carries, so its view gets index 0, while Heft's gets
    // -1 and an amount of 0.
    player.Attributes().Add(CharacterAttribute::Create(*Engine::Content::Find<Attribute>("Knack"), 4));
    // SetData fills the views at once, so no frames are stepped before they are read.
    View().SetData(&player);
    const auto& knack = Get<UICharacterAttribute>("Knack");
    const auto& heft = Get<UICharacterAttribute>("Heft");
    EXPECT_EQ(knack.IndexOfData, 0);
    EXPECT_EQ(knack.Data().characterAttribute.amount, 4);
    EXPECT_EQ(heft.IndexOfData, -1);
    EXPECT_EQ(heft.Data().characterAttribute.amount, 0);
    // The total can be above 0 without any points spent, because it holds more than the
    // character's own amount.
    EXPECT_GT(heft.Data().targetAmount, 0.0f);
    EXPECT_EQ(TextOf("CopyAmount"), "untouched");
    // A currency that the character lacks shows 0; the second view of one currency is left alone.
    EXPECT_EQ(TextOf("PennyAmount"), "0");
    player.Currencies().Add(CharacterCurrency::Create(*Engine::Content::Find<Currency>("Wrackpenny"), 1250));
    // The list of currencies was changed after the last SetData, so the view is given the player
    // again before it is read.
    View().SetData(&player);
    EXPECT_EQ(TextOf("PennyAmount"), "1,250");
    EXPECT_EQ(Get<UICharacterCurrency>("Penny").IndexOfData, 0);
    EXPECT_EQ(TextOf("PennyCopyAmount"), "untouched");

    // The flag goes first. A view for the owning character could take up the playing one again,
    // and then it would not read "Unknown" and level 1 after 40 frames.
    View().SetNotForOwningCharacter(true);
    View().SetData(nullptr);
    StepFrames(40);
    EXPECT_EQ(TextOf("Name"), "Unknown");
    EXPECT_EQ(TextOf("Level"), "Lv: 1");
}

// A screen's own button may bring the playing character back into the view, unless the view shows another.
TEST_F(Panel, AnAuthoredButtonTakesUpThePlayingCharacterAgain) {
    for (const bool another : {false, true}) {
        View().SetNotForOwningCharacter(another);
        // Empties the view, so that a character found afterwards can only have come from the
        // button.
        View().SetData(nullptr);
        Get<Engine::Button>("Renew").onClick.Raise();
        // Both outcomes are checked: the unflagged view gets the player back, and the flagged one
        // stays empty.
        EXPECT_EQ(View().Character(), another ? nullptr : &player) << another;
    }
}

TEST_F(Panel, ShowsTheChosenPortraitFrameTitleAndFactionOfAPlayerOnly) {
    player.SetIconDataId(Data<PlayerIcon>("Crab").DataId());
    player.SetFrameDataId(Data<PlayerFrame>("Brass Frame").DataId());
    player.SetTitleDataId(Data<PlayerTitle>("Mudlark").DataId());
    player.SetFactionId(Data<Faction>("Saltrakers").DataId());
    // This second view is given no data by the test. It finds the playing character on its own.
    Show(R"({"name": "Insignia", "components": {"UICharacter": {"uiPlayerIcon": "Icon", "uiPlayerFrame": "Frame",
                 "uiPlayerTitle": "Title", "uiFaction": "Faction"}},
             "children": [
                 {"name": "Icon", "components": {"UIPlayerIcon": {"uiTextTitle": "IconName"}},
                  "children": [{"name": "IconName", "components": {"Label": {}}}]},
                 {"name": "Frame", "components": {"UIPlayerFrame": {"uiTextTitle": "FrameName"}},
                  "children": [{"name": "FrameName", "components": {"Label": {}}}]},
                 {"name": "Title", "components": {"UIPlayerTitle": {"uiTextTitle": "TitleName"}},
                  "children": [{"name": "TitleName", "components": {"Label": {}}}]},
                 {"name": "Faction", "components": {"UIFaction": {"uiTextTitle": "FactionName"}},
                  "children": [{"name": "FactionName", "components": {"Label": {}}}]}]})");
    StepFrames(1);
    EXPECT_EQ(TextOf("IconName"), "Crab");
    EXPECT_EQ(TextOf("FrameName"), "Brass Frame");
    EXPECT_EQ(TextOf("TitleName"), "Mudlark");
    EXPECT_EQ(TextOf("FactionName"), "Saltrakers");

    auto& view = Get<UICharacter>("Insignia");
    // Without a character the four insignia views are hidden altogether, not just left with an
    // empty name.
    view.SetNotForOwningCharacter(true);
    view.SetData(nullptr);
    for (const char* name : {"Icon", "Frame", "Title", "Faction"}) {
        EXPECT_FALSE(IsShown(name)) << name;
    }
}

TEST_F(Panel, TotalGoldAddsUpBeyondTheRangeOfOneAmount) {
    // Each amount is the largest int, 2,147,483,647. The sum, 4,294,967,294, does not fit into 32
    // signed bits, so it has to be added in a wider type.
    player.SetUserGold(INT_MAX);
    player.SetGold(INT_MAX);
    StepFrames(1);
    EXPECT_EQ(TextOf("Total"), "Gold: 4,294,967,294");
    // In this mode only the user's gold counts, so the total falls back to one amount. The next
    // frame has to show it without any change to the player.
    GameInstance::Singleton()->goldStoreMode = GoldStoreMode::UserGoldOnly;
    StepFrames(1);
    EXPECT_EQ(TextOf("Total"), "Gold: 2,147,483,647");
}

} // namespace
} // namespace Fenwyr::Testing

namespace Fenwyr::Testing {
namespace {

/// Keeps the answers to its requests until the test sends them.
class HeldCharacterRequests final : public Engine::Object, public IClientCharacterHandlers {
public:
// Builds one override for a request in the list. When sending is on, the callback is copied into
// the stored answer, because it has to outlive this call. When it is off, the callback is dropped
// and false says that nothing left. The held answer is a timeout with an empty response, so
// releasing it tests the failing path.
#define FENWYR_HOLD_REQUEST(id, Name, Asked, Answer)                                                                   \
    bool Request##Name(const Asked&, ResponseCallback<Answer> callback) override {                                     \
        if (isSending) {                                                                                               \
            answers.push_back([callback] { callback({}, AckResponseCode::Timeout, {}); });                             \
        }                                                                                                              \
        return isSending;                                                                                              \
    }
    // The interface's own list of requests is expanded, so the class needs no change when a
    // request is added there.
    FENWYR_CHARACTER_REQUESTS(FENWYR_HOLD_REQUEST)
#undef FENWYR_HOLD_REQUEST

    void SubscribePlayerCharacter(IPlayerCharacterData&) override {}
    void UnsubscribePlayerCharacter(IPlayerCharacterData&) override {}
    // No character is ever found here, since these tests only look at requests.
    IPlayerCharacterData* TryGetSubscribedPlayerCharacterById(std::string_view) const override { return nullptr; }
    IPlayerCharacterData* TryGetSubscribedPlayerCharacterByName(std::string_view) const override { return nullptr; }
    void ClearSubscribedPlayerCharacters() override {}

    /// Off, nothing leaves, as without a connection.
    bool isSending = true;
    // One entry per request sent, in order. Calling an entry sends that answer but does not remove
    // it, so the size counts all requests so far.
    std::vector<std::function<void()>> answers;
};

TEST_F(Panel, AnAttributeSendsOnePointAtATimeAndNoneWhenTheGameDoesNotKnowIt) {
    HeldCharacterRequests requests;
    GameInstance::ClientCharacterHandlers = &requests;
    View().SetData(&player);
    auto& heft = Get<UICharacterAttribute>("Heft");
    // The first click sends a request and the second is ignored while its answer is open, so only
    // one is held.
    heft.OnClickAdd();
    heft.OnClickAdd();
    EXPECT_EQ(requests.answers.size(), 1u);
    // The answer is a timeout, and it still has to free the button: the next click brings the
    // count to 2.
    requests.answers.front()();
    heft.OnClickAdd();
    EXPECT_EQ(requests.answers.size(), 2u);

    auto& unknown = Get<UICharacterAttribute>("Copy");
    // No attribute has the id 404. This is a different view from Heft's, with no request of its
    // own open, so only the unknown id can keep the count at 2.
    unknown.SetData(UICharacterAttributeData(CharacterAttribute::Create(404, 3)));
    unknown.OnClickAdd();
    EXPECT_EQ(requests.answers.size(), 2u);
}

using RaiseButtons = CharacterViewTest;

TEST_F(RaiseButtons, ARequestThatCouldNotBeSentLeavesTheButtonWorking) {
    HeldCharacterRequests requests;
    GameInstance::ClientCharacterHandlers = &requests;
    Show(R"({"name": "Heft", "components": {"UICharacterAttribute": {}}},
            {"name": "Knotlore", "components": {"UICharacterSkill": {}}})");
    auto& attribute = Get<UICharacterAttribute>("Heft");
    // Gives the view an attribute to raise. The panel is not part of this screen, so nothing else
    // fills it.
    attribute.SetData(UICharacterAttributeData(Data<Attribute>("Heft"), 1.0f));
    // Passive, so it asks whatever the character can afford.
    auto& skill = Get<UICharacterSkill>("Knotlore");
    skill.SetData(UICharacterSkillData(Data<BaseSkill>("Knotlore"), 1));

    // With sending off, both clicks fail. A button that counted such a click as an open request
    // would wait for an answer that never comes.
    requests.isSending = false;
    attribute.OnClickAdd();
    skill.OnClickAdd();
    requests.isSending = true;
    // Now one click on each must get through, which makes 2. A smaller count means that a failed
    // click left its button blocked.
    attribute.OnClickAdd();
    skill.OnClickAdd();
    EXPECT_EQ(requests.answers.size(), 2u);
}

} // namespace
} // namespace Fenwyr::Testing

namespace Fenwyr::Testing {
namespace {

// Gives the player two currencies, 5 of Wrackpenny at index 0 and 2 of Shell at index 1, with a
// list and a detail view to show them.
class Currencies : public CharacterViewTest {
protected:
    void SetUp() override {
        CharacterViewTest::SetUp();
        penny = Engine::Content::Find<Currency>("Wrackpenny");
        // Shell exists only for these tests. It has to be entered into the game's table as well,
        // because a character's record carries just the data id.
        shell = &Engine::Content::Create<Currency>("Shell");
        shell->defaultTitle = "Shell";
        GameInstance::Currencies[shell->DataId()] = shell;
        player.Currencies().Add(CharacterCurrency::Create(*penny, 5));
        player.Currencies().Add(CharacterCurrency::Create(*shell, 2));
        // The row inside Rows is the pattern for the entries. The detail view lies outside the
        // list and starts hidden, until something is selected.
        Show(R"({"name": "List", "components": {"UICharacterCurrencies": {"uiPrefab": "Row", "uiContainer": "Rows",
                                                                         "uiDialog": "Detail"}},
                 "children": [{"name": "Rows", "components": {"ColumnLayout": {}}, "children": [
                     {"name": "Row", "components": {"UICharacterCurrency": {"uiTextTitle": "Title"}},
                      "children": [{"name": "Title", "components": {"Label": {}}}]}]}]},
                {"name": "Detail", "active": false,
                 "components": {"UICharacterCurrency": {"uiTextTitle": "DetailTitle", "uiTextAmount": "DetailAmount"}},
                 "children": [{"name": "DetailTitle", "components": {"Label": {}}},
                              {"name": "DetailAmount", "components": {"Label": {}}}]})");
    }

    UICharacterCurrencies& List() const { return Get<UICharacterCurrencies>("List"); }

    Currency* penny = nullptr;
    Currency* shell = nullptr;
};

TEST_F(Currencies, TheListKeepsTheSelectedCurrencyAcrossRefreshesAndCanShowAnotherCharacter) {
    ASSERT_EQ(List().CacheSelectionManager().Count(), 2);
    // Selecting a row is enough to open the detail view and fill it.
    List().CacheSelectionManager().SelectAt(1);
    EXPECT_EQ(TextOf("DetailTitle"), "Shell");
    EXPECT_EQ(TextOf("DetailAmount"), "2");

    // Removing Wrackpenny moves Shell from index 1 to 0. The selection must follow the currency,
    // as the old index no longer exists.
    player.Currencies().RemoveAt(0);
    List().UpdateData(&player);
    EXPECT_EQ(List().CacheSelectionManager().Count(), 1);
    EXPECT_EQ(List().CacheSelectionManager().SelectedUI(), List().CacheSelectionManager().Get(0));
    EXPECT_TRUE(IsShown("Detail"));

    // With the last currency gone, nothing can stay selected and the detail view closes.
    player.Currencies().RemoveAt(0);
    List().UpdateData(&player);
    EXPECT_FALSE(IsShown("Detail"));

    PlayerCharacterData other;
    other.Currencies().Add(CharacterCurrency::Create(*penny, 40));
    // Set before the other character is given, so that the list does not go back to the playing
    // one when it is shown again.
    List().SetNotForOwningCharacter(true);
    List().UpdateData(&other);
    // Hiding and showing is the moment at which the list could fall back to the playing character.
    // That one has no currencies left, so a count of 0 would reveal it.
    NodeNamed("List").SetActive(false);
    NodeNamed("List").SetActive(true);
    ASSERT_EQ(List().CacheSelectionManager().Count(), 1);
    EXPECT_EQ(List().CacheSelectionManager().Get(0)->Data().targetAmount, 40);

    // Amounts that a reward or a price names are listed as records; one without a currency is left out.
    const std::vector<CurrencyAmount> amounts{{shell, 7}, {nullptr, 3}, {penny, 1}};
    // Three amounts give two rows, as the one without a currency is skipped and the others keep
    // their order. The character's own 40 Wrackpenny play no part: the second row shows 1.
    List().UpdateData(&other, amounts);
    ASSERT_EQ(List().CacheSelectionManager().Count(), 2);
    EXPECT_EQ(List().CacheSelectionManager().Get(0)->Data().characterCurrency.dataId, shell->DataId());
    EXPECT_EQ(List().CacheSelectionManager().Get(0)->Data().targetAmount, 7);
    EXPECT_EQ(List().CacheSelectionManager().Get(1)->Data().targetAmount, 1);
}

} // namespace
} // namespace Fenwyr::Testing
