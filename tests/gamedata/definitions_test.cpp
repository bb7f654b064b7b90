/*
 * Checks game data definitions from several sides: how content loads from JSON, how older forms
 * and fields are migrated, how amounts are summed per key, what records write on the wire, and
 * what requirement checks answer. Many tests build definitions in memory through the fixture's
 * Make and MakeItem; the loading tests register JSON text as a content file and then find entries
 * by name. Validate ties the migration tests together: it moves older fields into their newer
 * places and returns whether it changed anything, so a second call returns false. One player and
 * one message from the fixture serve the requirement checks.
 */
#include "core/amount_map.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/assets/content.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/base/saving/bytes.hpp"
#include "engine/base/text/json.hpp"
#include "engine/scene/node.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/buff_removal.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/game_database.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/equipment/weapon_traits.hpp"
#include "gamedata/items/item.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_type_filter.hpp"
#include "gamedata/items/rewarded_item.hpp"
#include "gamedata/items/usable_items.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/maps/map_enums.hpp"
#include "gamedata/maps/map_info.hpp"
#include "gamedata/maps/map_placements.hpp"
#include "gamedata/maps/warp_destination.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/skills/skill.hpp"
#include "gamedata/skills/skill_requirement.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "net/server/registries/default_server_guild_handlers.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "support/game/game_fixture.hpp"
#include "support/logged_errors.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Fenwyr {

namespace {

using Definitions = GameDataTest;

TEST_F(Definitions, KeysCompareByTypeAndIdEvenWhenTheirHashesCollide) {
    Attribute& first = Make<Attribute>("b_C");
    Attribute& collider = Make<Attribute>("c_b");
    // The premise of the test: were the two hashes to differ, nothing below would show that keys
    // are told apart by more than the hash.
    ASSERT_EQ(first.DataId(), collider.DataId());
    AttributeMap sums;
    // A second object made under the same id adds to the first one's key, 1 + 4 = 5; the collider
    // keeps its 2, and the amount without a key is dropped.
    GameDataHelpers::CombineAttributes({{&first, 1}, {&collider, 2}, {&Make<Attribute>("b_C"), 4}, {nullptr, 8}}, sums);
    EXPECT_EQ(sums, (AttributeMap{{&first, 5}, {&collider, 2}}));
    EXPECT_FALSE(first.Equals(&Make<Currency>("b_C")));
    EXPECT_NE((BuffSourceData{BuffType::StatusEffect, &first}), (BuffSourceData{BuffType::StatusEffect, &collider}));
}

TEST_F(Definitions, AMissingElementIsTheDefaultOneOnlyInAuthoredLists) {
    DamageElement* physical = GameDataHelpers::ElementOrDefault(nullptr);
    ASSERT_EQ(physical->Id(), "<DEFAULT_DAMAGE>");
    DamageElement* fire = &Make<DamageElement>("Fire");
    ElementMap armors;
    // In an authored list the null element stands for physical: 4 * 0.5 = 2 and 2 * 0.5 = 1. The
    // single null added to the map afterwards is dropped, so its 100 appears nowhere.
    GameDataHelpers::CombineArmors(std::vector<ArmorAmount>{{nullptr, 4}, {fire, 2}}, armors, 0.5f);
    GameDataHelpers::CombineArmors(armors, nullptr, 100);
    EXPECT_EQ(armors, (ElementMap{{physical, 2}, {fire, 1}}));
    // Multiplying keeps only elements with a factor: fire gives 1 * 3, while physical has none and
    // falls out.
    EXPECT_EQ(GameDataHelpers::MultiplyArmors(armors, ElementMap{{fire, 3}}), (ElementMap{{fire, 3}}));
}

TEST_F(Definitions, ADatabaseAuthoredAsJsonRegistersAllThatItReaches) {
    // The database names only Smelt. Everything else has to be reached from there: the craft leads
    // to Ore and Axe, and Axe's dismantling to Scrap.
    Engine::Content::AddFile("data/sample.json", R"({
        "Sample": { "type": "GameDatabase", "skills": ["Smelt"] },
        "Smelt": { "type": "Skill", "maxLevel": 3, "requirement": { "characterLevel": [5, 2] },
                   "itemCraft": { "requireItems": [{ "item": "Ore", "amount": 2 }],
                                  "craftingItem": { "type": "ItemRandomByWeightTable", "randomItems": [{ "item": "Axe" }] } } },
        "Ore": { "type": "JunkItem", "maxStack": 20 },
        "Axe": { "type": "WeaponItem", "maxStack": 20, "maxSocket": 2, "weaponAbility": { "type": "ZoomWeaponAbility" },
                 "increaseSkillLevels": [["Smelt", 2]], "dismantleReturnCurrencies": [["Scrap", 3]] },
        "Scrap": { "type": "Currency" }
    })");
    auto* database = Engine::Content::Find<GameDatabase>("Sample");
    ASSERT_TRUE(database);
    // Run the maintenance action under its authored name.
    const Engine::Fields fields = Engine::Fields::Of(*database, Engine::Fields::Wanted::FieldsAndActions);
    const Engine::NamedAction* rebuild = fields.FindAction("LoadReferredData");
    ASSERT_NE(rebuild, nullptr);
    ASSERT_TRUE(rebuild->call({}));

    ASSERT_EQ(database->items.size(), 2U);
    EXPECT_EQ(database->currencies.size(), 1U);
    EXPECT_EQ(database->skills.front()->GetRequireCharacterLevel(0), 5);
    // Level 7 counts as the highest level, 3, and the first level has the plain base, so the
    // growth applies twice: 5 + 2 * 2 = 9.
    EXPECT_EQ(database->skills.front()->GetRequireCharacterLevel(7), 9);
    // One validation has run every migration.
    auto& axe = dynamic_cast<WeaponItem&>(*database->items.front());
    // The older values gave a stack of 20, a socket count of 2 and a single ability. Validation
    // brings the stack of this weapon down to 1 and turns the other two into lists.
    EXPECT_EQ(axe.maxStack, 1);
    EXPECT_EQ(axe.availableSocketEnhancerTypes.size(), 2U);
    EXPECT_EQ(axe.weaponAbilities.size(), 1U);
    EXPECT_EQ(GetIncreaseSkills(&axe, 4).Get(database->skills.front()), 2);
    EXPECT_FALSE(axe.Validate());
}

// Content written before an item amount took its level second still means what it meant: ["Wood", 2] is two Wood.
// A form whose meaning changed with an order is reported with its place rather than read another way, and so is an
// item amount that gives no amount.
TEST_F(Definitions, ShortFormsWrittenInAFormerOrderKeepTheirMeaningOrAreReported) {
    Engine::Content::AddFile("data/older.json", R"({
        "Wood": { "type": "JunkItem", "maxStack": 20 },
        "Fire Wood": { "type": "Quest", "rewardItems": [["Wood", 2]] }
    })");
    Quest& quest = *Engine::Content::Find<Quest>("Fire Wood");
    ASSERT_EQ(quest.rewardItems.size(), 1u);
    EXPECT_EQ(quest.rewardItems[0].amount, 2);
    // Two positions leave the level unset, so the 2 is not mistaken for it.
    EXPECT_EQ(quest.rewardItems[0].level, 0);
    ItemMap rewards;
    GameDataHelpers::CombineItems(rewards, quest.rewardItems[0].item, quest.rewardItems[0].amount);
    EXPECT_EQ(rewards.Get(quest.rewardItems[0].item), 2);

    // Three positions could mean one Wood of level 3 or three of level 1, and nothing in the text
    // decides between them, so loading fails instead of guessing.
    const struct {
        const char* json;
        const char* report;
    } reported[] = {
        {R"({"rewardItems": [["Wood", 1, 3]]})",
         "rewardItems[0]: ItemAmount written by position once meant item, amount, level and now means item, level, "
         "amount; write its fields by name"},
        {R"({"rewardItems": ["Wood"]})", "rewardItems[0]: ItemAmount needs its amount"},
        {R"({"rewardItems": [{"item": "Wood", "level": 2}]})", "rewardItems[0]: ItemAmount needs its amount"},
    };
    const Testing::ExpectedErrors errors;
    for (const auto& [json, report] : reported) {
        const Engine::Result<> applied = Engine::Content::Apply(quest, *Engine::Json::Parse(json));
        // A load that succeeds has no reason to compare, so the test stops here. Searching with
        // find accepts further text round the expected part.
        ASSERT_FALSE(applied) << json;
        EXPECT_NE(applied.Reason().find(report), std::string::npos) << applied.Reason();
    }

    // A portal and a warp point once began with where they lead; now a portal begins with its place and a point with
    // its faction.
    Engine::Content::AddFile("data/portals.json", R"({ "Portals": { "type": "WarpPortalDatabase" } })");
    auto& portals = *Engine::Content::Find<WarpPortalDatabase>("Portals");
    const struct {
        const char* json;
        const char* report;
    } movedOn[] = {
        {R"({"maps": [{"warpPortals": [["Default", "Fire Wood"]]}]})",
         "maps[0].warpPortals[0]: WarpPortal written by position once meant warpPortalType, warpToMapInfo and now "
         "means entityPrefab, addressableEntityPrefab"},
        {R"({"maps": [{"warpPortals": [{"warpPointsByCondition": ["Default"]}]}]})",
         "warpPointsByCondition[0]: WarpPointByCondition written by position once meant warpPortalType and now means "
         "forFaction"},
    };
    for (const auto& [json, report] : movedOn) {
        const Engine::Result<> applied = Engine::Content::Apply(portals, *Engine::Json::Parse(json));
        ASSERT_FALSE(applied) << json;
        EXPECT_NE(applied.Reason().find(report), std::string::npos) << applied.Reason();
    }
}

// The other records whose fields changed their order keep the meaning of their older forms too: a scene written as a
// list of one is still its name, and a buff written by position in its former order is reported. An
// upgrade task names the item and the level that it is to reach, and has no use for an amount.
TEST_F(Definitions, OlderFormsOfOtherReorderedRecordsStillLoadOrAreReported) {
    Engine::Content::AddFile("data/reordered.json", R"({
        "Ring": { "type": "JunkItem" },
        "Tonic": { "type": "PotionItem" },
        "Harbour": { "type": "MapInfo", "scene": ["harbour"] },
        "Hone": { "type": "Quest",
                  "tasks": { "taskType": "UpgradeItem", "upgradeItem": { "item": "Ring", "level": 4 } } }
    })");
    auto& harbour = *Engine::Content::Find<MapInfo>("Harbour");
    // By position a scene is now its asset and then its name. A list of one would by that order be
    // the asset, but it is read as the name and leaves the asset empty.
    EXPECT_EQ(harbour.scene.sceneName, "harbour");
    EXPECT_EQ(harbour.scene.sceneAsset, "");
    const Engine::Result<> both =
        Engine::Content::Apply(harbour, *Engine::Json::Parse(R"({"scene": ["scenes/harbour.scene", "harbour"]})"));
    EXPECT_TRUE(both) << both.Reason();
    EXPECT_EQ(harbour.scene.sceneAsset, "scenes/harbour.scene");
    EXPECT_EQ(harbour.scene.sceneName, "harbour");
    const Quest& hone = *Engine::Content::Find<Quest>("Hone");
    // The tasks were written as a single object without a list around it, which loads as a list of
    // one.
    ASSERT_EQ(hone.tasks.size(), 1u);
    EXPECT_EQ(hone.tasks[0].upgradeItem.item, Engine::Content::Find<BaseItem>("Ring"));
    EXPECT_EQ(hone.tasks[0].upgradeItem.level, 4);

    const Testing::ExpectedErrors errors;
    // The first eight positions mean the same in both orders, so only the ninth gives the old form
    // away: 5 was once the duration and would now land in increaseStats.
    const Engine::Result<> buff =
        Engine::Content::Apply(*Engine::Content::Find<PotionItem>("Tonic"),
                               *Engine::Json::Parse(R"({"buff": [false, false, false, [], "", [], false, 1, 5]})"));
    ASSERT_FALSE(buff);
    EXPECT_NE(buff.Reason().find(
                  "buff: Buff written by position once meant applyForParty, useRealTime, unlimitedTime, "
                  "strengthenedByAttributes, tag, restrictTags, enableApplyChance, applyChance, duration and now means "
                  "applyForParty, useRealTime, unlimitedTime, strengthenedByAttributes, tag, restrictTags, "
                  "enableApplyChance, applyChance, increaseStats"),
              std::string::npos)
        << buff.Reason();
}

TEST_F(Definitions, OlderSoundFieldsMoveBehindTheSettingsOnce) {
    const auto clip = [](const char* name) { return std::make_shared<Engine::AudioClip>(Engine::AudioClip{name}); };
    const auto namesOf = [](const WeaponSounds& sounds) {
        std::vector<std::string> names;
        for (const AudioClipWithVolumeSettings& entry : sounds.settings) {
            names.push_back(entry.audioClip->name);
            EXPECT_EQ(entry.minRandomVolume, 1.0f);
            EXPECT_EQ(entry.maxRandomVolume, 1.0f);
        }
        return names;
    };
    auto& bow = Make<WeaponItem>("Bow");
    // Three starting points are covered: only older fields, a setting beside an older clip, and
    // the combined Item with its own kind set to weapon.
    bow.launchSounds.clip = clip("A");
    bow.launchSounds.clips = {clip("B"), clip("C")};
    bow.emptySounds.settings = {{.audioClip = clip("D")}};
    bow.emptySounds.clip = clip("E");
    auto& sling = Make<Item>("Sling");
    sling.itemType = Item::LegacyItemType::Weapon;
    sling.reloadSounds.settings = {{.audioClip = clip("F")}};
    sling.reloadSounds.clip = clip("G");

    EXPECT_TRUE(bow.Validate());
    EXPECT_TRUE(sling.Validate());
    // Entries already in the settings stay in front, then come the clips of the older list, and
    // the single clip goes last.
    EXPECT_EQ(namesOf(bow.launchSounds), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(namesOf(bow.emptySounds), (std::vector<std::string>{"D", "E"}));
    EXPECT_EQ(namesOf(sling.reloadSounds), (std::vector<std::string>{"F", "G"}));
    // The older fields have to be emptied by the move, or the next Validate would find them again.
    EXPECT_TRUE(!bow.launchSounds.clip && bow.launchSounds.clips.empty() && !sling.reloadSounds.clip);
    EXPECT_FALSE(bow.Validate());
    EXPECT_FALSE(sling.Validate());
    EXPECT_TRUE(bow.reloadSounds.settings.empty() && !bow.ReloadClip());
}

TEST_F(Definitions, TheCombinedItemAnswersOnlyForItsKind) {
    Item& item = Make<Item>("Scroll");
    // The skill is set once and stays on the item throughout, so the kind alone decides whether it
    // may be seen: a mount hides it, a SkillLearn item shows it while reporting itself as a
    // potion.
    item.skillLevel = {&Make<Skill>("Parry"), 3};
    const struct {
        Item::LegacyItemType kind;
        ItemType reported;
        bool hasSkill;
    } cases[] = {{Item::LegacyItemType::Mount, ItemType::Mount, false},
                 {Item::LegacyItemType::SkillLearn, ItemType::Potion, true},
                 {Item::LegacyItemType::Skill, ItemType::Skill, true},
                 {static_cast<Item::LegacyItemType>(20), ItemType::Junk, false}};
    for (const auto& [kind, reported, hasSkill] : cases) {
        item.itemType = kind;
        EXPECT_EQ(item.GetItemType(), reported);
        EXPECT_EQ(item.SkillData() != nullptr, hasSkill);
        EXPECT_FALSE(item.BuffData());
        EXPECT_FALSE(AsWeapon(&item));
    }
    auto& warp = Make<WarpToMapItem>("Recall");
    // IsPotion goes by the reported kind and AsPotion by the class, so the scroll passes the first
    // and yields nothing for the second.
    EXPECT_TRUE(AsUsable(&warp) && IsPotion(&warp) && !AsPotion(&warp));
}

// Experience potions and both warp scrolls report the potion kind, so a filter of potions takes them; a slot that holds
// nothing or an item that the game does not know is taken by no filter.
TEST_F(Definitions, AFilterOfKindsTakesWhatReportsTheKind) {
    // MakeItem makes an item known to the game and Make does not, which is why the last record,
    // though built from a potion, counts as unknown.
    const std::vector<CharacterItem> bag{CharacterItem::Create(MakeItem<ExpPotionItem>("Tonic")),
                                         CharacterItem::Create(MakeItem<WarpToMapItem>("Recall")),
                                         CharacterItem::Create(MakeItem<WarpToRespawnPointItem>("Cork")),
                                         CharacterItem::Create(MakeItem("Shell")),
                                         CharacterItem::CreateEmptySlot(),
                                         CharacterItem::Create(Make<PotionItem>("Unknown"))};
    std::vector<std::string> taken;
    for (const CharacterItem& record : ItemTypeFilter{.includePotion = true}.Filters(bag)) {
        taken.push_back(record.GetItem()->Id());
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"Tonic", "Recall", "Cork"}));
    // The single match is Shell: neither the empty slot nor the unknown item may fall back to
    // junk.
    EXPECT_EQ(ItemTypeFilter{.includeJunk = true}.Filters(bag).size(), 1U);
    EXPECT_TRUE(ItemTypeFilter{}.Filters(bag).empty());
}

// Armour and weapons are titled by their type, armour without one by the game's default type; later kinds are unknown.
TEST_F(Definitions, TheCombinedItemIsTitledByItsKind) {
    using enum Item::LegacyItemType;
    Item& plated = Make<Item>("Plated");
    plated.armorType = &Make<ArmorType>("Plate");
    Item& bent = Make<Item>("Bent");
    bent.weaponType = &Make<WeaponType>("Bows");
    Item& bare = Make<Item>("Bare");
    const std::string defaultArmour = GameAccess::DefaultArmorType()->Title();
    const struct {
        Item* item;
        Item::LegacyItemType kind;
        std::string title;
    } cases[] = {{&plated, Armor, "Plate"},
                 {&bare, Armor, defaultArmour},
                 {&bent, Weapon, "Bows"},
                 {&bare, Shield, ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_SHIELD)},
                 {&bare, SkillReset, ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_POTION)},
                 {&bare, static_cast<Item::LegacyItemType>(20), LanguageManager::GetUnknowTitle()}};
    for (const auto& [item, kind, title] : cases) {
        item->itemType = kind;
        EXPECT_EQ(item->TypeTitle(), title) << Engine::EnumName(kind);
    }
    EXPECT_FALSE(defaultArmour.empty());
}

TEST_F(Definitions, TitlesTakeTheRefineColour) {
    BaseItem& item = Make<JunkItem>("Pearl");
    item.itemRefine = &Make<ItemRefine>("Rare");
    // With no refine levels the title stays plain, and the rarity is wrapped in black, the colour
    // when none was set. Level 1 then takes the second entry, whose red becomes FF0000 with its
    // alpha left out.
    EXPECT_EQ(item.Title(), "Pearl");
    EXPECT_EQ(item.RarityTitle(), "<color=#000000>Rare</color>");
    item.itemRefine->levels = {{}, {.titleColor = {1, 0, 0, 1}}};
    EXPECT_EQ(item.GetTitle(1), "<color=#FF0000>Pearl</color>");
}

TEST_F(Definitions, AMonsterMigratesAndFlattensItsGrowth) {
    auto& monster = Make<MonsterCharacter>("Crab");
    monster.defaultLevel = 11;
    monster.resistances = {{nullptr, {5, 1}}, {nullptr, {20, 1}}};
    monster.randomExpMin = 10;
    monster.randomExpMax = 10;
    monster.randomItems.resize(2);
    EXPECT_TRUE(monster.Validate());
    // At level 11, ten steps above the first, a base of 5 with a growth of 0.499 gives 5 + 4.99 =
    // 9.99. The base of 20 keeps its growth of 1.
    EXPECT_FLOAT_EQ(monster.resistances[0].amount.amountIncreaseEachLevel, 0.499f);
    EXPECT_EQ(monster.resistances[1].amount.amountIncreaseEachLevel, 1);
    EXPECT_EQ(monster.RandomExp(1), 10);
    EXPECT_FALSE(monster.Validate());
    // Counted after the second Validate: the two drops were moved once and not appended again.
    EXPECT_EQ(monster.itemDropManager.randomItems.size(), 2U);
}

// The older drop cap has its default wherever nobody wrote it, so it overrules only a roller that left its own unset.
TEST_F(Definitions, AMonsterDropsNoMoreThanItsRollerAllowsUnlessOnlyTheOlderCapIsWritten) {
    auto& crab = Make<MonsterCharacter>("Crab");
    crab.itemDropManager.maxDropItems = 2;
    crab.Validate();
    EXPECT_EQ(crab.itemDropManager.maxDropItems, 2);
    auto& clam = Make<MonsterCharacter>("Clam");
    clam.maxDropItems = 1;
    EXPECT_TRUE(clam.Validate());
    EXPECT_EQ(clam.itemDropManager.maxDropItems, 1);
    // The older cap is set to 0 once it has moved, so it can't overrule a later change to the
    // roller.
    EXPECT_EQ(clam.maxDropItems, 0);
}

TEST_F(Definitions, AMonsterSummonsOnceOrAtEachStepOfItsHp) {
    auto& monster = Make<MonsterCharacter>("Crab");
    monster.skills = {{.skill = &Make<Skill>("Call"), .level = 2, .isSummon = true}};
    // One monster goes through all the steps and remembers how far it has got, so their order
    // counts. Healing back to 1.0 after the summon at 0.75 calls nobody, and the next summon comes
    // further down, at 0.5.
    const std::pair<float, bool> steps[] = {{1.0f, true}, {0.95f, false}, {0.75f, true}, {1.0f, false}, {0.5f, true}};
    for (const auto& [hpRate, isChosen] : steps) {
        EXPECT_EQ(monster.ChooseSkill(hpRate).has_value(), isChosen) << hpRate;
    }
    auto& boss = Make<MonsterCharacter>("Boss");
    boss.skills = {{.skill = monster.skills[0].skill, .isSummon = true, .onlySummonOnce = true}};
    EXPECT_TRUE(boss.ChooseSkill(1));
    EXPECT_FALSE(boss.ChooseSkill(0.1f));
}

TEST_F(Definitions, WireFormsAreExact) {
    const auto bytesOf = [](const auto& record) {
        Engine::ByteWriter writer;
        record.Serialize(writer);
        return writer.Take();
    };
    // "a" hashes to 372029373.
    const Engine::Bytes reward{251, 0x7A, 0x6F, 0x59, 0x2C, 2, 10, 1};
    EXPECT_EQ(bytesOf(RewardedItem{&Make<JunkItem>("a"), 1, 5, -1}), reward);
    // The same bytes serve both ways. The item was made without registering it, so reading finds
    // no item for the hash, but the amount and the seed must still be read.
    Engine::ByteReader rewardReader(reward);
    RewardedItem unknown;
    unknown.Deserialize(rewardReader);
    EXPECT_TRUE(!unknown.item && unknown.amount == 5 && unknown.randomSeed == -1);

    EXPECT_EQ(bytesOf(AimPosition{}), Engine::Bytes{0});
    EXPECT_EQ(bytesOf(AimPosition::CreateDirection({1, 0, 0}, {0, 0.999f, -0.5f})),
              (Engine::Bytes{2, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99, 206}));

    auto& map = Make<MapInfo>("Reef");
    // Reading these bytes and writing the map again has to return the same row, so both methods
    // must keep one order of fields.
    const Engine::Bytes rules{1, 0, 1, 3, 1};
    Engine::ByteReader rulesReader(rules);
    map.Deserialize(rulesReader);
    EXPECT_TRUE(map.enablePkRules && map.disableDueling && map.pvpMode == PvpMode::GuildPvp);
    EXPECT_EQ(bytesOf(map), rules);
}

TEST_F(Definitions, RespawnPointsGoByFaction) {
    auto& map = Make<MapInfo>("Reef");
    player.SetRespawnMapName("Home");
    Faction& navy = Make<Faction>("Navy");
    const auto addPoint = [&map](Faction* faction, const char* mapName) {
        WarpPointByCondition& point = map.respawnPointsByCondition.emplace_back();
        point.forFaction = faction;
        point.warpToMapInfo = &Make<MapInfo>(mapName);
    };
    // The navy point does not suit a player without a faction, so the player's own respawn map is
    // used. A point without a faction then serves the player, until joining the navy makes the
    // matching point go before it.
    addPoint(&navy, "Fort");
    EXPECT_EQ(map.GetRespawnPoint(player).mapName, "Home");
    addPoint(nullptr, "Beach");
    EXPECT_EQ(map.GetRespawnPoint(player).mapName, "Beach");
    player.SetFactionId(navy.DataId());
    EXPECT_EQ(map.GetRespawnPoint(player).mapName, "Fort");
}

TEST_F(Definitions, RaisingASkillReportsTheFirstShortage) {
    auto& skill = Make<Skill>("Parry");
    skill.maxLevel = 0;
    // A maxLevel of 0 sets no limit, and without requirement entries even level 50 may be raised.
    EXPECT_TRUE(skill.CanLevelUp(&player, 50, message));
    // Where an entry falls short in more than one way, the expected key shows which check comes
    // first: the 2000 gold exceeds what the player has, yet level and skill point are reported
    // before it, and it is reported before experience.
    const std::pair<SkillRequirementEntry, UITextKeys> cases[] = {
        {{.disallow = true, .characterLevel = 99}, UITextKeys::UI_ERROR_DISALLOW_SKILL_LEVEL_UP},
        {{.characterLevel = 11, .gold = 2000}, UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL},
        {{.skillPoint = 0.5f, .gold = 2000}, UITextKeys::UI_ERROR_NOT_ENOUGH_SKILL_POINT},
        {{.experience = 1, .gold = 2000}, UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD},
        {{.experience = 1}, UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS},
        {{.itemAmounts = {{&MakeItem("Tome"), 0, 1}}}, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS},
    };
    for (const auto& [entry, expected] : cases) {
        skill.requirementEachLevels = {entry};
        EXPECT_FALSE(skill.CanLevelUp(&player, 1, message));
        EXPECT_EQ(message, expected);
    }
    // From level 0 the disallow is not read, and these flags leave out the gold, which the loop
    // above showed to be too much.
    skill.requirementEachLevels = {{.disallow = true, .gold = 2000}};
    EXPECT_TRUE(skill.CanLevelUp(&player, 0, message, true, false));
    EXPECT_FALSE(Make<GuildSkill>("Forge").CanLevelUp(&player, 0));
}

// A guild skill is raised with its guild's level, points, gold and experience, whatever the asking member holds.
TEST_F(Definitions, AGuildSkillIsRaisedWithWhatItsGuildHas) {
    Engine::Node& server = Engine::Node::Create("Guilds");
    // Serves as a guard: at the end of the test, even one cut short, it clears the global pointer
    // first and destroys the node afterwards, so the pointer does not outlive the component.
    const std::unique_ptr<Engine::Node, void (*)(Engine::Node*)> leaving(&server, [](Engine::Node* node) {
        GameInstance::ServerGuildHandlers = nullptr;
        Engine::Destroy(*node);
    });
    auto& guilds = server.AddComponent<DefaultServerGuildHandlers>();
    GameInstance::ServerGuildHandlers = &guilds;
    auto& smelting = Make<GuildSkill>("Smelting");
    smelting.maxLevel = 0;
    smelting.requirementEachLevels = {
        {.disallow = true, .experience = 10, .characterLevel = 2, .skillPoint = 2.5f, .gold = 50}};
    player.SetGuildId(7);
    player.SetGold(0);
    GuildData guild(7, "Anvil", player.Id(), {});
    guild.level = 2;
    guild.exp = 10;
    guild.gold = 50;
    // The guild is a local record that the server sees only through SetGuild, so each call stores
    // it again before asking; a change to guild made between two calls takes effect in the next
    // one.
    const auto canRaise = [&](int skillPoint, int level) {
        guild.skillPoint = skillPoint;
        guilds.SetGuild(7, guild);
        return smelting.CanLevelUp(&player, level);
    };
    EXPECT_FALSE(canRaise(2, 0)) << "two points where two and a half are asked";
    EXPECT_TRUE(canRaise(3, 0)) << "learning it reads no disallow";
    EXPECT_FALSE(canRaise(3, 1));
    smelting.requirementEachLevels[0].disallow = false;
    EXPECT_TRUE(canRaise(3, 500)) << "no highest level";
    guild.gold = 49;
    EXPECT_FALSE(canRaise(3, 1));
    player.SetGuildId(8);
    // The gold is put back to 50 so that only the guild id 8, under which nothing was stored, can
    // cause the refusal.
    guild.gold = 50;
    EXPECT_FALSE(canRaise(3, 1)) << "a guild that the server does not hold";
}

TEST_F(Definitions, ASkillNamesEachAllowedWeaponTypeOnceAndTheArmoursAsListed) {
    auto& sword = Make<WeaponType>("Sword");
    auto& bow = Make<WeaponType>("Bow");
    auto& plate = Make<ArmorType>("Plate");
    auto& skill = Make<Skill>("Lunge");
    skill.availableWeapons = {&sword, nullptr, &bow, &sword};
    skill.availableArmors = {&plate, nullptr, &plate};
    // Sword is listed twice but named once, while Plate keeps both mentions; a null entry adds
    // neither a name nor a slash in either list.
    EXPECT_EQ(skill.AvailableWeaponsText(), "Sword/Bow");
    EXPECT_EQ(skill.AvailableArmorsText(), "Plate/Plate");
}

TEST_F(Definitions, ASkillSumsItsDamageAndCostsFromTheUsersStats) {
    DamageElement* physical = GameDataHelpers::ElementOrDefault(nullptr);
    DamageElement* fire = &Make<DamageElement>("Fire");
    auto& sword = MakeItem<WeaponItem>("Sword");
    sword.damageAmount.amount.baseAmount = {10, 20};
    player.SetEquipWeapons({.rightHand = CharacterItem::Create(sword)});
    auto& skill = Make<Skill>("Flame Cut");
    skill.weaponDamageMultiplicator = {1, 1};
    skill.weaponDamageInflictions = {{fire, {0.5f}}};
    skill.additionalDamageAmounts = {{fire, {{1, 1}}}};
    EXPECT_TRUE(skill.GetAttackDamages(player, 2, false).empty());
    skill.skillAttackType = Skill::SkillAttackType::Normal;
    // Physical is three times the sword's 10 to 20. Fire is half of the unmultiplied sword, 5 to
    // 10, plus the additional 1, which gives 6 to 11.
    EXPECT_EQ(skill.GetAttackDamages(player, 2, false), (DamageMap{{physical, {30, 60}}, {fire, {6, 11}}}));

    skill.consumeHp = {10};
    skill.consumeHpRate = {0.05f};
    // A twentieth of the player's 999 hp is 49.95; with the fixed 10 the sum is 59.95, and the
    // fraction is dropped.
    EXPECT_EQ(skill.GetTotalConsumeHp(1, player), 59);
}

} // namespace

} // namespace Fenwyr
