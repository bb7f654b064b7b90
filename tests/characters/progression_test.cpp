/*
 * Tests how a character is made, checked and raised: start equipment and start maps, the repair of
 * stored data, attributes, skills learnt from books, and currencies. Game data is built on the
 * spot, and the part that has to be found by data id is registered as well. The calls then change
 * a player or a new character, and the tests read back points, levels, items and messages. Ore
 * pays for some of the steps, so the amount left shows which attempts were charged.
 */
#include "characters/armoury.hpp"
#include "characters/currencies.hpp"
#include "characters/new_character.hpp"
#include "characters/player_character.hpp"
#include "characters/progression.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"
#include "game/definitions/insignia.hpp"
#include "gamedata/maps/map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"

namespace Fenwyr {

namespace {

using enum UITextKeys;

class Progression : public ArmouryTest {
protected:
    template <class Data>
    static Data& Register(const std::string& name) {
        Data& data = Make<Data>(name);
        RelatedData::Register(&data);
        return data;
    }

    int LevelOf(const BaseSkill& skill) const { return GetCharacterSkills(player).Get(&skill); }
};

TEST_F(Progression, ANewCharacterGetsWhatItsClassAndFactionStartWith) {
    auto& tide = Register<Faction>("Tide");
    auto& harbour = Make<MapInfo>("Harbour");
    harbour.startPosition = {1, 2, 3};
    auto& corsair = Make<PlayerCharacter>("Corsair");
    corsair.stats.baseStats = {.hp = 80.9f, .weightLimit = 10};
    corsair.skillLevels = {{&Make<Skill>("Slash"), 3}};
    corsair.rightHandEquipItem = maul;
    corsair.leftHandEquipItem = shield;
    corsair.armorItems = {ring, ring, ore};
    corsair.startItems = {{ore, 7, 25}, {sword, 1, 1}};
    corsair.startPointsByCondition = {{{&harbour}, &tide}};
    RelatedData::Register(&corsair);
    for (Faction* faction : {&tide, &Make<Faction>("Ember")}) {
        auto& quest = Register<Quest>(faction->name);
        quest.receiveQuestOnStart = true;
        quest.requirement.faction = {faction};
    }
    Game().startGold = 12;
    LimitSlots(3);

    PlayerCharacterData hero;
    // No class has the id 404, so the character must stay as it was, name included.
    SetNewPlayerCharacterData(hero, "Ada", 404, 1, 0);
    EXPECT_EQ(hero.CharacterName(), "");
    SetNewPlayerCharacterData(hero, "Ada", corsair.DataId(), 1, tide.DataId());
    // Health of 80.9 is cut to 80. The 25 ores fill all three slots, so the start sword finds no
    // room. Of the armour list one ring is worn, as the second is a repeat and ore is no armour,
    // and the two-handed maul leaves no place for the shield.
    EXPECT_EQ(std::tuple(hero.Level(), hero.CurrentHp(), hero.Gold()), std::tuple(1, 80, 12));
    EXPECT_EQ(Shown(hero.NonEquipItems()), "Ore*10 Ore*10 Ore*5");
    EXPECT_EQ(Shown(hero.EquipItems()), "Ring");
    EXPECT_EQ(GetRightHandItem(hero.GetEquipWeapons()), maul);
    EXPECT_TRUE(IsEmptyLeftHandSlot(hero.GetEquipWeapons()));
    // The skill is stored at level 0, not at the 3 that the class lists for it.
    EXPECT_EQ(hero.Skills().Items(), std::vector{CharacterSkill::Create(*corsair.skillLevels[0].skill, 0)});
    ASSERT_EQ(hero.Quests().Count(), 1);
    EXPECT_EQ(hero.Quests()[0].GetQuest()->name, "Tide");
    EXPECT_EQ(hero.RespawnMapName(), "Harbour");
    // The start point names a map without a position, so the map's own start position is used.
    EXPECT_EQ(hero.CurrentPosition(), harbour.startPosition);
}

TEST_F(Progression, StartPointsGoByFactionAndElseToThoseForEveryFaction) {
    auto& tide = Register<Faction>("Tide");
    auto& ember = Register<Faction>("Ember");
    auto& dock = Make<MapInfo>("Dock");
    auto& cove = Make<MapInfo>("Cove");
    auto& corsair = Make<PlayerCharacter>("Corsair");
    corsair.startMap = &Make<MapInfo>("Deck");
    corsair.startPointsByCondition = {{{&dock}, &tide}};
    const auto startOf = [&corsair](const Faction& faction) {
        PlayerCharacterData hero;
        hero.SetFactionId(faction.DataId());
        return corsair.GetStartMapAndTransform(hero).mapName;
    };
    EXPECT_EQ(startOf(tide), "Dock");
    EXPECT_EQ(startOf(ember), "Deck");
    // A start point with nullptr as its faction serves those who have no point of their own, and
    // goes before startMap. The true puts the position given here in place of the map's.
    corsair.startPointsByCondition.push_back({{&cove, true, {4, 5, 6}}, nullptr});
    EXPECT_EQ(startOf(tide), "Dock");
    EXPECT_EQ(startOf(ember), "Cove");
    PlayerCharacterData hero;
    hero.SetFactionId(ember.DataId());
    EXPECT_EQ(corsair.GetStartMapAndTransform(hero).position, Vector3(4, 5, 6));
}

TEST_F(Progression, AClassLosesTheStartEquipmentThatItCouldNotHold) {
    using enum WeaponItemEquipType;
    WeaponItem* dagger = &MakeWeapon("Dagger", DualWieldable);
    WeaponItem* torch = &MakeWeapon("Torch", OffHandOnly);
    // Without a game-wide default, a weapon may have no type at all.
    WeaponItem* stick = &MakeItem<WeaponItem>("Stick");
    Game().DefaultWeaponType = nullptr;
    stick->weaponType = nullptr;
    const std::string notWeapon = "Right hand equipment is not weapon.";
    const std::string notWeaponOrShield = "Left hand equipment is not weapon or shield.";
    const std::string twoHanded = "Cannot set left hand equipment because it's equipping `TwoHand` item.";
    const std::string offHandOnLeft = "Cannot set right hand equipment because it's equipping `OffHandOnly` item.";
    const std::string notDualWieldable =
        "Cannot set left hand equipment because it isn't equipping `DualWieldable` item.";
    const std::string leftMainHand = "Left hand weapon cannot be `MainHandOnly` or `TwoHand` item.";
    const std::string rightOffHand = "Right hand weapon cannot be `OffHandOnly` item.";
    // kept reads right hand, then left, and warnings must come in this order. Which hand loses its
    // item depends on the pair: a torch on the left costs the right hand its dagger, while a sword
    // on the right costs the left hand its dagger. The typeless stick draws two warnings by itself
    // on the left, and on the right it takes the dagger down with it.
    const struct {
        BaseItem* right;
        BaseItem* left;
        const char* kept;
        std::vector<std::string> warnings;
    } cases[] = {
        {dagger, dagger, "Dagger Dagger", {}},
        {maul, shield, "Maul -", {twoHanded}},
        {dagger, torch, "- Torch", {offHandOnLeft}},
        {sword, dagger, "Sword -", {notDualWieldable}},
        {nullptr, stick, "- -", {notWeaponOrShield, leftMainHand}},
        {torch, nullptr, "Torch -", {}},
        {torch, shield, "- Shield", {rightOffHand}},
        {ring, shield, "- Shield", {notWeapon}},
        {stick, dagger, "- -", {notWeapon, notDualWieldable}},
        {nullptr, ore, "- -", {notWeaponOrShield}},
    };
    for (const auto& test : cases) {
        PlayerCharacter corsair;
        corsair.rightHandEquipItem = test.right;
        corsair.leftHandEquipItem = test.left;
        std::vector<std::string> warnings;
        const Engine::Log::Listener listener([&warnings](const Engine::Log::Entry& entry) {
            if (entry.kind == Engine::Log::Kind::Warning) {
                warnings.push_back(entry.message);
            }
        });
        EXPECT_EQ(corsair.Validate(), !test.warnings.empty()) << test.kept;
        EXPECT_EQ(
            Shown(std::array{
                corsair.rightHandEquipItem ? CharacterItem::Create(*corsair.rightHandEquipItem) : CharacterItem::Empty,
                corsair.leftHandEquipItem ? CharacterItem::Create(*corsair.leftHandEquipItem) : CharacterItem::Empty}),
            test.kept);
        EXPECT_EQ(warnings, test.warnings) << test.kept;
    }

    PlayerCharacter corsair;
    ArmorItem* band = &MakeItem<ArmorItem>("Band");
    band->armorType = ring->armorType;
    corsair.armorItems = {nullptr, ring, ore, band};
    EXPECT_TRUE(corsair.Validate());
    // Entries are set to null, not erased, so the others keep their positions. Ore is no armour,
    // and the band has the same type as the ring before it. The second call finds nothing left to
    // change and answers false.
    EXPECT_EQ(corsair.armorItems, (std::vector<BaseItem*>{nullptr, ring, nullptr, nullptr}));
    EXPECT_FALSE(corsair.Validate());
}

TEST_F(Progression, ValidationRefundsWhatNoLongerExistsAndStowsWhatCannotBeWorn) {
    const int might = Register<Attribute>("Might").DataId();
    const int wits = Register<Attribute>("Wits").DataId();
    player.SetAttributes({{might, 3}, {404, 2}, {might, 4}});
    player.SetSkills({{Register<Skill>("Foreign").DataId(), 2}});
    player.SetEquipItems({CharacterItem::Create(*ring), CharacterItem::Create(*ore, 1, 2), CharacterItem::Empty});
    Hold(ore, shield);

    ValidateCharacterData(player);
    // The last entry for Might stays; the 3 of the earlier one and the 2 of the unknown 404 come
    // back as 5 stat points. Wits, which the player lacked, is added at 0.
    EXPECT_EQ(player.Attributes().Items(), (std::vector<CharacterAttribute>{{might, 4}, {wits, 0}}));
    EXPECT_EQ(std::pair(player.StatPoint(), player.SkillPoint()), std::pair(5.0f, 2.0f));
    // Ore can be neither held nor worn. The one from the hand enters the bag before the two from
    // the armour, and the empty entry disappears.
    EXPECT_EQ(Hands() + " | " + Shown(player.EquipItems()) + " | " + Bag(), "- Shield | Ring | Ore Ore*2");
}

TEST_F(Progression, NoItemRaisesAnAttributePastItsMaximum) {
    auto& might = Register<Attribute>("Might");
    might.maxAmount = 10;
    player.SetAttributes({{might.DataId(), 8}, {404, 1}});
    Give(*ore, 3);
    EXPECT_FALSE(AddAttribute(player, message, might.DataId()));
    EXPECT_EQ(message, UI_ERROR_NOT_ENOUGH_STAT_POINT);
    // The trailing 0 is the bag position of the item that pays in place of stat points. 8 + 3
    // would pass the maximum of 10, while 8 + 2 just meets it.
    EXPECT_FALSE(AddAttribute(player, message, might.DataId(), 3, 0));
    EXPECT_EQ(message, UI_ERROR_ATTRIBUTE_REACHED_MAX_AMOUNT);
    EXPECT_TRUE(AddAttribute(player, message, might.DataId(), 2, 0));

    EXPECT_TRUE(ResetAttributes(player, 0));
    // The 10 of Might and the 1 of the unknown 404 make 11. One ore paid for the accepted raise
    // and one for the reset; the refused attempts cost none.
    EXPECT_EQ(player.StatPoint(), 11.0f);
    EXPECT_EQ(Held(*ore), 1);
}

TEST_F(Progression, BooksAreReadAgainstAChanceAfterAWait) {
    constexpr std::int64_t kStart = 1'000'000;
    constexpr std::int64_t kWait = 64800;
    auto& lore = Register<Skill>("Lore");
    lore.baseChance = 0.25f;
    lore.maxLevel = 3;
    lore.skillPrefix = "M";
    lore.levelUpReward = {&Register<Currency>("Insight"), 25};
    lore.nextSkill = &Register<Skill>("Mastery");
    auto& scroll = Register<Skill>("Scroll");
    scroll.exorcismScroll = true;
    Give(*ore, 10);
    // Simulate takes milliseconds, hence the factor. The ore at bag position 0 serves as the book,
    // and the outcome is read from the message and the level.
    const auto read = [&](std::int64_t seconds, double roll) {
        Engine::Clock::Simulate((kStart + seconds) * 1000);
        FixRolls({roll});
        AddSkill(player, message, lore.DataId(), 1, 0);
        return std::pair(message, LevelOf(lore));
    };

    // A roll of 0.5 fails here and 0.49 succeeds below, so the chance in effect is about twice the
    // baseChance of 0.25.
    EXPECT_EQ(read(0, 0.5), std::pair(UI_FAIL, 0));
    EXPECT_EQ(player.Currencies()[0].amount, 2);
    // After exactly kWait the skill is still cooling down; one second more and it can be read.
    EXPECT_EQ(read(kWait, 0.0), std::pair(UI_ERROR_SKILL_IS_COOLING_DOWN, 0));
    EXPECT_EQ(read(kWait + 1, 0.49), std::pair(UI_LABEL_SUCCESS, 1));
    // Lore was read only a second before the next attempt, but the scroll lifts the wait and is
    // used up by it.
    player.Skills().Add(CharacterSkill::Create(scroll));
    EXPECT_EQ(read(kWait + 2, 0.0), std::pair(UI_LABEL_SUCCESS, 2));
    EXPECT_EQ(LevelOf(scroll), 0);
    // Leaving level 2 takes two books.
    EXPECT_EQ(read(3 * kWait, 0.0), std::pair(UI_LABEL_SUCCESS, 2));
    EXPECT_EQ(read(5 * kWait, 0.0), std::pair(UI_LABEL_SUCCESS, 0));
    EXPECT_EQ(LevelOf(*lore.nextSkill), 1);
    // Five books went, one for each reading that took place, the failed one included. The attempt
    // refused by the wait cost nothing.
    EXPECT_EQ(Held(*ore), 5);

    lore.nextSkill->baseChance = 1.0f;
    lore.nextSkill->maxLevel = 2;
    // The clock has not moved since Lore was read, so its wait does not hold back Mastery.
    FixRolls({1.0});
    EXPECT_TRUE(AddSkill(player, message, lore.nextSkill->DataId(), 1, 0));
    EXPECT_EQ(LevelOf(*lore.nextSkill), 2);
}

TEST_F(Progression, CurrenciesRoundUpAndNeverWrap) {
    Currency* pearls = &Register<Currency>("Pearls");
    EXPECT_FALSE(HasEnoughCurrencyAmounts(player, {{pearls, 0}}, message));
    // 3 * 1.5 is 4.5, rounded up to 5. The next check asks for 5 * 1.05 = 5.25, more than the 5
    // held.
    IncreaseCurrencies(player, CurrencyMap{{pearls, 3}}, 1.5f);
    EXPECT_EQ(GetCurrencies(player).Get(pearls), 5);
    EXPECT_FALSE(HasEnoughCurrencyAmounts(player, {{pearls, 5}}, message, nullptr, 1.05f));

    player.SetCurrencies({{pearls->DataId(), INT_MAX}});
    // 2^30 * 4 is 2^32, which would wrap to 0 in 32 bits and look affordable.
    EXPECT_FALSE(HasEnoughCurrencyAmounts(player, {{pearls, 1 << 30}}, message, nullptr, 4.0f));
    DecreaseCurrencies(player, CurrencyMap{{pearls, INT_MAX - 1}});
    EXPECT_EQ(GetCurrencies(player).Get(pearls), 1);
    EXPECT_TRUE(VerifyGold(player, 1'999'999'000));
    EXPECT_FALSE(VerifyGold(player, INT_MAX));
}

} // namespace

} // namespace Fenwyr
