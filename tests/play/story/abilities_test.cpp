/*
 * Plays the starter game's skills, usable items, tools and building kits in a running game and
 * checks what each does to characters, inventory or world. The skill tests move a level 20
 * character to the shoals, spawn monsters there and hand each of the character's skills, with a
 * condition, to one helper that learns it, casts it and waits. Damage, buffs and positions carry
 * over from one cast to the next within a test, so the order of the calls matters. Me() drives the
 * casts directly, while the hero takes over wielding, gathering and counting items.
 */
#include "adventurer.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/two_players.hpp"
#include "world/buildings/door_entity.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/harvestable_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Engine;
using namespace Testing;

/// Open ground on the shoals, outside the camp and away from all monsters.
constexpr Vector3 kQuietSpot{0, 0, -40};

// Looks for the id of whatever gave the buff, which can be the cast skill itself, as with
// "Sweetwater", or something else, as with the "Poisoned" that Urchin Prick leaves.
bool HasBuff(const BaseCharacterEntity& character, std::string_view source) {
    return std::ranges::count(character.Buffs(), IdOf(source), &CharacterBuff::dataId) > 0;
}

// One missing hit point is enough, so this proves a hit only on a target that was at full health
// before.
bool IsHurt(const BaseCharacterEntity& character) {
    return character.CurrentHp() < character.MaxHp();
}

/// The authored skills, items and places of the starter game, each doing what its description says.
class Abilities : public testing::Test {
protected:
    // Health is filled after two frames at the new level, so that MaxHp has had time to follow it.
    static void GoToTheShoals(std::string_view className) {
        BeginAdventure(className).SetLevel(20);
        StepFrames(2);
        Me().SetCurrentHp(Me().MaxHp());
        TravelTo("Wrackweed Shoals", kQuietSpot);
    }

    // The distance runs along the character's facing, and a negative one spawns behind: -10 means
    // ten units at the character's back.
    static BaseMonsterCharacterEntity& SpawnAhead(const std::string& monster, float distance) {
        return Spawn("templates/monsters/" + monster, Me().Position() + Me().GetNode().Forward() * distance);
    }

    /// Learns the skill, uses it, and waits for what it should bring about.
    static void ExpectSkill(std::string_view name, BaseCharacterEntity& target,
                            const std::function<bool()>& hasWorked) {
        // The name must belong to an authored skill, as the result is dereferenced at once.
        const BaseSkill& skill = *GameInstance::Skills.ValueOr(IdOf(name));
        // Written straight into the skill list at level 1, so no skill point is needed, but the
        // class must already list the skill.
        Me().Skills().Set(IndexOfSkill(Me(), skill.DataId()), CharacterSkill::Create(skill, 1));
        // Casts can follow each other directly in a test, so the animation of the last one has to
        // end first.
        WaitUntil([] { return !Me().IsPlayingActionAnimation(); });
        PassTime(0.3f);
        // Filled each time, so that the cost of earlier casts cannot make this one fail.
        Me().SetCurrentMp(Me().MaxMp());
        Me().SetTargetEntity(&target);
        // If the condition held already, the wait below would pass without the skill doing
        // anything. A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_FALSE(hasWorked()) << name;

        bool isLeftHand = false;
        const AimPosition aim = skill.HasCustomAimControls() ? AimPosition::CreatePosition(target.Position())
                                                             : Me().GetAttackAimPosition(isLeftHand);
        ASSERT_TRUE(Me().UseSkill(skill.DataId(), false, target.GetObjectId(), aim)) << name;
        // A wait that throws is recorded as a failure under the skill's name, and the test
        // continues with its next skill.
        EXPECT_NO_THROW(WaitUntil(hasWorked, 5)) << name;
    }

    // Built anew with the fixture for each test, so no clock or lowest health carries over.
    Adventurer hero;
};

TEST_F(Abilities, OfTheWarrior) {
    GoToTheShoals("Warrior");
    BaseMonsterCharacterEntity& ahead = SpawnAhead("sluice_clanker", 2);
    ExpectSkill("Keelsplitter", ahead, [&] { return IsHurt(ahead) && ahead.CachedData().DisallowAttack; });
    // The cast below still targets `ahead`, which is hurt already and would fail the check that
    // the condition starts out false. Watching this second monster shows that the skill reaches
    // beyond its target.
    BaseMonsterCharacterEntity& behind =
        Spawn("templates/monsters/sluice_clanker", Me().Position() + Vector3(1, 0, -2));
    ExpectSkill("Capstan Turn", ahead, [&] { return IsHurt(behind); });
    ahead.NetworkDestroy();
    behind.NetworkDestroy();
    const float armor = Me().CachedData().GetArmor("Physical");
    ExpectSkill("Tarred Hide", Me(), [&] { return Me().CachedData().GetArmor("Physical") > armor; });
    PassTime(4);
    // The same skill now has to bring armor back to its first value. ExpectSkill wants the
    // condition false beforehand, so the bonus must still be there after the four seconds.
    ExpectSkill("Tarred Hide", Me(), [&] { return Me().CachedData().GetArmor("Physical") == armor; });
}

TEST_F(Abilities, OfTheSura) {
    GoToTheShoals("Sura");
    BaseMonsterCharacterEntity& foe = SpawnAhead("weir_windlass", 9);
    ExpectSkill("Wickburst", foe, [&] { return IsHurt(foe); });
    // Read before the cast, as the condition compares the running value with it.
    const float damage = Me().CachedData().GetRightHandDamages("Physical").min;
    ExpectSkill("Lampblack Edge", Me(), [&] { return Me().CachedData().GetRightHandDamages("Physical").min > damage; });
    ExpectSkill("Call Bilgeling", Me(), [] { return Me().Summons().Count() == 1; });
}

TEST_F(Abilities, OfTheNinja) {
    GoToTheShoals("Ninja");
    BaseMonsterCharacterEntity& foe = SpawnAhead("weir_windlass", 7);
    ExpectSkill("Gullfall", foe, [&] { return IsHurt(foe); });

    Me().SetTargetEntity(&foe);
    hero.Wield("Deckhand Bow");
    // Health and arrows are read after wielding, which can let seconds pass, and against the
    // current health, since Gullfall has already hurt this foe.
    const int hp = foe.CurrentHp();
    const int arrows = hero.Held("Reed Arrow");
    bool isLeftHand = false;
    Me().SetAimPosition(Me().GetAttackAimPosition(isLeftHand));
    // The shot is drawn here, held for 0.6 seconds and loosed by Attack; the second after that
    // lets the arrow land.
    ASSERT_TRUE(Me().StartCharge(isLeftHand));
    PassTime(0.6f);
    ASSERT_TRUE(Me().Attack(isLeftHand));
    PassTime(1);
    EXPECT_LT(foe.CurrentHp(), hp);
    EXPECT_EQ(hero.Held("Reed Arrow"), arrows - 1);

    // Neither of these takes an arrow.
    BaseMonsterCharacterEntity& near = SpawnAhead("sluice_clanker", 2);
    ExpectSkill("Urchin Prick", near, [&] { return HasBuff(near, "Poisoned"); });
    // The foe was set down 7 units away, and ExpectSkill insists that the gap is still at least 3
    // before the cast.
    ExpectSkill("Skipstone", foe, [&] { return Math::Distance(Me().Position(), foe.Position()) < 3; });
}

TEST_F(Abilities, OfTheShaman) {
    GoToTheShoals("Shaman");
    Me().SetCurrentHp(10);
    // From 10 hit points, more than 50 must come back while the buff is still running.
    ExpectSkill("Sweetwater", Me(), [] { return HasBuff(Me(), "Sweetwater") && Me().CurrentHp() > 60; });
    ExpectSkill("Slack Tide", Me(), [] { return Me().CachedData().AtkSpeed() > 1; });
}

TEST_F(Abilities, OfTheMonsters) {
    GoToTheShoals("Warrior");
    // Strikes up to twenty times, 1.3 seconds apart, so a monster has at most 26 seconds to
    // answer. The character is healed before each strike to outlast the fight.
    const auto provoke = [](BaseMonsterCharacterEntity& monster, const std::function<bool()>& hasAnswered) {
        for (int tries = 0; tries < 20 && !hasAnswered(); ++tries) {
            Me().SetCurrentHp(Me().MaxHp());
            // Put back to half before each strike, so that repeated blows do not wear the monster
            // down before it answers.
            monster.SetCurrentHp(monster.MaxHp() / 2);
            monster.ApplyDamage({.instigator = Me().GetInfo(), .weapon = Me().GetEquipWeapons().rightHand});
            PassTime(1.3f);
        }
        EXPECT_TRUE(hasAnswered()) << monster.EntityTitle();
        monster.NetworkDestroy();
    };
    provoke(SpawnAhead("brine_gargler", 7), [] { return HasBuff(Me(), "Poisoned"); });
    BaseMonsterCharacterEntity& stone = SpawnAhead("thirsting_dravok_stone", 12);
    provoke(stone, [&] { return stone.Summons().Count() == 2; });

    bool isSlammed = false;
    // Plain blows carry no skill and leave the flag alone; once a skill has hit, |= keeps it set
    // through later plain ones.
    Me().onReceiveDamage.Add(&Me(), [&](const DamageHit& hit, BaseGameEntity*) { isSlammed |= hit.skill != nullptr; });
    provoke(SpawnAhead("dame_limpet", 3), [&] { return isSlammed; });
}

TEST_F(Abilities, OfBucketsAndCrates) {
    GoToTheShoals("Warrior");
    const int crates = Give(Me(), "Flotsam Crate", 3);
    const std::vector<CharacterItem> bag = Me().NonEquipItems().Items();
    ASSERT_TRUE(Me().UseSkillItem(crates, 3, false, 0, {}));
    PassTime(2);
    EXPECT_EQ(hero.Held("Flotsam Crate"), 0);
    // `bag` is a copy from when the crates still filled a slot. With 5 slots used then, emptying
    // the crates leaves 4, so 5 or more shows that something came out of them.
    EXPECT_GT(GetTotalItemSlot(Me().NonEquipItems()), GetTotalItemSlot(bag) - 1);

    const BaseMonsterCharacterEntity& hopper = SpawnAhead("cockle_hopper", -10);
    ASSERT_TRUE(Me().UseSkillItem(Give(Me(), "Chum Bucket"), 1, false, 0, {}));
    // The bucket's effect must show in the cached data before the call. The hopper is never
    // attacked, so its turning on the character is put down to that call.
    WaitUntil([] { return Me().CachedData().BraveryCape; });
    Me().CallBraveryCape();
    PassTime(0.2f);
    EXPECT_EQ(hopper.GetTargetEntity(), &Me());
}

TEST_F(Abilities, OfTheToolsOnTheShoals) {
    GoToTheShoals("Warrior");
    for (const char* item : {"Mudpick", "Fishing Line", "Soggy Chart"}) {
        Give(Me(), item);
    }
    // Gather strikes with whatever is in hand, so the right tool is wielded before each one.
    hero.Wield("Fishing Line");
    hero.Gather("Fishing Spot", "Raw Fish", 2);
    hero.Wield("Mudpick");
    hero.Gather("Drift Log", "Driftwood", 5);
    // The chart is only carried, never used: a treasure has to turn up through the gathering
    // alone.
    EXPECT_TRUE(std::ranges::any_of(AllSpawned<HarvestableEntity>(), &HarvestableEntity::IsTreasure));
}

TEST_F(Abilities, OfEveryBuildingKit) {
    BeginAdventure();
    const Vector3 plot{-34, 0, 30};
    Me().Teleport(plot + Vector3(0, 0, -6), Math::kIdentity, false);
    PassTime(0.3f);
    std::size_t built = 0;
    // Six kits two units apart run from -5 to 5, centered on the plot.
    float across = -5;
    for (const char* kit : {"Deck", "Plank Wall", "Cabin Door", "Sea Locker", "Driftfire", "Rigger's Bench"}) {
        Me().Building()->CallCmdConstructBuilding(Give(Me(), kit), plot + Vector3(across, 0, 0), {}, 0);
        PassTime(0.3f);
        // Counts on buildings being listed in the order they were built. If a kit built nothing,
        // at() throws and ends the test.
        EXPECT_EQ(AllSpawned<BuildingEntity>().at(built++)->EntityTitle(), kit);
        EXPECT_EQ(hero.Held(kit), 0);
        across += 2;
    }

    DoorEntity& door = First<DoorEntity>();
    // This node is active only while the door is shut, so it shows whether the door's state
    // reaches its looks.
    const Node& leaf = *door.GetNode().FindChild("Shut Leaf");
    EXPECT_TRUE(leaf.IsActiveSelf());
    door.SetIsOpen(true);
    PassTime(0.2f);
    EXPECT_FALSE(leaf.IsActiveSelf());
}

} // namespace
} // namespace Fenwyr
