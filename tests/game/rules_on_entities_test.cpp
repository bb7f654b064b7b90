/*
 * Checks the default gameplay rule, and the missile and preview helpers beside it, on live
 * entities in a proving ground, where the player hero stands near the monster dummy. The fixture
 * first adds its own items and effects as JSON, then starts the ground and fetches both entities.
 * A test prepares them through stats, caches or equipment, calls the rule directly, and reads the
 * outcome from the returned value or from the entities themselves. Stats changed through SetStat
 * are undone when the test ends.
 */
#include "characters/player_entity_meta_data.hpp"
#include "core/assets/asset_components.hpp"
#include "core/physics/ignore_collider_manager.hpp"
#include "core/physics/physic_functions.hpp"
#include "core/physics/physic_functions_extensions.hpp"
#include "engine/assets/keyed_asset.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "models/base_character_model.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {

namespace {

using namespace Testing;

class RulesOnEntities : public testing::Test {
protected:
    void SetUp() override {
        Engine::Content::AddFile("data/barbs.json", R"({
    "Venom": {"type": "StatusEffect", "buff": {"duration": 9}},
    "Thrill": {"type": "StatusEffect", "buff": {"duration": 9}},
    "Frost": {"type": "DamageElement"},
    "Spark": {"type": "DamageElement"},
    "Chill": {"type": "PotionItem", "buff": {"increaseResistances": [{"damageElement": "Frost", "amount": [0.1, 0]}, {"damageElement": "Spark", "amount": [0.1, 0]}]}},
    "Barb": {"type": "SocketEnhancerItem", "enemyStatusEffectsWhenAttacking": [["Venom", 1]]},
    "Nerve": {"type": "StatusEffect", "buff": {"duration": 9, "selfStatusEffectsWhenAttacked": [["Thrill", 1]]}},
    "Frail Blade": {"type": "WeaponItem", "maxDurability": 10, "destroyIfBroken": true},
    "Frail Mail": {"type": "ArmorItem", "maxDurability": 10, "destroyIfBroken": true},
    "Stout Mail": {"type": "ArmorItem", "maxDurability": 10}})");
        StartProvingGround();
        hero = &PlayAlone();
        dummy = &Spawn("templates/dummy", {2, 0, 0});
    }

    static DefaultGameplayRule& Rule() {
        return dynamic_cast<DefaultGameplayRule&>(*GameInstance::Singleton()->gameplayRule);
    }

    /// The stats are those of the character's class, which outlives the test, so they are put back at its end.
    void SetStat(BaseCharacterEntity& character, float CharacterStats::* stat, float value) {
        float& kept = GetDatabase(character)->stats.baseStats.*stat;
        // The old value and its address are noted before the overwrite, so the character's data
        // must stay in place until TearDown. Marking the caches lets the new value reach whatever
        // is computed from them.
        _changedStats.emplace_back(&kept, kept);
        kept = value;
        MarkToMakeCaches(character);
    }

    void TearDown() override {
        // Undoing goes from the newest change to the oldest, which matters for a stat set twice:
        // going from 0 to 2 and then to 3 notes 0 and 2, and the backward walk ends on 0.
        for (auto change = _changedStats.rbegin(); change != _changedStats.rend(); ++change) {
            *change->first = change->second;
        }
    }

    BasePlayerCharacterEntity* hero = nullptr;
    BaseMonsterCharacterEntity* dummy = nullptr;

private:
    std::vector<std::pair<float*, float>> _changedStats;
};

TEST_F(RulesOnEntities, AHitTakesFourDrawsAndACriticalNeverMisses) {
    SetStat(*hero, &CharacterStats::criRate, 2.0f);
    SetStat(*hero, &CharacterStats::piercingRate, 0.5f);
    SetStat(*dummy, &CharacterStats::blockRate, 0.8f);
    const auto roll = [this](std::vector<double> draws) {
        // The draws are used in the order critical, piercing, hit, block, and the counter inside
        // the lambda moves on with each. A fifth draw makes at() throw, so it can't pass
        // unnoticed.
        Engine::Random::SetSource([draws, next = std::size_t{0}]() mutable { return draws.at(next++); });
        const HitRoll result = Rule().RandomAttackHitOccurs({}, hero, *dummy);
        Engine::Random::SetSource({});
        return std::array{result.isCritical, result.isPiercing, result.isHit, result.isBlocked};
    };
    // A critical rate of 2.0 still fails on 0.96 and succeeds on 0.94, and a block rate of 0.8
    // fails on 0.61 and succeeds on 0.59, so both chances are capped below what the stats say.
    EXPECT_EQ(roll({0.96, 0.4, 0.3, 0.59}), (std::array{false, true, false, true}));
    // The hit draw of 0.3 is the one that missed above; here the critical turns it into a hit. The
    // next row hits on 0.1 with no critical to help.
    EXPECT_EQ(roll({0.94, 0.6, 0.3, 0.61}), (std::array{true, false, true, false}));
    EXPECT_EQ(roll({0.96, 0.6, 0.1, 0.61}), (std::array{false, false, true, false}));

    SetStat(*hero, &CharacterStats::avarageDamage, 0.25f);
    EXPECT_EQ(Rule().GetTotalDamage({.instigator = hero->GetInfo()}, *dummy, 100.0f), 125);
    EXPECT_EQ(Rule().GetTotalDamage({}, *dummy, 100.0f), 100);
}

TEST_F(RulesOnEntities, ResistancesArmorsAndCriticalsShapeTheDamage) {
    DamageElement* frost = GameInstance::DamageElements.at(IdOf("Frost"));
    DamageElement* spark = GameInstance::DamageElements.at(IdOf("Spark"));
    CharacterDataCache& target = GetCaches(*dummy);
    GetCaches(*hero).IncreaseDamagesRate = {{frost, {0.5f, 0.9f}}, {spark, {0.25f, 0.25f}}};
    // A resistance of 1 or more leaves its element out; a missing one counts as none.
    target.Resistances = {{frost, 0.25f}, {spark, 1.0f}};
    // Resistance is subtracted from an element's rate, not multiplied with it: frost gives its low
    // end 0.5 less 0.25, and spark drops out, which leaves 0.25.
    EXPECT_FLOAT_EQ(frost->GetDamageReducedByResistance(hero, *dummy, 0.0f), 0.25f);
    target.Resistances = {{frost, -0.5f}};
    // A negative resistance adds: frost gives 0.5 + 0.5 and spark, now without a resistance, its
    // full 0.25, together 1.25. With no attacker there are no rates to start from, and the same
    // resistance alone gives 0.5.
    EXPECT_FLOAT_EQ(frost->GetDamageReducedByResistance(hero, *dummy, 0.0f), 1.25f);
    EXPECT_FLOAT_EQ(Rule().GetDamageReducedByResistance(nullptr, *dummy), 0.5f);

    target.Armors = {{frost, 2.7f}, {spark, 3.2f}};
    // The armours sum to 5.9 but add only 5 to a piercing hit, so their fractions are dropped
    // while the damage keeps its own half. The critical doubles 10.5, and the block leaves it as
    // it is.
    EXPECT_EQ(Rule().GetPiercingDamage(hero, *dummy, 10.5f), 15.5f);
    EXPECT_EQ(Rule().GetCriticalDamage(hero, *dummy, 10.5f), 21.0f);
    EXPECT_EQ(Rule().GetBlockDamage(hero, *dummy, 10.5f), 10.5f);
}

TEST_F(RulesOnEntities, AHitLeechesAndPassesOnTheEffectsOfBothSides) {
    // This is a copy, so the new sockets count only once SetEquipWeapons hands them back. The
    // empty first socket must not hide the Barb in the second.
    EquipWeapons weapons = hero->GetEquipWeapons();
    weapons.rightHand.sockets = {0, IdOf("Barb")};
    hero->SetEquipWeapons(weapons);
    hero->SetCurrentHp(50);
    SetStat(*hero, &CharacterStats::hpLeechRate, 1.5f);
    dummy->Buffs().Add(CharacterBuff::Create(BuffType::SkillBuff, 404));
    dummy->ApplyBuff(IdOf("Nerve"), BuffType::StatusEffect, 1, {}, {});
    const DamageResult result{CombatAmountType::NormalDamage, 5};

    // Damage over time comes first because it must change nothing: hp stays at 50 and the dummy
    // keeps its two buffs. The direct hit then leeches 5 * 1.5 = 7.5, which counts as 8.
    Rule().OnCharacterReceivedDamage({.isDamageOverTime = true}, result, hero, *dummy);
    EXPECT_EQ(std::pair(hero->CurrentHp(), dummy->Buffs().Count()), std::pair(50, 2));
    Rule().OnCharacterReceivedDamage({}, result, hero, *dummy);
    EXPECT_EQ(hero->CurrentHp(), 58);
    EXPECT_GE(IndexOfBuff(*dummy, BuffType::StatusEffect, IdOf("Venom")), 0);
    EXPECT_GE(IndexOfBuff(*dummy, BuffType::StatusEffect, IdOf("Thrill")), 0);
    EXPECT_TRUE(hero->Buffs().IsEmpty());
}

// Only a player's hits wear equipment down, and a worn-out piece that breaks for good is gone.
TEST_F(RulesOnEntities, APlayersHitBreaksTheWornOutEquipmentOfBothSides) {
    const auto worn = [](const char* item, float durability) {
        CharacterItem record = CharacterItem::Create(IdOf(item), 1, 1);
        record.durability = durability;
        return record;
    };
    const auto blade = [this] { return hero->GetEquipWeapons().rightHand.dataId; };
    EquipWeapons weapons = hero->GetEquipWeapons();
    weapons.rightHand = worn("Frail Blade", 0.6f);
    hero->SetEquipWeapons(weapons);
    hero->EquipItems().Add(worn("Frail Mail", 0.1f));
    dummy->EquipItems().Add(worn("Frail Mail", 0.1f));
    dummy->EquipItems().Add(worn("Stout Mail", 0.0f));

    Rule().OnCharacterReceivedDamage({}, {CombatAmountType::NormalDamage, 5}, dummy, *hero);
    Rule().OnCharacterReceivedDamage({}, {CombatAmountType::Miss, 0}, hero, *dummy);
    EXPECT_GE(IndexOfEquipItem(*hero, IdOf("Frail Mail")), 0) << "a monster's hit wears nothing";
    EXPECT_GE(IndexOfEquipItem(*dummy, IdOf("Frail Mail")), 0) << "a miss wears nothing";

    Rule().OnCharacterReceivedDamage({}, {CombatAmountType::NormalDamage, 5}, hero, *dummy);
    // The blade's 0.6 lasts through this normal hit but not through the critical that follows,
    // whereas the one normal hit uses up the mail's 0.1.
    EXPECT_EQ(blade(), IdOf("Frail Blade"));
    EXPECT_EQ(IndexOfEquipItem(*dummy, IdOf("Frail Mail")), -1);
    EXPECT_GE(IndexOfEquipItem(*dummy, IdOf("Stout Mail")), 0) << "a broken piece that may be mended stays";

    Rule().OnCharacterReceivedDamage({}, {CombatAmountType::CriticalDamage, 5}, hero, *dummy);
    EXPECT_EQ(blade(), 0);
}

TEST_F(RulesOnEntities, FallsCostByTheirHeight) {
    const auto fall = [this](float height) {
        Rule().ApplyFallDamage(*hero, hero->Position() + Vector3(0.0f, height, 0.0f));
        return hero->CurrentHp();
    };
    EXPECT_EQ(fall(4.9f), 100);
    EXPECT_EQ(fall(12.45f), 50);
    // With both distances equal there is no span left to scale the cost over, and a fall of 5.1
    // takes all the 50 hp that the earlier fall left.
    Rule().fallDamageMaxDistance = Rule().fallDamageMinDistance;
    EXPECT_EQ(fall(5.1f), 0);
}

TEST_F(RulesOnEntities, APlayersStaminaCarriesItsBattlePoints) {
    // The stats add up to 156, and a sword of 25 scores 250.
    EXPECT_EQ(GetCaches(*hero).BattlePoints, 406);
    SetStat(*hero, &CharacterStats::criRate, 0.2f);
    EXPECT_EQ(GetCaches(*hero).BattlePoints, 407);
    EXPECT_EQ(hero->CurrentStamina(), 407);
}

TEST_F(RulesOnEntities, PlayerKillingHasItsTiersAndItsWait) {
    // Equal bounds of 7 make the random loss of gold predictable. The upper bound of 3 items must
    // not be drawn, or the comparison with exactly 2 could fail.
    Rule().pkDatas = {{.minPkPoint = 100, .goldDecreaseMin = 7, .goldDecreaseMax = 7}};
    Rule().itemDecreaseOnDeadMin = 2;
    Rule().itemDecreaseOnDeadMax = 3;
    hero->SetPkPoint(100);
    const auto punishment = [this](DeadPunishmentType type, const BaseCharacterEntity* attacker) {
        const DeadPunishment result = Rule().GetPlayerDeadPunishment(type, *hero, attacker);
        return std::array{result.decreaseGold, result.decreaseItems, result.attackerPkPoint};
    };
    EXPECT_EQ(punishment(DeadPunishmentType::PK, hero), (std::array{7, 0, 10}));
    EXPECT_EQ(punishment(DeadPunishmentType::Duel, hero), (std::array{0, 0, 0}));
    EXPECT_EQ(punishment(DeadPunishmentType::Unspecified, dummy), (std::array{0, 2, 0}));

    EXPECT_FALSE(Rule().CanTurnPkOn(*hero));
    // The wait has to be exceeded, not just reached: 172800 seconds since the last change are
    // refused, and one second more is enough.
    hero->SetLastPkOnTime(Engine::Clock::UnixSeconds() - 48 * 3600);
    EXPECT_FALSE(Rule().CanTurnPkOff(*hero));
    hero->SetLastPkOnTime(hero->LastPkOnTime() - 1);
    EXPECT_TRUE(Rule().CanTurnPkOff(*hero));

    GameInstance::SetPlayingCharacter(hero);
    dummy->SetLevel(6);
    EXPECT_FALSE(Rule().GetEntityNameColor(dummy));
    dummy->SetLevel(7);
    EXPECT_EQ(Rule().GetEntityNameColor(dummy), Rule().monsterHighLevelTitleColor);
}

TEST_F(RulesOnEntities, APreviewStaysWhereItIsPut) {
    Engine::Node& stand = Engine::Node::Create("Stand");
    stand.SetPosition({0, 50, 0});
    InstantiateModel(NewFighter("Preview"), &stand);
    PassTime(1.0f);
    const auto* preview = stand.FindInChildren<BasePlayerCharacterEntity>();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->IsEnabled());
    EXPECT_EQ(preview->Position(), stand.Position());
}

TEST_F(RulesOnEntities, AMissileIgnoresItsLauncherAndFindsWhoIsNear) {
    PhysicFunctions physics(16);
    const std::vector<BaseGameEntity*> near =
        FindGameEntitiesInDistance(physics, dummy->Position(), 1.0f, Engine::kAllLayers);
    EXPECT_EQ(std::ranges::count(near, dummy), 1) << "once, however many colliders it has";
    EXPECT_EQ(std::ranges::count(near, hero), 0);
    EXPECT_EQ(
        FindGameEntitiesInDistance<BaseMonsterCharacterEntity>(physics, hero->Position(), 5.0f, Engine::kAllLayers),
        std::vector{dummy});

    Engine::Collider& arrow = Engine::Node::Create("Arrow").AddComponent<Engine::SphereCollider>();
    IgnoreColliderManager manager(std::vector{&arrow});
    const std::vector<Engine::Collider*> own = hero->FindAllInChildren<Engine::Collider>();
    // An empty list would let all_of succeed without checking anything, and front() below needs an
    // element to return.
    ASSERT_FALSE(own.empty());
    manager.ResetAndSetIgnoreColliders(hero->GetInfo());
    EXPECT_TRUE(std::ranges::all_of(own, [&arrow](const Engine::Collider* part) { return arrow.IsIgnoring(*part); }));
    manager.ResetAndSetIgnoreColliders(dummy->GetInfo());
    EXPECT_FALSE(arrow.IsIgnoring(*own.front())) << "a new launcher puts the old pairs back";
    EXPECT_TRUE(arrow.IsIgnoring(*dummy->FindAllInChildren<Engine::Collider>().front()));
}

TEST_F(RulesOnEntities, APreviewOfADownloadableTemplateLetsGoOfItWithTheCopy) {
    const int heroId = Engine::NetworkIdentity::HashOf("templates/hero");
    // The entry makes the hero's template count as downloadable while the preview is made. Erasing
    // it afterwards must not matter, because the preview carries its own releaser.
    GameInstance::AddressablePlayerCharacterEntities[heroId] =
        AssetReferenceComponent<BasePlayerCharacterEntity>{{"templates/hero"}};
    Engine::Node& stand = Engine::Node::Create("Stand");
    InstantiateModel(NewFighter("Preview"), &stand);
    GameInstance::AddressablePlayerCharacterEntities.erase(heroId);
    auto* preview = stand.FindInChildren<BasePlayerCharacterEntity>();
    ASSERT_TRUE(preview);
    EXPECT_NE(preview->GetNode().FindComponent<AssetReferenceReleaser>(), nullptr);
    EXPECT_TRUE(Engine::KeyedAssets::IsCached("templates/hero"));

    // The step of one frame lets the destruction take effect. The releaser goes with the copy, and
    // only then does the cache let go of the template.
    Engine::Destroy(preview->GetNode());
    StepFrames(1);
    EXPECT_FALSE(Engine::KeyedAssets::IsCached("templates/hero"));
}

} // namespace

} // namespace Fenwyr
