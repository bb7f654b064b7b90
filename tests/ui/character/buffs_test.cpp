/*
 * Checks how buffs are shown: the details of a buff, the list of a character's running buffs with
 * their countdowns, and the entries for applied effects, resistances and removals. The fixture
 * builds a scene and a living player; tests fill in records, pass them on through SetData,
 * UpdateData or Setup, and read labels and rows back. The lists hand their selected entry to a
 * separate details view through a selection manager. Countdown texts also depend on time, so those
 * tests step frames or set the simulated clock before reading.
 */
#include "character_fixture.hpp"
#include "engine/base/tasks/clock.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/buffs/buff_removal.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/stats/attribute.hpp"
#include "support/frames.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/buffs/ui_character_buffs.hpp"
#include "ui/character/buffs/ui_level_chances.hpp"
#include "ui/character/buffs/ui_status_effect_applyings.hpp"

namespace Fenwyr::Testing {
namespace {

// The three details views start inactive in the scene, so finding one shown proves that its list
// opened it.
class Buffs : public CharacterViewTest {
protected:
    void SetUp() override {
        CharacterViewTest::SetUp();
        Show(R"(
            {"name": "Buff", "components": {"UIBuff": {"uiTextDuration": "Duration", "uiTextExtras": "Extras",
                "uiTextRemoveBuffWhenAttackChance": "Chance", "uiTextRecoveryHp": "Recovery",
                "isExtendDurationObject": "Extends"}},
             "children": [{"name": "Duration", "components": {"Label": {}}}, {"name": "Extras", "components": {"Label": {}}},
                          {"name": "Chance", "components": {"Label": {}}}, {"name": "Recovery", "components": {"Label": {}}},
                          {"name": "Extends"}]},
            {"name": "List", "components": {"UICharacterBuffs": {"uiPrefab": "Row", "uiContainer": "Rows",
                                                                 "uiDialog": "Details"}},
             "children": [{"name": "Rows", "components": {"ColumnLayout": {}}, "children": [
                 {"name": "Row", "components": {"UICharacterBuff": {"uiTextTitle": "Title",
                                                                    "uiTextRemainsDuration": "Left"}},
                  "children": [{"name": "Title", "components": {"Label": {}}},
                               {"name": "Left", "components": {"Label": {}}}]}]}]},
            {"name": "Applyings", "components": {"UIStatusEffectApplyings": {"uiPrefab": "Applying",
                "uiContainer": "ApplyingRows", "uiDialog": "ApplyingDetails", "uiTextAllEntries": "AllApplyings"}},
             "children": [{"name": "AllApplyings", "components": {"Label": {}}},
                          {"name": "ApplyingRows", "components": {"ColumnLayout": {}}, "children": [
                              {"name": "Applying", "components": {"UIStatusEffectApplying": {}}}]}]},
            {"name": "ApplyingDetails", "active": false,
             "components": {"UIStatusEffectApplying": {"textApplyingTarget": "Target", "uiBuff": "ApplyingBuff"}},
             "children": [{"name": "Target", "components": {"Label": {}}},
                          {"name": "ApplyingBuff", "components": {"UIBuff": {"uiTextDuration": "BuffDuration"}},
                           "children": [{"name": "BuffDuration", "components": {"Label": {}}}]}]},
            {"name": "Resistances", "components": {"Label": {}, "UIStatusEffectResistances": {"uiTextAllEntries": ".",
                "uiPrefab": "Resistance", "uiContainer": "ResistanceRows", "uiDialog": "ResistanceDetails"}},
             "children": [{"name": "ResistanceRows", "components": {"ColumnLayout": {}}, "children": [
                 {"name": "Resistance", "components": {"UIStatusEffectResistance": {"uiTextEntriesOnly": "Levels",
                     "uiGameDataElements": {"uiTextTitle": "Effect"}}},
                  "children": [{"name": "Levels", "components": {"Label": {}}},
                               {"name": "Effect", "components": {"Label": {}}}]}]}]},
            {"name": "ResistanceDetails", "active": false,
             "components": {"UIStatusEffectResistance": {"uiTextTitleWithEntries": "ResistanceLine"}},
             "children": [{"name": "ResistanceLine", "components": {"Label": {}}}]},
            {"name": "Removals", "components": {"Label": {}, "UIBuffRemovals": {"uiTextAllEntries": ".",
                "uiPrefab": "Removal", "uiContainer": "RemovalRows"}},
             "children": [{"name": "RemovalRows", "components": {"ColumnLayout": {}}, "children": [
                 {"name": "Removal", "components": {"UIBuffRemoval": {"uiTextTitleWithEntries": "RemovalLine",
                     "uiGameDataElements": {"uiTextTitle": "Removed"}}},
                  "children": [{"name": "RemovalLine", "components": {"Label": {}}},
                               {"name": "Removed", "components": {"Label": {}}}]}]}]},
            {"name": "Details", "active": false, "components": {"UICharacterBuff": {"uiTextTitle": "DetailTitle"}},
             "children": [{"name": "DetailTitle", "components": {"Label": {}}}]})");
        // The lookup runs after the base SetUp, and the tests use its result both as a key in a
        // buff and as an attribute of the player.
        knack = Engine::Content::Find<Attribute>("Knack");
        // The list shows nothing for a character with no hit points, so the player has to be alive
        // before a test fills it.
        player.SetCurrentHp(10);
    }

    UIBuff& View() const { return Get<UIBuff>("Buff"); }
    UICharacterBuffs& List() const { return Get<UICharacterBuffs>("List"); }

    /// The titles of the rows that are shown.
    std::vector<std::string> Rows() const {
        std::vector<std::string> titles;
        for (const UICharacterBuff* row : NodeNamed("Rows").FindAllInChildren<UICharacterBuff>()) {
            // The Row prefab sits inside the Rows container and can be found by the search, so
            // rows that are not active are skipped.
            if (row->GetNode().IsActive()) {
                titles.push_back(row->uiTextTitle->GetText());
            }
        }
        return titles;
    }

    // Builds a record of a status effect. The name has to exist in the content, because its DataId
    // is read straight away. Normally remains is the time left in seconds, but for a buff with
    // useRealTime it is the moment of the end.
    CharacterBuff Effect(std::string_view name, float remains) const {
        CharacterBuff buff =
            CharacterBuff::Create(BuffType::StatusEffect, Engine::Content::Find<StatusEffect>(name)->DataId());
        // The id is set to the name so that a test can recognise the record again in another view.
        buff.id = name;
        buff.buffRemainsDuration = remains;
        return buff;
    }

    Attribute* knack = nullptr;
};

TEST_F(Buffs, AttributesRaiseTheLevelShownAndAnEmptyShareRaisesNothing) {
    Buff buff;
    buff.duration = {.baseAmount = 10, .amountIncreaseEachLevel = 5};
    // Each full 10 points of Knack add a level, so 25 points raise level 1 by two, to 3. The
    // duration is then 10 + 5 * 2 = 20. The share of 0 must add nothing, where a plain division
    // would have no usable result.
    buff.strengthenedByAttributes = {{knack, 10}, {knack, 0}};
    player.Attributes().Add(CharacterAttribute::Create(*knack, 25));
    // The view is given a pointer to the local buff and the level 1. After each change to the
    // buff, SetData is called again before the labels are read.
    View().SetData({&buff, 1});
    EXPECT_EQ(TextOf("Duration"), "Duration: 20 s");

    // A duration of zero hides its label. The recovery has no increase for each level, so it stays
    // at 3 even though the attributes still raise the level.
    buff.duration = {};
    buff.recoveryHp = {.baseAmount = 3};
    View().SetData({&buff, 1});
    EXPECT_FALSE(IsShown("Duration"));
    EXPECT_EQ(TextOf("Recovery"), "Recovery Hp: 3");
}

TEST_F(Buffs, ChancesShowTwoDecimalsAndFlagsAreNamed) {
    Buff buff;
    buff.removeBuffWhenAttackChance = {.baseAmount = 0.125f};
    View().SetData({&buff, 1});
    EXPECT_EQ(TextOf("Chance"), "12.50% chance to end on attacking");
    // No flag is set yet, so the text that names the flags is hidden along with the object for
    // extending.
    EXPECT_FALSE(IsShown("Extras"));
    EXPECT_FALSE(IsShown("Extends"));

    // One flag drives two outputs: a phrase in the extras text and the object that is shown.
    buff.isExtendDuration = true;
    View().SetData({&buff, 1});
    EXPECT_EQ(TextOf("Extras"), "Applying it again extends it");
    EXPECT_TRUE(IsShown("Extends"));
}

TEST_F(Buffs, TheListShowsRunningBuffsOfTheLivingAndKeepsTheSelection) {
    player.Buffs().Add(Effect("Dazed", 3));
    // This record has no time left and must be skipped, so the list has two rows for three
    // records.
    player.Buffs().Add(Effect("Poisoned", 0));
    player.Buffs().Add(Effect("Poisoned", 5));
    List().UpdateData(&player);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Dazed", "Poisoned"}));

    // The index counts rows, not records: the running Poisoned is row 1 but record 2, because the
    // record that has run out has no row.
    List().CacheSelectionManager().SelectAt(1);
    EXPECT_EQ(TextOf("DetailTitle"), "Poisoned");
    // Removing Dazed moves the selected buff from row 1 to row 0. The selection has to follow the
    // buff, and the details must stay open.
    player.Buffs().RemoveAt(0);
    List().UpdateData(&player);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Poisoned"}));
    EXPECT_TRUE(IsShown("Details"));
    EXPECT_EQ(List().CacheSelectionManager().SelectedUI(), List().CacheSelectionManager().Get(0));

    // The records are still there, but death empties the list and closes the details.
    player.SetCurrentHp(0);
    List().UpdateData(&player);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(IsShown("Details"));
}

TEST_F(Buffs, TheCountdownRunsOnAndTakesARecordOnlyWhenItDiffersByMoreThanASecond) {
    player.Buffs().Add(Effect("Dazed", 10));
    List().UpdateData(&player);
    UICharacterBuff& row = *List().CacheSelectionManager().Get(0);
    // The order of the records matters, because each is compared with the countdown that the one
    // before left behind. 10.4 is within a second of the running 10 and is ignored; 12 is two
    // seconds away and is taken over; 11.5 is then close enough to be ignored again.
    for (const auto& [record, shown] : {std::pair(10.0f, "10"), {10.4f, "10"}, {12.0f, "12"}, {11.5f, "12"}}) {
        row.Setup(Effect("Dazed", record), &player, 0);
        StepFrames(1);
        EXPECT_EQ(row.uiTextRemainsDuration->GetText(), shown) << record;
    }
    // No new record arrives here, so the row has to count down from 12 to 10 by itself as the
    // frames pass.
    StepFrames(120);
    EXPECT_EQ(row.uiTextRemainsDuration->GetText(), "10");
}

TEST_F(Buffs, AppliedEffectsAreListedAtTheSourceLevelAndTheFirstIsShownInDetail) {
    auto* dazed = Engine::Content::Find<StatusEffect>("Dazed");
    auto* poisoned = Engine::Content::Find<StatusEffect>("Poisoned");
    // The middle entry has no effect and must leave no line and no gap. Poisoned has a fixed buff
    // level of 1 but is still listed with "Lv. 3", since the text names the level of the source.
    const std::vector<StatusEffectApplying> applyings{
        {dazed, {.baseAmount = 1, .amountIncreaseEachLevel = 1}}, {nullptr, {}}, {poisoned, {.baseAmount = 1}}};
    Get<UIStatusEffectApplyings>("Applyings").UpdateData(applyings, 3, UIStatusEffectApplyingTarget::Enemy);
    EXPECT_EQ(TextOf("AllApplyings"), "Applies Dazed, Lv. 3 to enemy\nApplies Poisoned, Lv. 3 to enemy");
    // Nothing was selected by the test, so the list itself has opened the first entry.
    EXPECT_TRUE(IsShown("ApplyingDetails"));
    EXPECT_EQ(TextOf("Target"), "Applies Dazed, Lv. 3 to enemy");
    // Dazed lasts 1.5 s and 0.1 s more each level; at level 3 the effect gives its buff level 3.
    EXPECT_EQ(TextOf("BuffDuration"), "Duration: 2 s");

    // An empty list hides the joined text and closes the details that the first call opened.
    Get<UIStatusEffectApplyings>("Applyings").UpdateData({}, 3, UIStatusEffectApplyingTarget::Enemy);
    EXPECT_FALSE(IsShown("AllApplyings"));
    EXPECT_FALSE(IsShown("ApplyingDetails"));
}

TEST_F(Buffs, ChancesAreSharedOutOverTheLevelsThatTheyReach) {
    auto* dazed = Engine::Content::Find<StatusEffect>("Dazed");
    auto& resistances = Get<UIStatusEffectResistances>("Resistances");
    resistances.isBonus = true;
    resistances.UpdateData({{dazed, 0.5f}});
    // Just the start of the text is compared, which leaves the share of each level open. The "+"
    // comes from isBonus.
    EXPECT_TRUE(TextOf("Resistances").starts_with("+Dazed resistance: Lv.1 "));
    resistances.UpdateData({});
    EXPECT_FALSE(IsShown("Resistances"));

    BuffRemoval removal{.source = {BuffType::StatusEffect, dazed}};
    // The same total of 2.5 is spread over one level when maxChance is 1 and over three when it is
    // 3. Each level prints one percentage, so counting the percent signs counts the levels.
    for (const auto& [maxChance, levels] : {std::pair(1.0f, 1), {3.0f, 3}}) {
        removal.maxChance = maxChance;
        Get<UIBuffRemovals>("Removals").UpdateData({{&removal, 2.5f}});
        const std::string text = TextOf("Removals");
        EXPECT_TRUE(text.starts_with("Chance to remove Dazed buff: Lv.1 ")) << text;
        EXPECT_EQ(std::ranges::count(text, '%'), levels) << text;
    }
}

TEST_F(Buffs, EachChanceIsAnEntryOfItsOwnAndTheFirstIsShownInDetail) {
    auto* dazed = Engine::Content::Find<StatusEffect>("Dazed");
    auto* poisoned = Engine::Content::Find<StatusEffect>("Poisoned");
    auto& resistances = Get<UIStatusEffectResistances>("Resistances");
    resistances.UpdateData({{poisoned, 0.5f}, {dazed, 0.25f}});
    std::vector<std::string> rows;
    for (const UIStatusEffectResistance* row :
         NodeNamed("ResistanceRows").FindAllInChildren<UIStatusEffectResistance>()) {
        if (row->GetNode().IsActive()) {
            rows.push_back(row->uiGameDataElements.uiTextTitle->GetText() + ": " + row->uiTextEntriesOnly->GetText());
        }
    }
    // An assertion that stops the test, because the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].starts_with("Poisoned: Lv.1 ")) << rows[0];
    EXPECT_TRUE(rows[1].starts_with("Dazed: Lv.1 ")) << rows[1];
    // The entries keep the order given, so the details show Poisoned, which was passed first.
    EXPECT_TRUE(IsShown("ResistanceDetails"));
    EXPECT_TRUE(TextOf("ResistanceLine").starts_with("Poisoned resistance: Lv.1 ")) << TextOf("ResistanceLine");

    // A removal's entry is titled by the buff that it removes.
    BuffRemoval removal{.source = {BuffType::StatusEffect, dazed}, .maxChance = 3.0f};
    Get<UIBuffRemovals>("Removals").UpdateData({{&removal, 2.5f}});
    auto* entry = Get<UIBuffRemovals>("Removals").CacheSelectionManager().Get(0);
    // Stops the test if there is no entry, since the pointer is used right after.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->uiGameDataElements.uiTextTitle->GetText(), "Dazed");
    // With a single removal the joined text and the line of its entry must be the same.
    EXPECT_EQ(entry->uiTextTitleWithEntries->GetText(), TextOf("Removals"));

    resistances.UpdateData({});
    EXPECT_EQ(resistances.CacheList().ListCount(), 0);
    EXPECT_FALSE(IsShown("ResistanceDetails"));
}

TEST_F(Buffs, AViewOfABuffPassesItsRecordAndItsPlaceToItsCloneButNotItsCharacter) {
    auto& row = *NodeNamed("Row").FindComponent<UICharacterBuff>();
    auto& details = Get<UICharacterBuff>("Details");
    // Setting up the row now also sets up the details view as its clone.
    row.clones = {details};
    PlayerCharacterData stranger;
    stranger.SetId("stranger");
    // The stranger has an id of its own, so the row no longer belongs to the player's character.
    // The clone receives the record and the index 2 but not the stranger, and so still counts as
    // the owner's.
    row.Setup(Effect("Poisoned", 5), &stranger, 2);
    EXPECT_EQ(TextOf("DetailTitle"), "Poisoned");
    EXPECT_EQ(details.Data().id, "Poisoned");
    EXPECT_EQ(details.IndexOfData, 2);
    EXPECT_FALSE(row.IsOwningCharacter());
    EXPECT_TRUE(details.IsOwningCharacter());
}

TEST_F(Buffs, TheStaminaFoodAndWaterTextsAreLeftAsAuthored) {
    Show(R"({"name": "Meal", "components": {"UIBuff": {"uiTextRecoveryHp": "Hp", "uiTextRecoveryStamina": "Stamina",
                 "uiTextRecoveryFood": "Food", "uiTextRecoveryWater": "Water"}},
             "children": [{"name": "Hp", "components": {"Label": {}}},
                          {"name": "Stamina", "components": {"Label": {"text": "-"}}},
                          {"name": "Food", "components": {"Label": {"text": "-"}}},
                          {"name": "Water", "components": {"Label": {"text": "-"}}}]})");
    // The hp label proves that SetData has written to this view. The "-" authored in the other
    // labels would reveal one that was overwritten.
    Buff buff;
    buff.recoveryHp = {.baseAmount = 3};
    Get<UIBuff>("Meal").SetData({&buff, 1});
    EXPECT_EQ(TextOf("Hp"), "Recovery Hp: 3");
    for (const char* name : {"Stamina", "Food", "Water"}) {
        EXPECT_EQ(TextOf(name), "-") << name;
        EXPECT_TRUE(IsShown(name)) << name;
    }
}

TEST_F(Buffs, ABuffThatRunsOnRealTimeCountsDownToItsEndOnTheServersClock) {
    auto& poisoned = *Engine::Content::Find<StatusEffect>("Poisoned");
    // This is a reference to the content's own object, so the view sees the flag when it looks up
    // the effect.
    poisoned.buff.useRealTime = true;
    // The clock is set in milliseconds, here 900.5 seconds. The record ends at second 1000, so the
    // row shows 100.
    Engine::Clock::Simulate(900'500);
    player.Buffs().Add(Effect("Poisoned", 1000));
    List().UpdateData(&player);
    UICharacterBuff& row = *List().CacheSelectionManager().Get(0);
    StepFrames(1);
    EXPECT_EQ(row.uiTextRemainsDuration->GetText(), "100");
    // The record holds the end, so frames passing change nothing but the clock.
    StepFrames(30);
    // The expected text is worked out from the clock at this moment, because the clock may have
    // moved on during the frames.
    EXPECT_EQ(row.uiTextRemainsDuration->GetText(), std::to_string(1000 - Engine::Clock::UnixSeconds()));
    // The clock is now 200 seconds past the end, and the text must stop at 0 instead of going
    // negative.
    Engine::Clock::Simulate(1'200'000);
    StepFrames(1);
    EXPECT_EQ(row.uiTextRemainsDuration->GetText(), "0");
}

} // namespace
} // namespace Fenwyr::Testing
