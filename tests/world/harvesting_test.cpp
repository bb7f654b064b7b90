/*
 * Plays whole harvesting scenes and checks hit points, ore, currency, tool growth, quests and
 * regrowth. Each test first registers JSON content, with AddVein as the shared base, then places a
 * vein or a spawn area in the yard, and only then starts play, alone or with a guest. Swing hands
 * damage straight to a vein, while the skill and guest tests go through UseSkill and Attack, so
 * their hits land some time after the call. The random source is shared by the whole engine, so a
 * fixed draw holds until another source is set.
 */
#include "characters/currencies.hpp"
#include "engine/base/math/random.hpp"
#include "support/game/two_players.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/harvestable_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using enum UITextKeys;
using Engine::Content::AddFile;

/// A vein of three hit points, whose chance with the Pick is 0.2 + 10 × 2 × 0.01.
void AddVein(const std::string& fields = {}) {
    // The weight table has a single entry, so only the amount is left to chance: 2 or 3 pebbles,
    // of which the low draws used here give 2.
    AddFile("data/mining.json", R"({
      "Pickaxe": {"type": "WeaponType", "damageInfo": {"hitDistance": 3, "hitFov": 360}},
      "Pick": {"type": "WeaponItem", "weaponType": "Pickaxe", "damageAmount": {"amount": [[10, 10]]}, "harvestDamageAmount": [[1, 1]]},
      "Ore": {"type": "Harvestable", "defaultTitle": "Iron Vein", "increaseChance": 0.2, "harvestEffectivenesses": {"weaponType": "Pickaxe", "damageEffectiveness": 2,
        "items": {"type": "ItemRandomByWeightTable", "randomItems": {"item": "Pebble", "minAmount": 2, "maxAmount": 3, "randomWeight": 1}}}}})");
    // The text in `fields` lands right after the last value of HarvestableEntity, so it must be
    // empty or begin with a comma.
    AddFile(
        "templates/vein.json",
        R"({"components": {"NetworkIdentity": {"poolSize": 1}, "BoxCollider": {"center": [0, 1, 0], "size": [1, 2, 1]},
      "HarvestableEntity": {"harvestable": "Ore", "maxHp": 3, "destroyDelay": 1, "destroyRespawnDelay": 1)" +
            fields + "}}}");
}

/// `luck` is what every draw gives; low is good.
void Swing(HarvestableEntity& vein, double luck, std::string_view tool = "Pick") {
    // Only draws made inside ApplyDamage see `luck`, because the source is replaced before the two
    // frames are stepped.
    Engine::Random::SetSource([luck] { return luck; });
    // The weapon is a new item that travels with the damage, so a tool can be swung without being
    // equipped.
    vein.ApplyDamage({.instigator = Me().GetInfo(), .weapon = CharacterItem::Create(IdOf(tool))});
    Engine::Random::SetSource({});
    StepFrames(2);
}

void PlayAloneAndListen() {
    StartProvingGround();
    KeepGameMessages();
    PlayAlone();
}

TEST(Harvesting, EachHitOfAToolCostsOnePointAndTheVeinOfASceneGrowsBack) {
    AddVein();
    AddToYard(R"({"name": "Vein", "template": "templates/vein", "position": [0, 0, 2]})");
    PlayAloneAndListen();
    HarvestableEntity& vein = First<HarvestableEntity>();
    // The vein lists an effectiveness for the Pickaxe type alone, and the Sword leaves all three
    // points.
    Swing(vein, 0, "Sword");
    EXPECT_EQ(vein.CurrentHp(), 3);

    // A strike that yields nothing says what chance it had.
    Swing(vein, 0.41);
    // The chance is 0.2 + 0.2 = 0.4, told as a percentage. A draw of 0.41 just misses it and 0.39
    // just meets it, yet both strikes cost a point.
    EXPECT_EQ(WasTold(UIFormatKeys::UI_FORMAT_HARVEST_GAVE_NOTHING), std::vector<std::string>{"40"});
    EXPECT_FALSE(WasTold(UI_FAIL));
    Swing(vein, 0.39);
    EXPECT_EQ(Held(Me(), "Pebble"), 2);

    Me().NonEquipItems().Clear();
    // The Caps fill the bag, so the pebbles of the third and last point have to fall to the
    // ground.
    Give(Me(), "Cap", 12);
    Swing(vein, 0);
    EXPECT_EQ(First<ItemDropEntity>().DropItems().at(0).amount, 2);
    // With a delay of 1 s to vanish and 1 s more to return, 1.5 s falls in the gap and 2.5 s after
    // the regrowth.
    PassTime(1.5f);
    EXPECT_FALSE(vein.IsSpawned());
    PassTime(1);
    EXPECT_TRUE(vein.IsSpawned());
    EXPECT_EQ(vein.CurrentHp(), 3);
    EXPECT_EQ(vein.Title(), "Iron Vein");

    // Used up for good: it stays where it is, empty, and nothing grows back.
    vein.DestroyNoRespawn();
    // Longer than both delays together, so a regrowth would have shown by now.
    PassTime(3);
    EXPECT_TRUE(vein.IsSpawned());
    EXPECT_EQ(vein.CurrentHp(), 0);
}

// Only a hit that yields pays the vein's skill point and grows the score of an evolving tool in hand.
TEST(Harvesting, AYieldingHitPaysTheSkillPointAndGrowsAnEvolvingTool) {
    AddVein();
    // Each yield pays one Knack and adds the 3 of `evulotionPoint` to the tool's `randomSeed`,
    // where its score is read below.
    AddFile("data/quarrying.json", R"({"Knack": {"type": "Currency"},
      "Chisel": {"type": "WeaponItem", "weaponType": "Pickaxe", "evolutionPoint": true, "harvestDamageAmount": [[1, 1]],
        "damageAmount": {"amount": [[10, 10]]}},
      "Quartz": {"type": "Harvestable", "skillPoint": "Knack", "evulotionPoint": 3,
        "harvestEffectivenesses": {"weaponType": "Pickaxe", "damageEffectiveness": 2, "items": {
          "type": "ItemRandomByWeightTable",
          "randomItems": {"item": "Pebble", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}}}}})");
    // Builds on the vein's template and replaces only the harvestable, so the three hit points
    // remain, one for each swing of the loop.
    AddFile("templates/quartz.json",
            R"({"template": "templates/vein", "components": {"HarvestableEntity": {"harvestable": "Quartz"}}})");
    AddToYard(R"({"name": "Quartz", "template": "templates/quartz", "position": [0, 0, 2]})");
    PlayAloneAndListen();
    // This is a copy, which changes nothing until SetEquipWeapons. The Chisel has to be in hand
    // because the score grows there, not on the item that Swing creates.
    EquipWeapons hands = Me().GetEquipWeapons();
    hands.rightHand = CharacterItem::Create(IdOf("Chisel"));
    Me().SetEquipWeapons(hands);
    HarvestableEntity& quartz = First<HarvestableEntity>();
    const auto knacks = [] {
        // The index is negative as long as the player has no entry for this currency, which counts
        // as zero.
        const int index = IndexOfCurrency(Me(), IdOf("Knack"));
        return index < 0 ? 0 : Me().Currencies()[index].amount;
    };

    for (const auto [luck, yields] : {std::pair(0.95, 0), std::pair(0.0, 1), std::pair(0.0, 2)}) {
        Swing(quartz, luck, "Chisel");
        // The totals run on from swing to swing: after the third they are 2 pebbles, 2 Knacks and
        // a score of 6.
        EXPECT_EQ(std::tuple(Held(Me(), "Pebble"), knacks(), Me().GetEquipWeapons().rightHand.randomSeed),
                  std::tuple(yields, yields, 3 * yields))
            << "luck " << luck;
    }
}

// A skill's strike with the Pick in hand costs the vein a point in any case, but brings ore only from a skill that
// harvests by the weapon.
TEST(Harvesting, AStrikeOfASkillYieldsOnlyWhenTheSkillHarvestsByTheWeapon) {
    AddVein();
    // The skills differ only in `harvestType`: Smash names none, and Split harvests by itself but
    // lists no yield of its own.
    AddFile("data/strikes.json", R"({
      "Smash": {"type": "Skill", "maxLevel": 5, "skillAttackType": "Normal",
        "damageInfo": {"hitDistance": 3, "hitFov": 360}},
      "Cleave": {"type": "Skill", "maxLevel": 5, "skillAttackType": "Normal",
        "damageInfo": {"hitDistance": 3, "hitFov": 360}, "harvestType": "BasedOnWeapon"},
      "Split": {"type": "Skill", "maxLevel": 5, "skillAttackType": "Normal",
        "damageInfo": {"hitDistance": 3, "hitFov": 360}, "harvestType": "BasedOnSkill"}})");
    AddToYard(R"({"name": "Vein", "template": "templates/vein", "position": [0, 0, 1.5]})");
    PlayAloneAndListen();
    EquipWeapons hands = Me().GetEquipWeapons();
    hands.rightHand = CharacterItem::Create(IdOf("Pick"));
    Me().SetEquipWeapons(hands);
    const HarvestableEntity& vein = First<HarvestableEntity>();

    int hpLeft = vein.CurrentHp();
    // Pebbles are running totals, so the second 2 means that Split added nothing.
    for (const auto [skill, pebbles] : {std::pair("Smash", 0), std::pair("Cleave", 2), std::pair("Split", 2)}) {
        Me().Skills().Add(CharacterSkill::Create(IdOf(skill), 1));
        StepFrames(1);
        // The strike lands during PassTime, so the source must stay fixed until then. The lowest
        // draw rules out bad luck as the reason for a missing yield.
        Engine::Random::SetSource([] { return 0.0; });
        bool isLeftHand = false;
        EXPECT_TRUE(Me().UseSkill(IdOf(skill), false, vein.GetObjectId(), Me().GetAttackAimPosition(isLeftHand)))
            << skill;
        PassTime(2);
        Engine::Random::SetSource({});
        // EXPECT_EQ evaluates its arguments once, so `hpLeft` drops by one per skill: 2, 1, 0.
        EXPECT_EQ(std::pair(vein.CurrentHp(), Held(Me(), "Pebble")), std::pair(--hpLeft, pebbles)) << skill;
    }
}

TEST(Harvesting, APremiumPlayersHarvestCompletesAQuestThatAsksForIt) {
    AddVein();
    AddFile("data/digging.json", R"({
      "Favour": {"type": "StatusEffect", "buff": {"duration": 99, "premium": true}},
      "Dig": {"type": "Quest", "autoAcceptQuest": true, "rewardItems": [{"item": "Cap", "amount": 1}],
        "randomTasks": [{"tasks": [{"taskType": "HarvestItem", "harvestItem": {"item": "Pebble", "amount": 2}}]}]}})");
    AddToYard(R"({"name": "Vein", "template": "templates/vein", "position": [0, 0, 2]})");
    PlayAloneAndListen();
    HarvestableEntity& vein = First<HarvestableEntity>();
    Me().AcceptQuest(IdOf("Dig"));
    Swing(vein, 0);
    // The bag already holds the 2 pebbles that the task asks for, but a harvest without the
    // premium buff does not count towards it.
    EXPECT_EQ(std::pair(Held(Me(), "Pebble"), Me().Quests()[0].isComplete), std::pair(2, false));

    Me().ApplyBuff(IdOf("Favour"), BuffType::StatusEffect, 1, {}, {});
    StepFrames(1);
    Swing(vein, 0);
    EXPECT_TRUE(Me().Quests()[0].isComplete);
    // The reward arrives without any call to hand the quest in.
    EXPECT_EQ(Held(Me(), "Cap"), 1);
}

// The area's entry is written as a template and its amount, as spawn entries always could be.
TEST(Harvesting, ATreasureIsUncoveredFirstAndItsAreaHidesTheNextOneAgain) {
    AddVein(R"(, "IsHiding": true, "requiredItem": "Tonic")");
    AddToYard(
        R"({"name": "Field", "position": [0, 0, 20], "components": {"HarvestableSpawnArea": {"spawningPrefabs": [["templates/vein", 1]]}}})");
    PlayAloneAndListen();
    HarvestableEntity& treasure = First<HarvestableEntity>();
    Give(Me(), "Tonic", 1);
    // The first swing only uncovers the treasure, the second costs a point and the single Tonic,
    // and the third is refused for want of another.
    for (const int hpLeft : {3, 2, 2}) {
        Swing(treasure, 0);
        EXPECT_EQ(treasure.CurrentHp(), hpLeft);
    }
    EXPECT_TRUE(WasTold(UI_ERROR_NOT_ENOUGH_ITEMS));

    treasure.DestroyAndRespawn();
    // A second call while the first is pending must not bring a second treasure, hence the count
    // of one below.
    treasure.DestroyAndRespawn();
    PassTime(3);
    ASSERT_EQ(AllSpawned<HarvestableEntity>().size(), 1u);
    EXPECT_TRUE(First<HarvestableEntity>().IsHiding);
}

TEST(Harvesting, AGuestsOwnSwingBringsOre) {
    AddVein();
    AddToYard(R"({"name": "Vein", "template": "templates/vein", "position": [0, 0, 1.5]})");
    TwoPlayers game;
    const HarvestableEntity& vein = First<HarvestableEntity>();
    game.HostDoes(
        [&] { game.guest.SelectableWeaponSets().Set(0, {.rightHand = CharacterItem::Create(IdOf("Pick"))}); });
    // Set before the guest attacks and left in place, since the hit is resolved while time passes.
    Engine::Random::SetSource([] { return 0.0; });
    game.GuestDoes([] {
        bool isLeftHand = false;
        Me().Attack(isLeftHand);
    });
    PassTime(2);
    EXPECT_EQ(vein.CurrentHp(), 2);
    // Asked on the guest's side, so the ore must have reached the guest's own copy of the
    // character.
    EXPECT_TRUE(game.peer.Holds([] { return Held(Me(), "Pebble") == 2; }));
}

} // namespace
} // namespace Fenwyr::Testing
