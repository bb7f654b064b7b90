/*
 * Checks the data that is calculated from characters, items and buffs and then kept: when it is
 * rebuilt, what it contains and when it is dropped. The tests change a record, ask for the cached
 * result again and compare. A reference from an earlier `GetCaches` shows the new values only
 * after another call, so the order of changes and calls matters.
 */
#include "engine/scene/frame.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/caches/memory_manager.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/game_extension_instance.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/equipment/weapon_abilities.hpp"
#include "support/game/game_fixture.hpp"

namespace Fenwyr {

namespace {

class Caches : public GameDataTest {
protected:
    // Returns the registered effect's own buff, not a copy, so a test can still adjust it after
    // the character has it. Such changes must come before the next `GetCaches`, which reads them.
    static Buff& Afflict(ICharacterData& character, const std::string& name, AilmentPresets ailment) {
        auto& effect = Make<StatusEffect>(name);
        effect.buff.ailment = ailment;
        RelatedData::Register(&effect);
        character.Buffs().Add(CharacterBuff::Create(BuffType::StatusEffect, effect.DataId()));
        return effect.buff;
    }

    // Steps second by second, so that timed work gets many frames instead of one long one.
    static void PassSeconds(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Engine::Frame::Step(1.0f);
        }
    }
};

TEST_F(Caches, AilmentsOfAllBuffsAddUpAndEndWithThem) {
    Afflict(player, "Mute", AilmentPresets::Mute).disallowMove = true;
    const CharacterDataCache& cache = GetCaches(player);
    EXPECT_EQ(std::pair(cache.DisallowUseSkill, cache.DisallowMove), std::pair(true, false));
    Afflict(player, "Stun", AilmentPresets::Stun);
    EXPECT_FALSE(cache.DisallowDash) << "a change alone rebuilds nothing";
    EXPECT_TRUE(GetCaches(player).DisallowDash);
    EXPECT_FALSE(cache.FreezeAnimation);
    Afflict(player, "Freeze", AilmentPresets::Freeze);
    Afflict(player, "Favour", AilmentPresets::None).premium = true;
    // No skill is registered under 404 here; a buff without a definition must not disturb the
    // others.
    player.Buffs().Add(CharacterBuff::Create(BuffType::SkillBuff, 404));
    EXPECT_TRUE(GetCaches(player).FreezeAnimation && cache.Premium);
    player.Buffs().Clear();
    EXPECT_FALSE(GetCaches(player).DisallowMove || cache.Premium);

    // The golem is immune to stuns, so the same ailment that restricts the player leaves it free
    // to move.
    auto& golem = Make<MonsterCharacter>("Golem");
    golem.disableStun = true;
    RelatedData::Register(&golem);
    CharacterData monster;
    monster.SetDataId(golem.DataId());
    Afflict(monster, "Daze", AilmentPresets::Stun);
    EXPECT_FALSE(GetCaches(monster).DisallowMove);
}

TEST_F(Caches, HandsKnowTheirWeaponsAndGemsReplaceAbilities) {
    auto& bow = MakeItem<WeaponItem>("Bow");
    auto& lens = MakeItem<SocketEnhancerItem>("Lens");
    bow.weaponAbilities = {&Make<ZoomWeaponAbility>("Sights")};
    lens.weaponAbilities = {&Make<LaunchSfxWeaponAbility>("Twang"), &Make<ZoomWeaponAbility>("Scope")};
    // The first socket holds 0, an empty one, and the second holds the lens.
    player.SetEquipWeapons({.leftHand = CharacterItem::Create(bow, 1, 1, false, std::vector{0, lens.DataId()})});
    const CharacterDataCache& cache = GetCaches(player);
    EXPECT_FALSE(cache.IsRightHandItemAvailable);
    EXPECT_TRUE(cache.LeftHandWeaponDamage);
    // The lens's Scope takes the place of the bow's Sights, being of the same kind, and Twang is
    // appended. The result is Scope, Twang, although the lens lists them the other way round.
    EXPECT_EQ(cache.LeftHandWeaponAbilities, (std::vector{lens.weaponAbilities[1], lens.weaponAbilities[0]}));
    EXPECT_EQ(cache.TryGetWeaponAbility(true, ZoomWeaponAbility::KEY)->name, "Scope");

    player.SetEquipWeapons({});
    EXPECT_FALSE(GetCaches(player).LeftHandWeaponDamage);
    EXPECT_EQ(cache.RightHandItem.GetItem(), GameInstance::Singleton()->defaultWeaponItem);
}

TEST_F(Caches, RecordsAreCalculatedOnceForEachChange) {
    int builds = 0;
    GameExtensionInstance::onBuildCalculatedItemBuff.Add([&builds] { ++builds; });
    auto& sword = MakeItem<WeaponItem>("Sword");
    sword.increaseStats.statsIncreaseEachLevel.hp = 10.0f;
    CharacterItem record = CharacterItem::Create(sword, 3);
    // The first level adds nothing: level 3 gives (3 - 1) * 10 = 20, and level 4 gives 30.
    // Changing the amount in between causes no second build.
    EXPECT_EQ(record.GetBuff()->GetIncreaseStats().hp, 20.0f);
    record.amount = 2;
    record.GetBuff();
    EXPECT_EQ(builds, 1);
    record.level = 4;
    EXPECT_EQ(record.GetBuff()->GetIncreaseStats().hp, 30.0f);
    record.id = " ";
    EXPECT_EQ(record.GetBuff()->GetIncreaseStats().hp, 0.0f);

    Afflict(player, "Haste", AilmentPresets::None).duration = {10.0f, 2.0f};
    CharacterBuff buff = player.Buffs()[0];
    buff.level = 3;
    // Ten seconds plus two for each level after the first: 10 + 2 * 2 = 14. An unknown id then
    // gives 0 and not the earlier result.
    EXPECT_EQ(buff.GetBuff()->GetDuration(), 14.0f);
    buff.dataId = 404;
    EXPECT_EQ(buff.GetBuff()->GetDuration(), 0.0f);
}

TEST_F(Caches, TheSweepDropsOnlyWhatIsUnusedAndFreesNothingThatIsHeld) {
    const CharacterBuff used = CharacterBuff::Create(BuffType::SkillBuff, 1, 5);
    const CharacterBuff unused = used.Clone(true);
    EntityInfo applier;
    applier.ObjectId = 7;
    used.SetApplier(applier, {});
    unused.SetApplier(applier, {});
    const auto held = unused.GetBuff();
    // Reading `used` after each 25 seconds keeps its record alive, while `unused` goes 50 seconds
    // untouched. Its applier then reads 0 instead of 7, yet the buff taken beforehand still
    // answers with level 5.
    for (int round = 0; round < 2; ++round) {
        PassSeconds(25);
        EXPECT_EQ(used.BuffApplier().ObjectId, 7U);
    }
    EXPECT_EQ(unused.BuffApplier().ObjectId, 0U);
    EXPECT_EQ(held->GetLevel(), 5);
}

} // namespace

} // namespace Fenwyr
