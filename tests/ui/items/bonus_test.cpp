/*
 * Checks the text that equipment sets and sockets show for their bonuses. The fixture builds one
 * small screen; a test hands data to a widget found by name and then reads its label or the string
 * it returns. Where colour marks something, the wording is compared with the markup stripped and
 * the raw text is searched for the colour tags. The sockets test also reads the list of stones,
 * which is filled by the same SetData call as the text.
 */
#include "engine/render/markup.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "item_views_fixture.hpp"
#include "support/frames.hpp"
#include "ui/items/equipment/ui_equipment_bonus.hpp"
#include "ui/items/lists/ui_character_items.hpp"

#include <gmock/gmock.h>

namespace Fenwyr::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

// Holds a set, a sockets view with a list of stones, and a second sockets view whose isBonus flag
// makes it show the bonus places of an item instead of the ordinary ones.
class Bonuses : public ItemViewTest {
protected:
    void SetUp() override {
        ItemViewTest::SetUp();
        // Widgets are tied to their labels by the names in this JSON, so renaming a child means
        // changing the component field that points to it and the tests that read it.
        Show(R"({"name": "Set", "components": {"UIEquipmentSet": {"uiTextAllBonus": "SetText"}},
                 "children": [{"name": "SetText", "components": {"Label": {}}}]},
                {"name": "Sockets", "components": {"UIEquipmentSockets": {"uiTextAllBonus": "SocketText",
                                                                         "uiAppliedSocketEnhancerItems": "Stones"}},
                 "children": [{"name": "SocketText", "components": {"Label": {}}},
                              {"name": "Stones", "components": {"UICharacterItems": {"uiPrefab": "Stone",
                                                                                     "uiContainer": "Stones"}},
                               "children": [{"name": "Stone", "template": "screens/items/item_cell"}]}]},
                {"name": "Bonus", "components": {"UIEquipmentSockets": {"uiTextAllBonus": "BonusText", "isBonus": true}},
                 "children": [{"name": "BonusText", "components": {"Label": {}}}]})");
    }

    // Keeps the colour tags in the text, because the tags are how a set marks an earned effect.
    std::string RawText(std::string_view name) const { return Get<TextWrapper>(name).GetText(); }
};

TEST_F(Bonuses, ASetMarksTheEffectsThatThePiecesWornHaveEarned) {
    auto* oilcloth = Engine::Content::Find<EquipmentSet>("Oilcloth");
    // The pointer goes into SetData below, so a set that is not found has to end the test here.
    ASSERT_NE(oilcloth, nullptr);
    // Two pieces worn count 1: the first effect is earned, the second is not.
    Get<UIEquipmentSet>("Set").SetData({oilcloth, 1});
    // Effects not yet earned are listed too: with count 1 the (3) line is present, and the colour
    // alone tells it from the (2) line.
    EXPECT_EQ(Engine::Markup::Strip(RawText("SetText")),
              "Oilcloth\n(2) Hp: 60\n(3) Move Speed: 0.30\nBrine Resistance: +10.00%");
    EXPECT_THAT(RawText("SetText"), HasSubstr("<color=#ffa500ff>(2) Hp: 60</color>"));
    // The pattern ends at the bracket, so it catches a coloured line whatever the effect says.
    EXPECT_THAT(RawText("SetText"), Not(HasSubstr("<color=#ffa500ff>(3)")));

    // The same widget is given a lower count, so the mark must follow the latest data and not stay
    // from the call before.
    Get<UIEquipmentSet>("Set").SetData({oilcloth, 0});
    EXPECT_THAT(RawText("SetText"), Not(HasSubstr("<color=#ffa500ff>(2)")));
}

// Every kind of bonus is one line with its sign; an entry without an element is of the default one, and entries that
// give nothing leave no line.
TEST_F(Bonuses, EachKindOfBonusIsALineWithItsSign) {
    // An unknown name gives null, which the assertion below catches. Without that, a failed lookup
    // would pass as a null element, and a null element has a meaning of its own here.
    const auto data = [](const auto& registry, std::string_view name) {
        return registry.ValueOr(BaseGameData::MakeDataId(std::string(name)), nullptr);
    };
    Attribute* heft = data(GameInstance::Attributes, "Heft");
    Attribute* knack = data(GameInstance::Attributes, "Knack");
    DamageElement* brine = data(GameInstance::DamageElements, "Brine");
    BaseSkill* keelsplitter = data(GameInstance::Skills, "Keelsplitter");
    ASSERT_TRUE(heft && knack && brine && keelsplitter);
    EquipmentBonus bonus;
    // One line is left of these three: the 0 gives nothing and the last has no attribute to name.
    // A null element is treated differently, since it is read as Physical and keeps its line.
    bonus.attributes = {{heft, 3}, {knack, 0}, {nullptr, 5}};
    bonus.attributesRate = {{knack, 0.05f}};
    bonus.resistances = {{nullptr, 0.1f}, {brine, 0}};
    // A range is dropped when both its ends are 0, and 10 with 20 becomes +10~20 with one sign for
    // the pair. Rates are fractions, so 0.1 and 0.25 read +10.00~25.00%.
    bonus.damages = {{brine, {10, 20}}, {brine, {0, 0}}};
    bonus.damagesRate = {{nullptr, {0.1f, 0.25f}}};
    // A negative amount keeps its line and its minus; it is zero that removes a line, not a value
    // below one.
    bonus.armors = {{nullptr, -4}};
    bonus.armorsRate = {{brine, 0.5f}};
    bonus.skills = {{keelsplitter, -1}, {keelsplitter, 0}};
    // The order goes by kind, with the plain amounts of a kind before its rates, and no line break
    // follows the last line.
    EXPECT_EQ(Engine::Markup::Strip(Get<UIEquipmentSet>("Set").GetEquipmentBonusText(bonus)),
              "Heft: +3\n"
              "Knack: +5.00%\n"
              "Physical Resistance: +10.00%\n"
              "Brine Damage: +10~20\n"
              "Physical Damage: +10.00~25.00%\n"
              "Physical Armor: -4\n"
              "Brine Armor: +50.00%\n"
              "Keelsplitter: -1");

    // Stats come first, plain before rates, as the stats text writes them.
    bonus = {};
    // Both lines are called Hp and the percent sign tells them apart. Stats carry no plus, while
    // the skill after them does.
    bonus.stats.hp = 500;
    bonus.statsRate.hp = 0.1f;
    bonus.skills = {{keelsplitter, 2}};
    EXPECT_EQ(Engine::Markup::Strip(Get<UIEquipmentSet>("Set").GetEquipmentBonusText(bonus)),
              "Hp: 500\nHp: 10.00%\nKeelsplitter: +2");
    // No bonus gives an empty string, without a stray line break.
    EXPECT_EQ(Get<UIEquipmentSet>("Set").GetEquipmentBonusText({}), "");
}

TEST_F(Bonuses, SocketsListTheirStonesAndABlankLineForEachEmptyOne) {
    CharacterItem sword = CharacterItem::Create(Item("Pilot Cutlass"));
    const int sockets = GameAccess::Rule().GetItemMaxSocket(sword);
    // One socket holds a stone and a second must be empty, or there would be no blank line to
    // check and no entry at index 1.
    ASSERT_GE(sockets, 2);
    // Five bonus places come first: a bonus stone, a stone of another kind and three empty ones.
    sword.sockets = {Item("Stout").DataId(), Item("Surge Tidebead").DataId(), 0, 0, 0, Item("Surge Tidebead").DataId()};
    // Both views get the same sword. The ordinary one skips the five bonus places and starts at
    // index 5, where the Tidebead is.
    Get<UIEquipmentSockets>("Sockets").SetData({sword, {}});
    Get<UIEquipmentSockets>("Bonus").SetData({sword, {}});

    // The sword's list ends at index 5, so the sockets after the first have no entry and still
    // count as empty. With two sockets the text is the name and two line breaks.
    EXPECT_EQ(RawText("SocketText"), "Surge Tidebead\n" + std::string(sockets - 1, '\n'));
    EXPECT_TRUE(IsShown("SocketText"));
    // In the bonus view neither the stone of another kind nor an empty place leaves a line, not
    // even a blank one.
    EXPECT_EQ(RawText("BonusText"), "Stout\n");
    auto& stones = Get<UICharacterItems>("Stones");
    // An empty socket is an entry with data id 0, not a gap, so the list is as long as the number
    // of sockets.
    ASSERT_EQ(stones.LoadedList().size(), static_cast<std::size_t>(sockets));
    EXPECT_EQ(stones.LoadedList()[0].dataId, Item("Surge Tidebead").DataId());
    EXPECT_EQ(stones.LoadedList()[1].dataId, 0);

    // Something that is no equipment has neither.
    Get<UIEquipmentSockets>("Sockets").SetData({CharacterItem::Create(Item("Kelp Broth")), {}});
    EXPECT_FALSE(IsShown("SocketText"));
    EXPECT_FALSE(IsShown("Stones"));
}

} // namespace
} // namespace Fenwyr::Testing
