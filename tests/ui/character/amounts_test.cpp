/*
 * Checks the text and visibility that views of attributes, damage, resistances, inflictions,
 * armour, currencies, skills and stats produce from the amounts they are given. The fixture builds
 * one scene with a view for each kind; a test fetches its view by node name, sets mode fields,
 * calls SetData and reads labels with TextOf and places with IsShown. A view keeps its mode fields
 * between calls, so a later step in a test has to reset what an earlier one changed. Requirement
 * texts depend on a further piece of shared state: what the playing character held by GameInstance
 * owns.
 */
#include "character_fixture.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "support/frames.hpp"
#include "ui/character/amounts/ui_amount_entries.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/panel/ui_character_currencies.hpp"

namespace Fenwyr::Testing {
namespace {

// The scene and the data pointers are set up again for each test, because the test framework
// constructs a new fixture object every time. Mode fields that a test changes on a view are
// therefore meant to last for that test alone.
class Amounts : public CharacterViewTest {
protected:
    // Some modes come from the scene and not from the tests: Currencies starts in Requirement
    // mode, Armors is marked as a bonus, and Inflictions and Skills hide a slot's place at zero.
    // Changing one of these in the JSON changes the expected texts of tests that don't mention the
    // field.
    void SetUp() override {
        // This override replaces the base version, so the base SetUp has to be called by hand,
        // ahead of the lookups and the scene.
        CharacterViewTest::SetUp();
        // These names have to match the keys that the slots in the scene use, such as "Knack" and
        // "Wrackpenny", or a test would feed one key while reading the slot of another.
        heft = &Data<Attribute>("Heft");
        knack = &Data<Attribute>("Knack");
        physical = &Data<DamageElement>("Physical");
        brine = &Data<DamageElement>("Brine");
        penny = &Data<Currency>("Wrackpenny");
        // Each view has a text of all lines, and a slot with a root for one key.
        Show(R"(
            {"name": "Attributes", "components": {"UIAttributeAmounts": {"uiTextAllAmounts": "AllAttributes",
                "textAmounts": [{"attribute": "Knack", "uiText": "KnackText", "root": "KnackRoot"}],
                "uiEntryPrefab": "AttributeEntry", "uiListContainer": "AttributeList"}},
             "children": [{"name": "AllAttributes", "components": {"Label": {}}},
                          {"name": "KnackRoot", "children": [{"name": "KnackText", "components": {"Label": {}}}]},
                          {"name": "AttributeList", "components": {"ColumnLayout": {}}, "children": [
                              {"name": "AttributeEntry", "components": {"UICharacterAttribute": {"uiTextAmount": "Amount"}},
                               "children": [{"name": "Amount", "components": {"Label": {}}}]}]}]},
            {"name": "Damages", "components": {"UIDamageElementAmounts": {"uiTextAllDamages": "AllDamages",
                "uiTextSumDamage": "Sum", "textDamages": [{"damageElement": "Physical", "uiText": "PhysicalText", "root": "PhysicalRoot"}],
                "uiEntryPrefab": "DamageEntry", "uiListContainer": "DamageList"}},
             "children": [{"name": "AllDamages", "components": {"Label": {}}}, {"name": "Sum", "components": {"Label": {}}},
                          {"name": "PhysicalRoot", "children": [{"name": "PhysicalText", "components": {"Label": {}}}]},
                          {"name": "DamageList", "components": {"ColumnLayout": {}}, "children": [
                              {"name": "DamageEntry", "components": {"UIDamageElementAmount": {"uiTextTitleWithAmount": "Line"}},
                               "children": [{"name": "Line", "components": {"Label": {}}}]}]}]},
            {"name": "Resistances", "components": {"UIResistanceAmounts": {"uiTextAllAmounts": "AllResistances",
                "textAmounts": [{"damageElement": "Physical", "uiText": "PhysicalResistance", "root": "PhysicalResistanceRoot"}],
                "uiEntryPrefab": "ResistanceEntry", "uiListContainer": "ResistanceList"}},
             "children": [{"name": "AllResistances", "components": {"Label": {}}},
                          {"name": "PhysicalResistanceRoot", "children": [
                              {"name": "PhysicalResistance", "components": {"Label": {}}}]},
                          {"name": "ResistanceList", "components": {"ColumnLayout": {}}, "children": [
                              {"name": "ResistanceEntry", "components": {"UIResistanceAmount": {"uiTextTitleWithAmount": "Line"}},
                               "children": [{"name": "Line", "components": {"Label": {}}}]}]}]},
            {"name": "Inflictions", "components": {"UIDamageElementInflictions": {"uiTextAllInflictions": "AllInflictions",
                "inactiveIfAmountZero": true,
                "textInflictions": [{"damageElement": "Brine", "uiText": "BrineInfliction", "root": "BrineInflictionRoot"}]}},
             "children": [{"name": "AllInflictions", "components": {"Label": {}}},
                          {"name": "BrineInflictionRoot", "children": [{"name": "BrineInfliction", "components": {"Label": {}}}]}]},
            {"name": "Infliction", "components": {"UIDamageElementInfliction": {"uiTextInfliction": "InflictionText"}},
             "children": [{"name": "InflictionText", "components": {"Label": {}}}]},
            {"name": "Armors", "components": {"UIArmorAmounts": {"uiTextAllAmounts": "AllArmors", "isBonus": true,
                "uiEntryPrefab": "ArmorEntry", "uiListContainer": "ArmorList"}},
             "children": [{"name": "AllArmors", "components": {"Label": {}}},
                          {"name": "ArmorList", "components": {"ColumnLayout": {}}, "children": [
                              {"name": "ArmorEntry", "components": {"UIArmorAmount": {"uiTextTitleWithAmount": "Line"}},
                               "children": [{"name": "Line", "components": {"Label": {}}}]}]}]},
            {"name": "Currencies", "components": {"UICurrencyAmounts": {"uiTextAllAmounts": "AllCurrencies",
                "displayType": "Requirement", "textAmounts": [{"currency": "Wrackpenny", "uiText": "PennyText"}],
                "uiEntryPrefab": "CurrencyEntry", "uiListContainer": "CurrencyList"}},
             "children": [{"name": "AllCurrencies", "components": {"Label": {}}},
                          {"name": "PennyText", "components": {"Label": {}}},
                          {"name": "CurrencyList", "components": {"ColumnLayout": {}}, "children": [
                              {"name": "CurrencyEntry", "components": {"UICharacterCurrency": {"uiTextAmount": "Amount"}},
                               "children": [{"name": "Amount", "components": {"Label": {}}}]}]}]},
            {"name": "Skills", "components": {"UISkillLevels": {"uiTextAllLevels": "AllSkills", "inactiveIfLevelZero": true,
                "textLevels": [{"skill": "Knotlore", "uiText": "KnotloreText", "root": "KnotloreRoot"}]}},
             "children": [{"name": "AllSkills", "components": {"Label": {}}},
                          {"name": "KnotloreRoot", "children": [{"name": "KnotloreText", "components": {"Label": {}}}]}]},
            {"name": "Stats", "components": {"UICharacterStats": {"uiTextStats": "AllStats", "uiTextHp": "Hp"}},
             "children": [{"name": "AllStats", "components": {"Label": {}}}, {"name": "Hp", "components": {"Label": {}}}]})");
    }

    // Looked up by name on each call instead of being kept, so a test that shows its own scene
    // with the same node names can go on using this accessor.
    UIAttributeAmounts& Attributes() const { return Get<UIAttributeAmounts>("Attributes"); }

    /// The texts of the entries that a list shows, in order.
    template <typename Entry>
    std::vector<std::string> ShownEntries(std::string_view list, TextRef Entry::* text) const {
        // The label is passed as a pointer to member because entry types name it differently:
        // uiTextTitleWithAmount for armour, uiTextAmount for a currency.
        std::vector<std::string> shown;
        for (const Entry* entry : NodeNamed(list).FindAllInChildren<Entry>()) {
            // The entry prefab sits inside the list's own container, so the search through the
            // children can meet entries that are not on show. Without this filter their texts
            // would be counted too.
            if (entry->GetNode().IsActive()) {
                shown.push_back((entry->*text)->GetText());
            }
        }
        return shown;
    }
    UIDamageElementAmounts& Damages() const { return Get<UIDamageElementAmounts>("Damages"); }

    // Null until SetUp has run. The tests use these pointers as the keys of the amounts they pass
    // in.
    Attribute* heft = nullptr;
    Attribute* knack = nullptr;
    DamageElement* physical = nullptr;
    DamageElement* brine = nullptr;
    Currency* penny = nullptr;
};

// Each case compares the joined text of all lines with the single slot for Knack. The two can
// differ for the same data: a key missing from the amounts gets no line, but its slot is still
// written with a zero text.
TEST_F(Amounts, AttributeLinesFollowTheModeTheBonusAndTheZeros) {
    struct Case {
        UIAttributeAmounts::DisplayType mode;
        bool inactiveIfAmountZero;
        AttributeMap amounts;
        std::string all;
        std::string knackSlot;
        bool knackShown;
    };
    using enum UIAttributeAmounts::DisplayType;
    // isBonus is on for every case, yet a sign appears only in some. With Knack missing, a Simple
    // slot reads "+Knack: 0"; with Knack given as 0 it reads "Knack: 0". In Rate mode 0.125
    // becomes "+Knack: 12.50%" in both places.
    const Case cases[] = {
        // The zero text of a bonus slot has a "+", a simple line has none.
        {Simple, false, {{heft, 5}}, "Heft: 5", "+Knack: 0", true},
        {Simple, false, {{heft, 1200}, {knack, 0}}, "Heft: 1,200\nKnack: 0", "Knack: 0", true},
        {Simple, true, {{heft, 5}, {knack, 0}}, "Heft: 5", "Knack: 0", false},
        {Rate, false, {{knack, 0.125f}}, "+Knack: 12.50%", "+Knack: 12.50%", true},
        // What the character has stands beside what is required until it is enough.
        {Requirement, false, {{heft, 5}}, "Heft: <color=#F5806A>5</color> (yours 0)", "Knack: 0", true},
    };
    // All the cases run on one view, so each sets all three fields; otherwise a value from the
    // case before would leak in. SetData comes last so that the text it writes follows the new
    // modes.
    for (const Case& test : cases) {
        Attributes().displayType = test.mode;
        Attributes().isBonus = true;
        Attributes().inactiveIfAmountZero = test.inactiveIfAmountZero;
        Attributes().SetData(test.amounts);
        EXPECT_EQ(TextOf("AllAttributes"), test.all);
        EXPECT_EQ(TextOf("KnackText"), test.knackSlot);
        EXPECT_EQ(IsShown("KnackRoot"), test.knackShown) << test.all;
    }

    // The last case left the view in Requirement mode, so Simple is restored first. isBonus is
    // still on from the loop, which is why the slot reads "+Knack: 0" while the empty joined text
    // is hidden.
    Attributes().displayType = UIAttributeAmounts::DisplayType::Simple;
    Attributes().SetData({});
    EXPECT_FALSE(IsShown("AllAttributes"));
    EXPECT_EQ(TextOf("KnackText"), "+Knack: 0");
}

TEST_F(Amounts, AttributeEntriesAreListedInOrderWithWholeAmounts) {
    // The first call names Heft twice and is then replaced as a whole: the two entries expected
    // below come from the second call alone, in its order.
    Attributes().SetData({{heft, 1}, {knack, 1}, {heft, 1}});
    // A fraction is rounded up here, so 2.2 shows as 3. Armour behaves differently: 4.4 shows as 4
    // in a later test.
    Attributes().SetData({{knack, 2.2f}, {heft, 7}});
    StepFrames(1);
    const auto entries = NodeNamed("AttributeList").FindAllInChildren<UICharacterAttribute>();
    std::vector<std::string> shown;
    // The entry in the scene has a label for its amount but none for its title, so the title is
    // taken from the attribute that the entry holds.
    for (const UICharacterAttribute* entry : entries) {
        if (entry->GetNode().IsActive()) {
            shown.push_back(entry->GetAttribute()->Title() + "=" + entry->uiTextAmount->GetText());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Knack=3", "Heft=7"}));
}

TEST_F(Amounts, DamageRangesAddUpAndARangeFromZeroKeepsItsSlot) {
    Damages().inactiveIfAmountZero = true;
    // Zero is judged by the whole range. Physical runs from 0 to 5, so it keeps its line and its
    // place even with inactiveIfAmountZero on, while Brine at 0 to 0 gets no line. The slot shows
    // just the upper end, 5.
    Damages().SetData({{physical, {0, 5}}, {brine, {0, 0}}});
    EXPECT_EQ(TextOf("AllDamages"), "Physical Damage: 0~5");
    EXPECT_TRUE(IsShown("PhysicalRoot"));
    EXPECT_EQ(TextOf("PhysicalText"), "5");

    // The sum adds lower and upper ends separately: 1 + 3 = 4 and 2 + 5 = 7.
    Damages().SetData({{brine, {1, 2}}, {physical, {3, 5}}});
    EXPECT_EQ(TextOf("Sum"), "4~7");
    // In Rate mode the ends are added first and shown as percentages: 0.1 + 0.3 gives 40.00 and
    // 0.2 + 0.5 gives 70.00, with one percent sign for the range. The slot again takes the upper
    // end, 0.5.
    Damages().displayType = UIDamageElementAmounts::DisplayType::Rate;
    Damages().SetData({{brine, {0.1f, 0.2f}}, {physical, {0.3f, 0.5f}}});
    EXPECT_EQ(TextOf("Sum"), "40.00~70.00%");
    EXPECT_EQ(TextOf("PhysicalText"), "%50");

    // With no damage at all the sum is still written, in the format of the current mode, whereas
    // the joined text is hidden.
    Damages().SetData({});
    EXPECT_EQ(TextOf("Sum"), "0.00~0.00%");
    EXPECT_FALSE(IsShown("AllDamages"));
}

TEST_F(Amounts, ResistancesSkipZerosAndArmoursNeverCarryASign) {
    auto& resistances = Get<UIResistanceAmounts>("Resistances");
    resistances.isBonus = true;
    resistances.SetData({{brine, 0.15f}, {physical, 0}});
    EXPECT_EQ(TextOf("AllResistances"), "+Brine Resistance: 15.00%");
    // A zero gets no line even when it is the sole entry, so the joined text ends up empty and its
    // label is hidden.
    resistances.SetData({{physical, 0}});
    EXPECT_FALSE(IsShown("AllResistances"));

    // The scene marks this view as a bonus, so the missing "+" shows that armour ignores the flag.
    // The amount is rounded to a whole number, 12.6 to 13.
    Get<UIArmorAmounts>("Armors").SetData({{physical, 12.6f}});
    EXPECT_EQ(TextOf("AllArmors"), "Physical Armor: 13");
}

// A slot written by position reads as it always read where its order has not changed that meaning: a key and its
// amount. An element's slot gives its element's name by name.
TEST_F(Amounts, SlotsWrittenByPositionTakeTheirTextsInOrder) {
    // This scene reuses the node names Damages and Attributes, so the accessors of the fixture
    // reach the new views. The Knack slot is written with named fields; the Heft slot is an array,
    // read as key and then text, and has no root. Neither view is a bonus here, hence no signs
    // below.
    Show(
        R"({"name": "Damages", "components": {"UIDamageElementAmounts": {"textDamages": [
                 {"damageElement": "Brine", "uiElementName": "BrineName", "uiText": "BrineText"}]}},
             "children": [{"name": "BrineName", "components": {"Label": {}}},
                          {"name": "BrineText", "components": {"Label": {}}}]},
            {"name": "Attributes", "components": {"UIAttributeAmounts": {"inactiveIfAmountZero": true,
                "textAmounts": [{"attribute": "Knack", "uiText": "KnackText", "root": "KnackRoot"}, ["Heft", "HeftText"]]}},
             "children": [{"name": "KnackRoot", "children": [{"name": "KnackText", "components": {"Label": {}}}]},
                          {"name": "HeftText", "components": {"Label": {}}}]})");
    Damages().SetData({{brine, {1, 3}}});
    EXPECT_EQ(TextOf("BrineName"), "Brine");
    EXPECT_EQ(TextOf("BrineText"), "3");
    // Knack is given as 0, so its root is hidden, but the text inside is written all the same and
    // can still be read. Heft has no root that could hide.
    Attributes().SetData({{knack, 0}, {heft, 2}});
    EXPECT_EQ(TextOf("KnackText"), "Knack: 0");
    EXPECT_FALSE(IsShown("KnackRoot"));
    EXPECT_EQ(TextOf("HeftText"), "Heft: 2");
}

TEST_F(Amounts, ResistanceEntriesShowPercentagesInTheirOwnOrder) {
    Get<UIResistanceAmounts>("Resistances").SetData({{brine, 0.25f}, {physical, 0.125f}});
    StepFrames(1);
    EXPECT_EQ(ShownEntries("ResistanceList", &UIResistanceAmount::uiTextTitleWithAmount),
              (std::vector<std::string>{"Brine Resistance: 25.00%", "Physical Resistance: 12.50%"}));
}

// A missing resistance writes its slot without a sign even on a bonus view, unlike the attribute
// slot that reads "+Knack: 0". The sign returns with the first amount above zero, here 0.2 as
// "+20.00%" after the title.
TEST_F(Amounts, AResistanceSlotIsWrittenWithoutASignAtZeroAndItsPlaceNeverHides) {
    auto& resistances = Get<UIResistanceAmounts>("Resistances");
    resistances.isBonus = true;
    resistances.SetData({{brine, 0.5f}});
    EXPECT_EQ(TextOf("PhysicalResistance"), "Physical Resistance: 0.00%");
    EXPECT_TRUE(IsShown("PhysicalResistanceRoot"));
    resistances.SetData({{physical, 0.2f}});
    EXPECT_EQ(TextOf("PhysicalResistance"), "+Physical Resistance: 20.00%");
    // Zero given outright must leave the place shown just as a missing key did above.
    resistances.SetData({{physical, 0}});
    EXPECT_TRUE(IsShown("PhysicalResistanceRoot"));
}

TEST_F(Amounts, ArmourDamageAndCurrencyEntriesAreListedInTheOrderGiven) {
    // Both roundings are covered: 4.4 goes down to 4 and 12.6 goes up to 13. Brine comes first
    // because it was given first.
    Get<UIArmorAmounts>("Armors").SetData({{brine, 4.4f}, {physical, 12.6f}});
    Damages().SetData({{physical, {2, 6}}, {brine, {0, 0}}});
    // The player holds 3 against a requirement of 1,250, so an entry that showed the wrong one of
    // the two amounts would fail the check.
    player.Currencies().Add(CharacterCurrency::Create(*penny, 3));
    Get<UICurrencyAmounts>("Currencies").SetData({{penny, 1250}});
    StepFrames(1);
    EXPECT_EQ(ShownEntries("ArmorList", &UIArmorAmount::uiTextTitleWithAmount),
              (std::vector<std::string>{"Brine Armor: 4", "Physical Armor: 13"}));
    // A range of nothing gets no line, but it is still an entry.
    EXPECT_EQ(TextOf("AllDamages"), "Physical Damage: 2~6");
    EXPECT_EQ(ShownEntries("DamageList", &UIDamageElementAmount::uiTextTitleWithAmount),
              (std::vector<std::string>{"Physical Damage: 2~6", "Brine Damage: 0~0"}));
    // An entry shows the amount required, not what the player has.
    EXPECT_EQ(ShownEntries("CurrencyList", &UICharacterCurrency::uiTextAmount), (std::vector<std::string>{"1,250"}));

    // No frame runs between emptying the list and reading it, so the old entries must be off show
    // as soon as SetData returns.
    Get<UIArmorAmounts>("Armors").SetData({});
    EXPECT_TRUE(ShownEntries("ArmorList", &UIArmorAmount::uiTextTitleWithAmount).empty());
}

// Physical acts as the default element and is left unnamed in the text, while Brine is named.
TEST_F(Amounts, AnInflictionNamesItsElementUnlessItIsTheDefaultOne) {
    auto& inflictions = Get<UIDamageElementInflictions>("Inflictions");
    // With no data the slot is still written, with 0%, and the joined text is hidden.
    inflictions.SetData({});
    EXPECT_EQ(TextOf("BrineInfliction"), "Inflict 0% as Brine damage");
    EXPECT_FALSE(IsShown("AllInflictions"));
    // Percentages are whole here: 0.254 is 25.4% and shows as 25%.
    inflictions.SetData({{physical, 1.5f}, {brine, 0.254f}});
    EXPECT_EQ(TextOf("AllInflictions"), "Inflict 150% damage\nInflict 25% as Brine damage");
    EXPECT_EQ(TextOf("BrineInfliction"), "Inflict 25% as Brine damage");
    EXPECT_TRUE(IsShown("BrineInflictionRoot"));
    // The scene sets inactiveIfAmountZero, so Brine at 0 loses both its line and its place.
    inflictions.SetData({{brine, 0}, {physical, 0.5f}});
    EXPECT_EQ(TextOf("AllInflictions"), "Inflict 50% damage");
    EXPECT_FALSE(IsShown("BrineInflictionRoot"));

    // One infliction on its own reads the same way; without an element it is the default one.
    auto& single = Get<UIDamageElementInfliction>("Infliction");
    const std::pair<UIDamageElementInflictionData, std::string> cases[] = {
        {{nullptr, 0.25f}, "Inflict 25% damage"},
        {{physical, 0.25f}, "Inflict 25% damage"},
        {{brine, 2.0f}, "Inflict 200% as Brine damage"},
    };
    for (const auto& [data, text] : cases) {
        single.SetData(data);
        EXPECT_EQ(TextOf("InflictionText"), text);
    }
}

TEST_F(Amounts, ARequirementIsMeasuredAgainstThePlayingCharacter) {
    auto& currencies = Get<UICurrencyAmounts>("Currencies");
    player.Currencies().Add(CharacterCurrency::Create(*penny, 10));
    // A currency that is missing from the data is written with 0 as required and 0 as held,
    // although the player has 10. The two formats differ just in whether the part in brackets is
    // shown.
    currencies.SetData({});
    EXPECT_EQ(TextOf("PennyText"), "Wrackpenny: 0");
    currencies.useSimpleFormatIfAmountEnough = false;
    currencies.SetData({});
    EXPECT_EQ(TextOf("PennyText"), "Wrackpenny: 0 (you have 0)");
    currencies.useSimpleFormatIfAmountEnough = true;
    // Holding exactly the required amount counts as enough: 10 against 10 gives the simple text.
    // At 30 against 10 the requirement is coloured and the player's amount added.
    currencies.SetData({{penny, 10}});
    EXPECT_EQ(TextOf("AllCurrencies"), "Wrackpenny: 10");
    currencies.SetData({{penny, 30}});
    EXPECT_EQ(TextOf("AllCurrencies"), "Wrackpenny: <color=#F5806A>30 (you have 10)</color>");
    // With no playing character the amount held counts as 0, not as the 10 that the player still
    // has. SetData is called again so that the text is written under the new state.
    GameInstance::SetPlayingCharacter(nullptr);
    currencies.SetData({{penny, 30}});
    EXPECT_EQ(TextOf("AllCurrencies"), "Wrackpenny: <color=#F5806A>30 (you have 0)</color>");
}

TEST_F(Amounts, SkillLevelsAreMeasuredAgainstThePlayingCharactersOwnLevels) {
    auto& skills = Get<UISkillLevels>("Skills");
    BaseSkill* knotlore = &Data<BaseSkill>("Knotlore");
    BaseSkill* deckLegs = &Data<BaseSkill>("Deck Legs");
    // Knotlore is held at level 2 and Deck Legs not at all, so the Requirement cases below measure
    // against 2 and 0.
    player.Skills().Add(CharacterSkill::Create(*knotlore, 2));
    struct Case {
        UISkillLevels::DisplayType mode;
        bool simpleIfEnough;
        SkillLevelMap levels;
        std::string all;
        std::string knotloreSlot;
        bool knotloreShown;
    };
    using enum UISkillLevels::DisplayType;
    // In Requirement mode the colour marks a shortfall: level 3 against 2 is coloured. Level 2
    // against 2 is enough and takes the simple form; with simpleIfEnough off, level 1 against 2
    // keeps the long form but without colour.
    const Case cases[] = {
        {Simple, true, {{knotlore, 3}, {deckLegs, 0}}, "Knotlore: 3", "Knotlore: 3", true},
        // A level of 0 is left out of the text and hides its place.
        {Simple, true, {{knotlore, 0}, {deckLegs, 4}}, "Deck Legs: 4", "Knotlore: 0", false},
        {Requirement,
         true,
         {{knotlore, 3}, {deckLegs, 1}},
         "Knotlore: <color=#F5806A>level 3</color> (yours 2)\nDeck Legs: <color=#F5806A>level 1</color> (yours 0)",
         "Knotlore: <color=#F5806A>level 3</color> (yours 2)",
         true},
        {Requirement, true, {{knotlore, 2}}, "Knotlore: 2", "Knotlore: 2", true},
        {Requirement, false, {{knotlore, 1}}, "Knotlore: level 1 (yours 2)", "Knotlore: level 1 (yours 2)", true},
    };
    for (const Case& test : cases) {
        skills.displayType = test.mode;
        skills.useSimpleFormatIfLevelEnough = test.simpleIfEnough;
        skills.SetData(test.levels);
        EXPECT_EQ(TextOf("AllSkills"), test.all);
        EXPECT_EQ(TextOf("KnotloreText"), test.knotloreSlot) << test.all;
        EXPECT_EQ(IsShown("KnotloreRoot"), test.knotloreShown) << test.all;
    }

    // With nobody playing, every requirement counts from nothing.
    GameInstance::SetPlayingCharacter(nullptr);
    // The last case turned this flag off but left the view in Requirement mode, which the texts
    // below need. Level 1 against nothing is a shortfall, so the long form appears even with the
    // flag on.
    skills.useSimpleFormatIfLevelEnough = true;
    skills.SetData({{knotlore, 1}});
    EXPECT_EQ(TextOf("AllSkills"), "Knotlore: <color=#F5806A>level 1</color> (yours 0)");
    skills.SetData({});
    EXPECT_FALSE(IsShown("AllSkills"));
    EXPECT_EQ(TextOf("KnotloreText"), "Knotlore: 0");
}

TEST_F(Amounts, StatsPrintRatesAsPercentagesAndLeaveZerosOutOfTheText) {
    auto& stats = Get<UICharacterStats>("Stats");
    // Members not named here keep their defaults and add no line. Each stat has its own format:
    // hit points get a thousands separator, the critical rate 0.05 becomes 5.00%, and move speed
    // gets two decimals.
    stats.SetData({.hp = 1500, .criRate = 0.05f, .moveSpeed = 1.2f});
    EXPECT_EQ(TextOf("AllStats"), "Hp: 1,500\nCri. Rate: 5.00%\nMove Speed: 1.20");
    // In Rate mode every amount shown is a percentage, so hp of 0.1 reads 10.00%. The critical
    // rate, a percentage already in Simple mode, is told apart by a different title.
    stats.displayType = UICharacterStats::DisplayType::Rate;
    stats.SetData({.hp = 0.1f, .criRate = 0.05f});
    EXPECT_EQ(TextOf("AllStats"), "Hp: 10.00%\n% of Cri. Rate: 5.00%");
    // The joined text hides when nothing is left to list, but the label for hp alone still shows
    // its zero, in the Rate format that is still set.
    stats.SetData({});
    EXPECT_FALSE(IsShown("AllStats"));
    EXPECT_EQ(TextOf("Hp"), "Hp: 0.00%");
    // The mode goes back to Simple, and onlyShowText then drops the number, leaving the title of
    // each stat that isn't zero.
    stats.displayType = UICharacterStats::DisplayType::Simple;
    stats.onlyShowText = true;
    stats.SetData({.hp = 3});
    EXPECT_EQ(TextOf("AllStats"), "Hp");
}

} // namespace
} // namespace Fenwyr::Testing
