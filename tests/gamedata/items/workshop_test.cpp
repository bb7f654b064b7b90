/*
 * Checks refining, repairing, socketing and crafting against a player's inventory and gold. Each
 * of the three fixtures builds a small rule set, and its tests hand out items, pin the random
 * roll, run an operation and compare the records, gold and message left behind. Records are
 * followed by id rather than by index, because spending an ingredient can move the ones behind it.
 * Rolls have to be pinned before the operation, as chances are tested just above or below them.
 */
#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/scene/node.hpp"
#include "game/game_instance.hpp"
#include "game/instance/game_settings.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/items/workshop/item_repair.hpp"
#include "gamedata/items/workshop/item_sockets.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/skills/skill.hpp"
#include "net/server/registries/default_server_guild_handlers.hpp"
#include "records/character/character_item.hpp"
#include "records/character/small_records.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/game_fixture.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Fenwyr {

namespace {

using enum UITextKeys;

class Refining : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        ore = &MakeItem("Ore");
        charm = &MakeItem("Charm");
        sword = &MakeItem<WeaponItem>("Sword");
        sword->itemRefine = &Make<ItemRefine>("Steel");
        // Nine steps lead from level 1 up to level 10. The ore and charm must exist by now,
        // because their pointers go into every step.
        sword->itemRefine->levels.assign(9, {.successRate = 0.5f,
                                             .requireItems = {{ore, 0, 2}},
                                             .requireGold = 100,
                                             .refineFailDecreaseLevels = 3,
                                             .availableEnhancers = {{charm, 0.2f, 0.5f}}});
    }

    // Levels start at 1 and the list at 0, so the step that leaves level 2 is entry 1. The level
    // must lie between 1 and 9, as nothing is checked here.
    ItemRefineLevel& Step(int level) { return sword->itemRefine->levels[level - 1]; }

    bool Refine(const std::string& id, const std::vector<int>& enhancers = {}) {
        return RefineItemAt(player, PlaceOf(id), enhancers, message);
    }

    // Takes its own copy of the items and gold first, so that a refusal which spent, moved or
    // altered a record would show up in the comparison.
    void ExpectRefusal(const std::string& id, const std::vector<int>& enhancers, UITextKeys reason) {
        const std::vector<CharacterItem> before = player.NonEquipItems().Items();
        const int gold = player.Gold();
        EXPECT_FALSE(Refine(id, enhancers));
        EXPECT_EQ(message, reason);
        EXPECT_EQ(player.NonEquipItems().Items(), before);
        EXPECT_EQ(player.Gold(), gold);
    }

    BaseItem* ore = nullptr;
    BaseItem* charm = nullptr;
    BaseItem* sword = nullptr;
};

// Charm and ore lie ahead of the sword, so using them up moves it from index 2 to 0. The
// neighbour's unchanged amount shows that the new level was not written to the wrong record.
TEST_F(Refining, TheRecordIsFoundAgainAfterSpendingHasShiftedTheList) {
    Give(*charm);
    Give(*ore, 2);
    const std::string id = Give(*sword, 1, 9);
    const std::string neighbour = Give(MakeItem("Shell"));
    // The charm is listed twice but counts once. It lifts the chance from 0.5 to 0.7, enough for
    // 0.65, and halves the price from 100 to 50, which leaves 950 of 1000.
    FixRolls({0.65});
    ASSERT_TRUE(Refine(id, {charm->DataId(), charm->DataId()}));
    EXPECT_EQ(message, UI_REFINE_SUCCESS);
    EXPECT_EQ(player.NonEquipItems().Count(), 2);
    EXPECT_EQ(Record(id).level, 10);
    EXPECT_EQ(Record(neighbour).amount, 1);
    EXPECT_EQ(player.Gold(), 950);
    ASSERT_EQ(logs.size(), 1U);
    // The log entry carries the level before the step and the gold before payment, while the
    // record already shows 10 and 950.
    EXPECT_EQ(logs[0].action, "ITEM_UPGRADE_+9");
    EXPECT_EQ(logs[0].gold, 1000);
    EXPECT_EQ(logs[0].arg1, "Enhancer ItemName: Charm");
    ExpectRefusal(id, {}, UI_ERROR_REFINE_ITEM_REACHED_MAX_LEVEL);
}

TEST_F(Refining, NothingIsSpentTwiceOrBeforeARefusal) {
    Give(*charm);
    Give(*ore, 2);
    const std::string id = Give(*sword);
    // Both ores are needed by the step itself, so using one as an enhancer as well would take a
    // third.
    ExpectRefusal(id, {ore->DataId()}, UI_ERROR_NOT_ENOUGH_ITEMS);
    // The sword being refined cannot also be consumed as its own enhancer.
    ExpectRefusal(id, {sword->DataId()}, UI_ERROR_NOT_ENOUGH_ITEMS);
    ExpectRefusal(id, {charm->DataId(), ItemRefine::kGuildBlacksmithId}, UI_ERROR_GUILD_NOT_FOUND);
    ExpectRefusal(id, std::vector<int>(17, 12345), UI_ERROR_REACHED_REFINE_ENHANCER_ITEMS_LIMIT);
    // One charm lowers the price to 50, which 10 gold cannot pay. Counting the repeated charm
    // again would have brought the price to zero and let this pass.
    player.SetGold(10);
    ExpectRefusal(id, {charm->DataId(), charm->DataId()}, UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS);
    player.SetGold(1000);
    // Rows for the same item are added up: 2 and 1 ask for three ores while two are held.
    Step(1).requireItems.push_back({ore, 0, 1});
    ExpectRefusal(id, {}, UI_ERROR_NOT_ENOUGH_ITEMS);
    // Level 0 has no step, because the first one belongs to level 1.
    Change(id, [](CharacterItem& record) { record.level = 0; });
    ExpectRefusal(id, {}, UI_ERROR_CANNOT_REFINE);
}

TEST_F(Refining, TheGuildBlacksmithAddsTheGuildsSkillAndTakesTenTimesTheGold) {
    DefaultServerGuildHandlers& guilds = ServeGuilds();
    auto& smithing = Make<GuildSkill>("Smithing");
    smithing.maxLevel = 9;
    GameInstance::AddGameData(GameInstance::GuildSkills, &smithing);
    sword->itemRefine->guildEnhanceIncreaseChance = &smithing;
    player.SetGuildId(7);
    GuildData anvil(7, "Anvil", player.Id(), {});
    guilds.SetGuild(7, anvil);
    Give(*ore, 2);
    const std::string id = Give(*sword);
    // The player is in a guild by now, but its skill has no level yet, so the blacksmith still
    // refuses.
    ExpectRefusal(id, {ItemRefine::kGuildBlacksmithId}, UI_ERROR_CANNOT_REFINE);

    anvil.SetSkillLevel(smithing.DataId(), 5);
    guilds.SetGuild(7, anvil);
    // Ten times the step's 100 is 1000, so 999 falls one short.
    player.SetGold(999);
    ExpectRefusal(id, {ItemRefine::kGuildBlacksmithId}, UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS);
    player.SetGold(1000);
    // A roll of 0.54 misses the plain chance of 0.5, so this success depends on what the guild's
    // skill adds at level 5.
    FixRolls({0.54});
    ASSERT_TRUE(Refine(id, {ItemRefine::kGuildBlacksmithId}));
    EXPECT_EQ(message, UI_REFINE_SUCCESS);
    EXPECT_EQ(Record(id).level, 2);
    EXPECT_EQ(player.Gold(), 0);
}

TEST_F(Refining, AFailureDestroysExceptAtTheTower) {
    const std::string id = Give(*sword, 1, 2);
    Step(2).refineFailDestroyItem = true;
    Step(1).refineFailDestroyItem = true;
    Step(1).failReturnings = {{.randomWeight = 1, .returnItems = {{charm, 0, 3}}, .returnGold = 7}};
    FixRolls({0.9});
    // The tower works without the two ores, which the player does not hold here. A failed roll
    // still returns true, as the attempt took place; the message carries the outcome. Losing 3
    // levels from level 2 stops at 1, and the destroy flag has no effect.
    ASSERT_TRUE(Refine(id, {ItemRefine::kTowerBlacksmithId}));
    EXPECT_EQ(message, UI_REFINE_FAIL);
    EXPECT_EQ(Record(id).level, 1);

    // The ordinary attempt does need the ores, and its failure removes the sword in exchange for
    // the listed return.
    Give(*ore, 2);
    ASSERT_TRUE(Refine(id));
    EXPECT_EQ(GetNonEquipItems(player), (ItemMap{{charm, 3}}));
    // Two attempts at 100 each and 7 returned: 1000 - 200 + 7 = 807.
    EXPECT_EQ(player.Gold(), 807);
    EXPECT_EQ(logs.at(0).action, "ITEM_UPGRADE_FAIL_DESTROY");
}

TEST_F(Refining, RepairNeedsAPrice) {
    struct MendableWeapon : WeaponItem {
        ItemRepairPrice price;
        // Ignores the durability rate it is given, so the cost is the same however worn the axe
        // is.
        const ItemRepairPrice* GetRepairPrice(float) const override { return &price; }
    };
    auto& axe = MakeItem<MendableWeapon>("Axe");
    axe.itemRefine = sword->itemRefine;
    axe.maxDurability = 50;
    axe.price = {.requireItems = {{ore, 0, 1}}, .requireGold = 30};
    Give(*ore);
    const std::string id = Give(axe);
    // Refused although ore and gold would suffice; the same call succeeds once the durability has
    // been lowered to 1.
    EXPECT_FALSE(RepairItemAt(player, PlaceOf(id), message));
    EXPECT_FALSE(sword->CanRepair(player, -1));

    Change(id, [](CharacterItem& record) { record.durability = 1; });
    EXPECT_TRUE(RepairItemAt(player, PlaceOf(id), message));
    EXPECT_EQ(Record(id).durability, 50);
    EXPECT_EQ(std::pair(Held(*ore), player.Gold()), std::pair(0, 970));
}

class Sockets : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        auto& sword = MakeItem<WeaponItem>("Sword");
        // Two gem sockets follow the five bonus positions, so a full list has 7 entries: 0 to 4
        // for bonuses, 5 and 6 for gems.
        sword.availableSocketEnhancerTypes.assign(2, SocketEnhancerType::Weapon);
        table = sword.randomBonus;
        for (const char* name : {"Might", "Haste", "Luck"}) {
            bonuses.push_back(Stone(name, SocketEnhancerType::Bonus).DataId());
            // All three bonuses weigh the same. The lookup by id relies on the stone having been
            // registered when it was made.
            table->randomItems.push_back({{.item = GameAccess::FindItem(bonuses.back()), .maxAmount = 1}, 1});
        }
        id = Give(sword);
        FixRolls({0.0});
    }

    // The name doubles as the category, so stones with different names do not exclude each other.
    static BaseItem& Stone(const char* name, SocketEnhancerType type) {
        auto& stone = MakeItem<SocketEnhancerItem>(name);
        stone.socketEnhancerType = type;
        stone.category = name;
        return stone;
    }

    void SetSockets(std::vector<int> sockets) {
        Change(id, [&sockets](CharacterItem& record) { record.sockets = sockets; });
    }

    /// Uses one unit, which lies ahead of the sword, and expects it gone exactly when the use is accepted.
    UITextKeys Use(const BaseItem& enhancer, int socketIndex = -1) {
        // Placing the unit at index 0 pushes the sword back, so its place is looked up afterwards.
        // If the unit is spent, the sword moves again during the call.
        player.NonEquipItems().Insert(0, CharacterItem::Create(enhancer));
        const bool isSpent = EnhanceSocketItemAt(player, PlaceOf(id), enhancer.DataId(), socketIndex, message);
        EXPECT_EQ(Held(enhancer), isSpent ? 0 : 1);
        // Clears away a refused unit and finds nothing after an accepted one. The sword must then
        // be alone, so tests may not leave other items in the inventory between uses.
        DecreaseItems(player, enhancer.DataId(), 1);
        EXPECT_EQ(player.NonEquipItems().Count(), 1);
        return message;
    }

    ItemRandomByWeightTable* table = nullptr;
    std::vector<int> bonuses;
    std::string id;
};

TEST_F(Sockets, GemsExcludeTheirLikeAndBreakOnFailure) {
    BaseItem& ruby = Stone("Ruby", SocketEnhancerType::Weapon);
    BaseItem& broken = Stone("Broken Stone", SocketEnhancerType::Weapon);
    FixRolls({0.9});
    EXPECT_EQ(Use(ruby), UI_FAIL);
    // With no broken stone configured, a failed roll leaves all 7 positions empty, though the list
    // has been filled up to full length.
    EXPECT_EQ(Record(id).sockets, std::vector<int>(7, 0));
    GameAccess::Rule().brokenStone = &broken;
    // Now the failure puts the broken stone into position 5, the first one for gems. That position
    // then counts as occupied, and an index outside the list gets the same answer.
    EXPECT_EQ(Use(ruby), UI_FAIL);
    EXPECT_EQ(Use(ruby, 5), UI_ERROR_SOCKET_NOT_EMPTY);
    EXPECT_EQ(Use(ruby, 99), UI_ERROR_SOCKET_NOT_EMPTY);
    FixRolls({0.0});
    EXPECT_EQ(Use(ruby), UI_LABEL_SUCCESS);
    EXPECT_EQ(Record(id).sockets, (std::vector<int>{0, 0, 0, 0, 0, broken.DataId(), ruby.DataId()}));
    EXPECT_EQ(Use(Stone("Opal", SocketEnhancerType::Weapon)), UI_ERROR_NO_EMPTY_SOCKET);

    // Position 5 is free again, so the next refusal comes from the ruby still sitting in position
    // 6.
    ASSERT_TRUE(RemoveEnhancerFromItemAt(player, PlaceOf(id), 5, false, message));
    EXPECT_EQ(Use(ruby), UI_ERROR_CANNOT_ENHANCE_SOCKET);
    EXPECT_EQ(Use(Stone("Jet", SocketEnhancerType::Armor)), UI_ERROR_CANNOT_ENHANCE_SOCKET);
    // With the flag set, the removed gem goes back to the inventory; a second removal then finds
    // the position empty.
    ASSERT_TRUE(RemoveEnhancerFromItemAt(player, PlaceOf(id), 6, true, message));
    EXPECT_EQ(Held(ruby), 1);
    EXPECT_FALSE(RemoveEnhancerFromItemAt(player, PlaceOf(id), 6, true, message));
    EXPECT_EQ(message, UI_ERROR_NO_ENHANCER);
}

TEST_F(Sockets, AGemAskedIntoABonusPositionIsRefusedAndKept) {
    BaseItem& ruby = Stone("Ruby", SocketEnhancerType::Weapon);
    // The first and last bonus positions are tried: both are empty, yet a gem is turned away from
    // them.
    for (const int bonusPosition : {0, 4}) {
        EXPECT_EQ(Use(ruby, bonusPosition), UI_ERROR_SOCKET_NOT_EMPTY);
    }
    EXPECT_EQ(Record(id).sockets, std::vector<int>(7, 0));
    // The requested position is used as given, even though 5 is free as well.
    EXPECT_EQ(Use(ruby, 6), UI_LABEL_SUCCESS);
    EXPECT_EQ(Record(id).sockets[6], ruby.DataId());
}

TEST_F(Sockets, AFreeSocketIsSoughtUpToTheLimitOrTheEndOfTheList) {
    const int ruby = Stone("Ruby", SocketEnhancerType::Weapon).DataId();
    BaseItem& opal = Stone("Opal", SocketEnhancerType::Weapon);
    // A bonus stone in position 5 takes up a gem socket like any other stone, and the zeros in
    // front do not count as free for a gem.
    SetSockets({0, 0, 0, 0, 0, bonuses[0], ruby});
    EXPECT_EQ(Use(opal), UI_ERROR_NO_EMPTY_SOCKET);
    // The eighth entry is empty but lies beyond the two gem sockets. The search reaches it, so the
    // answer is a failure rather than a missing socket, even at roll 0.0, and nothing is written
    // there.
    SetSockets({0, 0, 0, 0, 0, bonuses[0], ruby, 0});
    EXPECT_EQ(Use(opal), UI_FAIL);
    EXPECT_EQ(Record(id).sockets.back(), 0);
}

TEST_F(Sockets, BonusesNeverOverwriteAGemOrFillAGap) {
    const int gem = Stone("Ruby", SocketEnhancerType::Weapon).DataId();
    table->ChangeAllBonus = &MakeItem("Reroll");
    table->Add_1_4_Bonus = &MakeItem("Early");
    table->Add_5_Bonus = &MakeItem("Fifth");
    SetSockets({gem, 0, bonuses[2], 0, gem});
    EXPECT_EQ(Use(*table->ChangeAllBonus), UI_LABEL_SUCCESS);
    std::vector<int> sockets = Record(id).sockets;
    // The drawn bonus may be any of the three, so it is checked for membership and replaced by -1.
    // The remaining positions can then be compared exactly: gems and zeros stayed as they were.
    EXPECT_EQ(std::ranges::count(bonuses, std::exchange(sockets[2], -1)), 1);
    EXPECT_EQ(sockets, (std::vector<int>{gem, 0, -1, 0, gem}));

    // The fifth position holds a gem, which is not overwritten, while position 1 is the first free
    // one among the first four.
    EXPECT_EQ(Use(*table->Add_5_Bonus), UI_ERROR_SOCKET_NOT_EMPTY);
    EXPECT_EQ(Use(*table->Add_1_4_Bonus), UI_LABEL_SUCCESS);
    EXPECT_NE(Record(id).sockets[1], 0);
    // A list with a single entry is not extended for a bonus: the positions behind it count as
    // absent, not as empty.
    SetSockets({gem});
    EXPECT_EQ(Use(*table->Add_1_4_Bonus), UI_ERROR_NO_EMPTY_SOCKET);
    EXPECT_EQ(Use(*table->Add_5_Bonus), UI_ERROR_NO_EMPTY_SOCKET);
}

class Crafting : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        ore = &MakeItem("Ore");
        sword = &MakeItem<WeaponItem>("Sword");
        sabre = &MakeItem<WeaponItem>("Sabre");
        sabre->maxDurability = 40;
        recipe.craftingItem = &Make<ItemRandomByWeightTable>("Result");
        recipe.craftingItem->takeAll = true;
        recipe.craftingItem->randomItems = {{{.item = sabre, .minAmount = 1, .maxAmount = 1}, 1}};
        recipe.craftingChance = 1;
        recipe.requireGold = 100;
        // Rows hold item, level and amount: one sword of level 3 and two ores.
        recipe.requireItems = {{sword, 3, 1}, {ore, 0, 2}};
    }

    BaseItem* ore = nullptr;
    WeaponItem* sword = nullptr;
    WeaponItem* sabre = nullptr;
    ItemCraft recipe;
};

TEST_F(Crafting, AnUpgradeSpendsItsSourceAndCarriesTheSockets) {
    const std::string oreId = Give(*ore, 2);
    const std::string weak = Give(*sword, 1, 2);
    const std::string spare = Give(*sword, 1, 3);
    const std::string source = Give(*sword, 1, 5);
    Change(source, [](CharacterItem& record) { record.sockets = {7, 8}; });
    recipe.dragonCoin = 5;
    ASSERT_TRUE(recipe.CanCraft(player));
    // The weak sword is below level 3, the ore is not a sword and the last id belongs to no
    // record. None may start a craft, although the spare sword would satisfy the recipe.
    for (const std::string& forged : {weak, oreId, std::string("missing")}) {
        recipe.CraftItem(player, forged);
        EXPECT_EQ(Held(*sabre), 0);
    }

    recipe.CraftItem(player, source);
    // The chosen level 5 sword is consumed, so the required level is a minimum here. The spare one
    // fits too but stays.
    EXPECT_EQ(GetNonEquipItems(player), (ItemMap{{sword, 2}, {sabre, 1}}));
    EXPECT_EQ(Record(spare).level, 3);
    const CharacterItem result = GetNonEquipItemsByLevel(player, sabre->DataId(), 1);
    EXPECT_EQ(result.sockets, (std::vector<int>{7, 8}));
    // Sockets come from the source, while durability is the sabre's own full 40.
    EXPECT_EQ(result.durability, 40);
    EXPECT_EQ(std::pair(player.Gold(), cashChange), std::pair(900, 5));
    EXPECT_EQ(logs.size(), 2U);
}

TEST_F(Crafting, AFailureSpendsTheIngredientsOfTheRightLevelButNoGold) {
    const std::string weak = Give(*sword, 1, 2);
    Give(*ore, 3);
    EXPECT_FALSE(recipe.CanCraft(player, message));
    EXPECT_EQ(message, UI_ERROR_NOT_ALLOWED);
    Give(*sword, 1, 3);
    // Two rows of two ores add up to four, and only three are held.
    recipe.requireItems.push_back({ore, 0, 2});
    EXPECT_FALSE(recipe.CanCraft(player, message));
    EXPECT_EQ(message, UI_ERROR_NOT_ENOUGH_ITEMS);

    Give(*ore, 1);
    recipe.craftingChance = 0.5f;
    FixRolls({0.9});
    recipe.CraftItem(player);
    // The level 3 sword and all four ores are gone. The level 2 sword was never a valid ingredient
    // and is the single record left.
    EXPECT_EQ(player.NonEquipItems().Items(), std::vector{Record(weak)});
    EXPECT_EQ(player.Gold(), 1000);
}

// Each level of a listed skill adds its rate to the chance; a skill that the character has not learnt adds nothing.
TEST_F(Crafting, ASkillRaisesTheChanceByItsLevel) {
    auto& smithing = Make<Skill>("Smithing");
    auto& tanning = Make<Skill>("Tanning");
    RelatedData::Register(&smithing);
    RelatedData::Register(&tanning);
    recipe.requireItems.clear();
    recipe.craftingChance = 0.5f;
    // Three levels at 0.1 raise 0.5 to 0.8, which lies between the rolls 0.75 and 0.85. The second
    // smithing row must not count, or 0.85 would succeed too, and the null row is skipped.
    recipe.increaseChanceBySkill = {{nullptr, 1.0f}, {&tanning, 1.0f}, {&smithing, 0.1f}, {&smithing, 1.0f}};
    const auto crafts = [this](double roll) {
        FixRolls({roll});
        const int before = Held(*sabre);
        recipe.CraftItem(player);
        // Compares with the count before the attempt, because sabres from earlier successes stay
        // in the inventory.
        return Held(*sabre) > before;
    };
    EXPECT_FALSE(crafts(0.75));
    player.Skills().Add(CharacterSkill::Create(smithing.DataId(), 3));
    EXPECT_TRUE(crafts(0.75));
    EXPECT_FALSE(crafts(0.85));
}

TEST_F(Crafting, SlotsCountOnlyWhenTheyAreLimited) {
    recipe.requireItems.clear();
    Give(*ore);
    EXPECT_TRUE(recipe.CanCraft(player));
    // Nothing but the inventory system changes, so the refusal comes from the room needed for the
    // sabre.
    GameAccess::Settings().inventorySystem = InventorySystem::LimitSlots;
    EXPECT_FALSE(recipe.CanCraft(player, message));
    EXPECT_EQ(message, UI_ERROR_WILL_OVERWHELMING);
}

TEST_F(Crafting, AnEvolvingWeaponNeedsItsScore) {
    sword->evolutionPoint = true;
    recipe.requiredEvulotionScore = 50;
    Give(*ore, 2);
    const std::string source = Give(*sword, 1, 3);
    // The score is read from the record's random seed. At 49 nothing is made and at 50 one sabre,
    // hence score - 49. The two ores cover a single craft, so the refused attempt must not spend
    // them.
    for (const int score : {49, 50}) {
        Change(source, [score](CharacterItem& record) { record.randomSeed = score; });
        recipe.CraftItem(player, source);
        EXPECT_EQ(Held(*sabre), score - 49);
    }
}

} // namespace

} // namespace Fenwyr
