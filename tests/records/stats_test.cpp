/*
 * Checks how a character's totals are gathered from attributes, buffs, worn items, sets, title,
 * faction and guild skills, and how quest progress is read from the same character. Tests fill in
 * definitions, put records that refer to them on the player, and ask GetAllStats or the cache for
 * the sums. Records find their definitions by data id, so these have to be registered. GetAllStats
 * answers through callbacks, and a callback that is not made is a result too.
 */
#include "characters/player_data.hpp"
#include "entities/character/character_entities.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/skills/skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "net/server/registries/default_server_guild_handlers.hpp"
#include "records/character_data_extensions.hpp"
#include "records/social/guild_data.hpp"
#include "support/game/game_fixture.hpp"

namespace Fenwyr {
namespace {

class Stats : public GameDataTest {
protected:
    // Definitions that a record names by data id must be registered as well as made, or the lookup
    // from the record would not find them.
    template <typename Data>
    static Data& Registered(std::string name) {
        Data& data = Make<Data>(std::move(name));
        RelatedData::Register(&data);
        return data;
    }

    /// A running buff whose definition is still to be filled in.
    Buff& AddBuff(std::string name) {
        auto& effect = Registered<StatusEffect>(std::move(name));
        // The record stores just the data id. Callers may therefore fill in the returned buff
        // afterwards, as long as they do so before the totals are asked for.
        player.Buffs().Add(CharacterBuff::Create(BuffType::StatusEffect, effect.DataId()));
        return effect.buff;
    }

    // Subtracts what the character has by itself, so tests see just the hit points that the chosen
    // sources add.
    float Hp(bool withEquipment, bool withBuffs, bool withSkills) const {
        float hp = 0.0f;
        GetAllStats(player, withEquipment, withBuffs, withSkills,
                    {.onGetStats = [&hp](const CharacterStats& stats) { hp = stats.hp; }});
        return hp - GetCharacterStats(player).hp;
    }
};

TEST_F(Stats, RatesAddUpAndResistancesAreCappedFromAboveOnly) {
    auto& might = Registered<Attribute>("Might");
    auto& wit = Registered<Attribute>("Wit");
    auto& fire = Registered<DamageElement>("Fire");
    auto& frost = Registered<DamageElement>("Frost");
    fire.maxResistanceAmount = 0.8f;
    player.Attributes().Add(CharacterAttribute::Create(might, 20));
    Buff& first = AddBuff("First");
    first.increaseAttributes = {{&might, {10.0f}}};
    first.increaseAttributesRate = {{&might, {0.1f}}, {&wit, {0.1f}}};
    first.increaseResistances = {{&fire, {0.9f}}, {&frost, {-0.5f}}};
    AddBuff("Second").increaseAttributesRate = {{&might, {0.1f}}};

    const CharacterDataCache& totals = GetCaches(player);
    // Amounts are added before rates: 20 + 10 = 30, and the two rates make 0.2, so 30 * 1.2 = 36.
    // Applying the rates one after the other would give 36.3.
    EXPECT_FLOAT_EQ(totals.Attributes.Get(&might), 36.0f);
    // A rate on an attribute without an amount has nothing to multiply and leaves no entry.
    EXPECT_FALSE(totals.Attributes.contains(&wit));
    EXPECT_EQ(totals.Resistances, (ElementMap{{&fire, 0.8f}, {&frost, -0.5f}}));

    // Buffs do not count towards a requirement.
    EXPECT_TRUE(HasEnoughAttributeAmounts(player, {{&might, 20.0f}}, true, message));
    EXPECT_FALSE(HasEnoughAttributeAmounts(player, {{&might, 20.2f}}, true, message));
    // An attribute that the player lacks fails the requirement even when the amount asked for is
    // 0.
    EXPECT_FALSE(HasEnoughAttributeAmounts(player, {{&wit, 0.0f}}, true, message));
    EXPECT_EQ(message, UITextKeys::UI_ERROR_NOT_ENOUGH_ATTRIBUTE_AMOUNTS);
}

TEST_F(Stats, EachSourceCountsOnlyWithItsFlag) {
    auto& vigour = Registered<Skill>("Vigour");
    vigour.skillType = SkillType::Passive;
    vigour.buff.increaseStats.statsIncreaseEachLevel.hp = 1000.0f;
    auto& gem = MakeItem<SocketEnhancerItem>("Gem");
    gem.socketEnhanceEffect.stats.hp = 2.0f;
    auto& coat = MakeItem<ArmorItem>("Coat");
    coat.increaseStats.baseStats.hp = 1.0f;
    // The coat raises the skill to level 2. The first level adds nothing to an amount given for
    // each level, so this yields 1000 hit points once.
    coat.increaseSkills = {{&vigour, {2}}};
    coat.equipmentSet = &Make<EquipmentSet>("Sailor");
    coat.equipmentSet->effects = {{.stats = {.hp = 10.0f}}, {.stats = {.hp = 20.0f}}};
    AddBuff("Rested").increaseStats.baseStats.hp = 100.0f;

    player.EquipItems().Add(CharacterItem::Create(coat, 1, 1, false, std::vector{0, gem.DataId(), coat.DataId()}));
    // The skill comes from the coat, so skills alone give nothing while equipment is left out.
    EXPECT_EQ(Hp(false, false, true), 0.0f);
    EXPECT_EQ(Hp(false, true, false), 100.0f);
    // The coat gives 1 and the gem 2. The empty socket and the coat's id in the third socket add
    // nothing, and one piece does not complete a set effect. With everything counted, 3 + 100 +
    // 1000 = 1103.
    EXPECT_EQ(Hp(true, false, false), 3.0f);
    EXPECT_EQ(Hp(true, true, true), 1103.0f);

    // A set's first effect needs a second piece.
    player.EquipItems().Add(CharacterItem::Create(coat));
    // Two coats give 2, the gem gives 2, and the effect for two pieces gives 10.
    EXPECT_EQ(Hp(true, false, false), 14.0f);
}

TEST_F(Stats, ResistanceToAStatusEffectAddsUpOverItemsTheirSetAndTheirStones) {
    auto& ward = Registered<StatusEffect>("Ward");
    auto& gem = MakeItem<SocketEnhancerItem>("Gem");
    gem.socketEnhanceEffect.statusEffectResistances = {{&ward, 0.05f}};
    auto& coat = MakeItem<ArmorItem>("Coat");
    coat.increaseStatusEffectResistances = {{&ward, {.baseAmount = 0.1f, .amountIncreaseEachLevel = 0.05f}}};
    coat.equipmentSet = &Make<EquipmentSet>("Sailor");
    coat.equipmentSet->effects = {{.statusEffectResistances = {{&ward, 0.5f}}}};
    const auto resistance = [this, &ward] {
        float amount = 0.0f;
        GetAllStats(player, true, false, false, {.onGetStatusEffectResistances = [&](StatusEffectMap resistances) {
                        amount = resistances.Get(&ward);
                    }});
        return amount;
    };

    player.EquipItems().Add(CharacterItem::Create(coat, 3));
    // Level 3 is two steps above the first: 0.1 + 2 * 0.05 = 0.2. A single piece brings no set
    // effect yet.
    EXPECT_FLOAT_EQ(resistance(), 0.2f);
    player.EquipItems().Add(CharacterItem::Create(coat, 1, 1, false, std::vector{gem.DataId()}));
    EXPECT_FLOAT_EQ(resistance(), 0.2f + 0.1f + 0.5f + 0.05f);
}

TEST_F(Stats, OnlyArmedHandsReportAndEmptyHandsFightWithTheDefault) {
    auto& might = Registered<Attribute>("Might");
    player.Attributes().Add(CharacterAttribute::Create(might, 10));
    auto& dagger = MakeItem<WeaponItem>("Dagger");
    dagger.damageAmount.amount.baseAmount = {20.0f, 30.0f};
    dagger.weaponType = &Make<WeaponType>("Daggers");
    dagger.weaponType->effectivenessAttributes = {{&might, 0.5f}};
    using Hands = std::pair<std::optional<MinMaxFloat>, std::optional<MinMaxFloat>>;
    const auto handsOf = [](const ICharacterData& character) {
        // An unset value means that the callback for that hand was not made. Taking the first
        // entry of the damage map is enough, as these weapons deal one kind of damage.
        Hands hands;
        GetAllStats(character, true, true, true,
                    {.onGetRightHandDamages = [&](DamageMap damages) { hands.first = damages.begin()->second; },
                     .onGetLeftHandDamages = [&](DamageMap damages) { hands.second = damages.begin()->second; }});
        return hands;
    };

    EXPECT_EQ(handsOf(player), Hands(CharacterItem::CreateDefaultWeapon().GetDamageAmount().second, std::nullopt));
    player.SetEquipWeapons({.leftHand = CharacterItem::Create(dagger)});
    // Ten points of might at 0.5 add 5 to both ends of 20 to 30. With the left hand armed, the
    // default weapon no longer stands in for the right.
    EXPECT_EQ(handsOf(player), Hands(std::nullopt, MinMaxFloat{25.0f, 35.0f}));

    auto& crab = Registered<MonsterCharacter>("Crab");
    crab.damageAmount.amount = {.baseAmount = {3.0f, 4.0f}, .amountIncreaseEachLevel = {1.0f, 1.0f}};
    CharacterData monster;
    monster.SetDataId(crab.DataId());
    monster.SetLevel(3);
    // A monster's own damage is reported as its right hand: at level 3 two steps of 1 are added to
    // 3 and 4.
    EXPECT_EQ(handsOf(monster), Hands(MinMaxFloat{5.0f, 6.0f}, std::nullopt));
}

TEST_F(Stats, AShieldInTheRightHandCountsTowardsItsSetAndTheDefaultWeaponStrikes) {
    auto& sailor = Make<EquipmentSet>("Sailor");
    sailor.effects = {{.stats = {.hp = 10.0f}}, {.stats = {.hp = 20.0f}}, {.stats = {.hp = 40.0f}}};
    auto& coat = MakeItem<ArmorItem>("Coat");
    coat.equipmentSet = &sailor;
    auto& buckler = MakeItem<ShieldItem>("Buckler");
    buckler.equipmentSet = &sailor;
    buckler.increaseStats.baseStats.hp = 1.0f;
    player.EquipItems().Add(CharacterItem::Create(coat));
    player.EquipItems().Add(CharacterItem::Create(coat));
    player.SetEquipWeapons({.rightHand = CharacterItem::Create(buckler)});

    std::optional<MinMaxFloat> rightHand;
    bool isLeftHandArmed = false;
    EquipmentSetMap sets;
    GetAllStats(player, true, false, false,
                {.onGetRightHandDamages = [&](DamageMap damages) { rightHand = damages.begin()->second; },
                 .onGetLeftHandDamages = [&](DamageMap) { isLeftHandArmed = true; },
                 .onGetEquipmentSets = [&](EquipmentSetMap counts) { sets = std::move(counts); }});
    EXPECT_EQ(rightHand, CharacterItem::CreateDefaultWeapon().GetDamageAmount().second);
    EXPECT_FALSE(isLeftHandArmed);
    // The number reported for a set is the count of effects in force, not of pieces. Two coats and
    // the buckler are three pieces and reach two effects, 10 and 20; the third effect, 40, would
    // need a fourth piece.
    EXPECT_EQ(sets, (EquipmentSetMap{{&sailor, 2}}));
    EXPECT_EQ(Hp(true, false, false), 1.0f + 10.0f + 20.0f);
}

TEST_F(Stats, TitleAndFactionCountWithEquipmentAndGuildSkillsOnlyForAPlayerEntity) {
    auto& captain = Make<PlayerTitle>("Captain");
    captain.buff.increaseStats.baseStats.hp = 5.0f;
    GameInstance::AddGameData(GameInstance::PlayerTitles, &captain);
    auto& kin = Make<Faction>("Kin");
    kin.buff.increaseStats.baseStats.hp = 7.0f;
    GameInstance::AddGameData(GameInstance::Factions, &kin);
    player.SetTitleDataId(captain.DataId());
    player.SetFactionId(kin.DataId());
    EXPECT_EQ(Hp(false, true, true), 0.0f);
    // Title and faction follow the equipment flag, 5 + 7 = 12, and not the flag for buffs.
    EXPECT_EQ(Hp(true, false, false), 12.0f);

    DefaultServerGuildHandlers& guilds = ServeGuilds();
    auto& hall = Make<GuildSkill>("Hall");
    hall.skillType = GuildSkillType::Passive;
    hall.buff.increaseStats.baseStats.hp = 100.0f;
    hall.buff.increaseStats.statsIncreaseEachLevel.hp = 10.0f;
    auto& oars = Make<GuildSkill>("Oars");
    oars.buff.increaseStats.baseStats.hp = 1000.0f;
    for (GuildSkill* skill : {&hall, &oars}) {
        GameInstance::AddGameData(GameInstance::GuildSkills, skill);
    }
    GuildData guild(7, "Anvil", player.Id(), {});
    // At level 3 the passive skill gives 100 + 2 * 10 = 120. The other skill would add 1000 or
    // more if it were counted, so a mistake could not go unseen.
    guild.SetSkillLevel(hall.DataId(), 3);
    guild.SetSkillLevel(oars.DataId(), 3);
    guilds.SetGuild(7, guild);
    Engine::Node& node = Engine::Node::Create("Hero");
    node.SetActive(false);
    auto& hero = node.AddComponent<PlayerCharacterEntity>();
    hero.SetGuildId(7);
    player.SetGuildId(7);
    const auto guildHp = [](const ICharacterData& character) {
        float hp = 0.0f;
        GetAllStats(character, false, true, false,
                    {.onGetStats = [&hp](const CharacterStats& stats) { hp = stats.hp; }});
        return hp - GetCharacterStats(character).hp;
    };

    // An active guild skill gives nothing here, and a stored record has no guild to ask.
    EXPECT_EQ(guildHp(hero), 120.0f);
    EXPECT_EQ(guildHp(player), 0.0f);
    // No guild is stored under 8, so the entity gets no bonus instead of failing.
    hero.SetGuildId(8);
    EXPECT_EQ(guildHp(hero), 0.0f);
}

TEST_F(Stats, OnlyChangesThatFeedTheStatsMarkThem) {
    // GetCaches brings the cache up to date and clears the mark, so the flag shows the effect of
    // the one change that follows. That is why SetExp can be checked right after changes that do
    // set the mark.
    const auto marks = [this](const std::function<void()>& change) {
        const CharacterDataCache& cache = GetCaches(player);
        change();
        return cache.IsRecaching;
    };
    EXPECT_TRUE(marks([this] { player.SetLevel(11); }));
    EXPECT_TRUE(marks([this] { player.Skills().Add({}); }));
    EXPECT_TRUE(marks([this] { player.SetNonEquipItems({}); }));
    EXPECT_FALSE(marks([this] { player.SetExp(5); }));
    EXPECT_FALSE(marks([this] { player.SkillUsages().Add({}); }));
}

TEST_F(Stats, GuildBonusesFollowTheSkillsAlsoAfterReading) {
    auto& hall = Make<GuildSkill>("Hall");
    GameInstance::AddGameData(GameInstance::GuildSkills, &hall);
    hall.increaseMaxMember = {5, 2.0f};
    GuildData guild;
    EXPECT_EQ(guild.IncreaseMaxMember(), 0);
    guild.AddSkillLevel(hall.DataId());
    EXPECT_EQ(guild.IncreaseMaxMember(), 5);

    GuildData newer;
    newer.SetSkillLevel(hall.DataId(), 3);
    ByteWriter writer;
    writer.Write(newer);
    // The guild already worked out a bonus of 5 for level 1. Reading must replace that number too:
    // level 3 gives 5 + 2 * 2 = 9.
    ByteReader(writer.Data()).Read(guild);
    EXPECT_EQ(guild.IncreaseMaxMember(), 9);
}

using QuestProgress = Stats;

TEST_F(QuestProgress, EachKindOfTaskReadsItsOwnSource) {
    auto& crab = Registered<MonsterCharacter>("Crab");
    auto& rowing = Registered<Skill>("Rowing");
    auto& shell = MakeItem("Shell");
    auto& quest = Make<Quest>("Errands");
    using enum QuestTaskType;
    quest.randomTasks = {{{
        {.taskType = KillMonster, .monsterCharacterAmount = {&crab, 2}},
        {.taskType = CollectItem, .itemAmount = {&shell, 1, 3}},
        {.taskType = UpgradeItem, .upgradeItem = {&shell, 4, 1}},
        {.taskType = IncreaseSkill, .increaseSkill = {&rowing, 2}},
        {.taskType = TalkToNpc},
        {.taskType = TalkToNpc, .completeAfterTalked = true},
    }}};
    RelatedData::Register(&quest);
    CharacterQuest record = CharacterQuest::Create(quest);
    const auto progress = [&] {
        std::string digits;
        // Each digit is the progress of the task at that position. Index 6 is one past the six
        // tasks and has to read as 0.
        for (int taskIndex = 0; taskIndex <= 6; ++taskIndex) {
            digits += std::to_string(record.GetProgress(player, taskIndex).progress);
        }
        return digits;
    };
    // Without any shell the upgrade task already reads 1, and a talk with completeAfterTalked
    // counts as done from the start.
    EXPECT_EQ(progress(), "0010010");
    EXPECT_FALSE(record.IsAllTasksDone(player));

    EXPECT_FALSE(record.AddKillMonster(shell.DataId(), 1));
    EXPECT_TRUE(record.AddKillMonster(crab.DataId(), 2));
    Give(shell, 3, 5);
    player.Skills().Add(CharacterSkill::Create(rowing, 2));
    record.completedTasks = {4};
    // In order: two kills, three shells, shell level 5, skill level 2, and the talk at index 4
    // that completedTasks now lists. The last task reads 1 as before.
    EXPECT_EQ(progress(), "2352110");
    bool isHandedInByTalking = false;
    EXPECT_TRUE(record.IsAllTasksDone(player, isHandedInByTalking));
    EXPECT_TRUE(isHandedInByTalking);
    EXPECT_FALSE(record.IsAllTasksDoneAndIsCompletingTarget(player, nullptr));

    // With deliveryOneByOne the three shells in the inventory no longer finish the quest, and the
    // 3 stored under key 100 does not finish it either.
    quest.deliveryOneByOne = true;
    SetPrivateInt32(player, 100, 3);
    EXPECT_FALSE(record.IsAllTasksDone(player));
}

} // namespace
} // namespace Fenwyr
