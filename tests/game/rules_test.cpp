/*
 * Checks the default gameplay rule, and the social and message settings, with one player from the
 * shared fixture. A test builds items or adjusts the game's settings, sends the player's gold,
 * experience or sockets through the rule, and compares exact numbers. Stats live in the player's
 * character class, so SetStat also marks the player's caches for rebuilding. Within a test the
 * calls build on one another, as gold and experience carry over.
 */
#include "characters/player_character.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/definitions/message_manager.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "support/game/game_fixture.hpp"

#include <set>
#include <utility>
#include <vector>

namespace Fenwyr {

namespace {

class Rules : public GameDataTest {
protected:
    static GameInstance& Game() { return *GameInstance::Singleton(); }
    static DefaultGameplayRule& Rule() { return dynamic_cast<DefaultGameplayRule&>(*Game().gameplayRule); }

    void SetStat(float CharacterStats::* stat, float value) {
        GameInstance::Characters.at(player.DataId())->stats.baseStats.*stat = value;
        MarkToMakeCaches(player);
    }

    int GiveExp(int exp, RewardGivenType type) {
        // Starting at -1 keeps a reward that was not written apart from a reward of 0.
        int rewarded = -1;
        Rule().RewardExp(player, exp, 1.0f, type, 1, 1, rewarded);
        return rewarded;
    }
};

TEST_F(Rules, PurchasesAreCoveredExactlyAndNeverPayTheBuyer) {
    // The rows trace rounding and range. 99 less a tenth, three times, is 267.3, so 267 is refused
    // while 268 passes and keeps 1. A discount of 1.5 would make the price negative, but it costs
    // 0. 3 * 100'000'001 is one more than the gold offered, a gap that a float could not hold, and
    // (1 << 30) * 4 is 2^32, which would wrap to 0 in 32 bits. An empty goldAfter means refusal.
    const struct {
        int price;
        float discount;
        int amount;
        int gold;
        std::optional<int> goldAfter;
    } cases[] = {
        {100, 0.25f, 3, 225, 0},    {100, 0.25f, 3, 224, {}}, {99, 0.1f, 3, 267, {}},
        {99, 0.1f, 3, 268, 1},      {100, 1.5f, 3, 0, 0},     {3, 0.0f, 100'000'001, 300'000'002, {}},
        {1 << 30, 0.0f, 4, 10, {}}, {100, 0.0f, -1, 10, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.gold);
        SetStat(&CharacterStats::reduceCostRate, test.discount);
        player.SetGold(test.gold);
        const NpcSellItem offer{.sellPrice = test.price};
        ASSERT_EQ(Rule().CurrenciesEnoughToBuyItem(player, offer, test.amount), test.goldAfter.has_value());
        if (test.goldAfter) {
            Rule().DecreaseCurrenciesWhenBuyItem(player, offer, test.amount);
            EXPECT_EQ(player.Gold(), test.goldAfter);
        } else if (test.amount >= 0) {
            // The refusal names what is held and the least gold that the purchase passes with, fractions and all.
            const std::vector<Shortfall> lacks = Rule().FindShortfallsToBuyItem(player, offer, test.amount);
            ASSERT_EQ(lacks.size(), 1u);
            EXPECT_EQ(lacks[0].currency, nullptr);
            EXPECT_EQ(lacks[0].held, test.gold);
            if (std::in_range<int>(lacks[0].needed)) {
                player.SetGold(static_cast<int>(lacks[0].needed));
                EXPECT_TRUE(Rule().CurrenciesEnoughToBuyItem(player, offer, test.amount));
                player.SetGold(static_cast<int>(lacks[0].needed - 1));
                EXPECT_FALSE(Rule().CurrenciesEnoughToBuyItem(player, offer, test.amount));
            }
        }
    }

    // The last row left 10 gold. At a discount above 1, crafting, founding a guild and refining
    // may neither take from it nor add to it.
    SetStat(&CharacterStats::reduceCostRate, 1.5f);
    Rule().DecreaseCurrenciesWhenCraftItem(player, {.requireGold = 100});
    Rule().DecreaseCurrenciesWhenCreateGuild(player, *Game().socialSystemSetting);
    Rule().DecreaseCurrenciesWhenRefineItem(player, {.requireGold = 100}, 2.0f, 1.0f);
    EXPECT_EQ(player.Gold(), 10);
}

TEST_F(Rules, SalesAreTaxedAndRefinedEquipmentIsWorthMore) {
    auto& ore = MakeItem("Ore");
    auto& sword = MakeItem<WeaponItem>("Sword");
    ore.sellPrice = 7;
    sword.sellPrice = 100;
    // 7 * 0.8 = 5.6 is rounded to 6, and the 5 adds nothing for plain ore. For the sword it adds
    // half: 100 * 1.5 * 0.8 = 120.
    EXPECT_EQ(Rule().GetSellPrice(player, ore, 5), 6);
    EXPECT_EQ(Rule().GetSellPrice(player, sword, 1), 80);
    EXPECT_EQ(Rule().GetSellPrice(player, sword, 5), 120);
    Rule().IncreaseCurrenciesWhenSellItem(player, sword, 1 << 30, 1);
    EXPECT_EQ(player.Gold(), 1000);
}

TEST_F(Rules, ExperienceCrossesLevelsAndEndsAtTheLast) {
    Game().expTable->expTree = {100, 100, 100};
    Rule().increaseStatPointsUntilReachedLevel = 4;
    Rule().recoverHpWhenLevelUp = true;
    player.SetLevel(1);
    player.SetCurrentHp(1);
    SetStat(&CharacterStats::expRate, 0.5f);
    EXPECT_EQ(GiveExp(60, RewardGivenType::Quest), 60);
    // Only the kill is raised by the rate: 60 + 100 * 1.5 = 210, which pays for two levels of 100
    // and leaves 10.
    EXPECT_EQ(GiveExp(100, RewardGivenType::KillMonster), 150);
    EXPECT_EQ(std::tuple(player.Level(), player.Exp(), player.CurrentHp()), std::tuple(3, 10, 999));
    EXPECT_EQ(std::pair(player.StatPoint(), player.SkillPoint()), std::pair(5.0f, 2.0f));
    // Three entries lead up to level 4. The remaining 10 plus INT_MAX would overflow an int, yet
    // the reward is reported in full and the surplus at the last level is dropped.
    EXPECT_EQ(GiveExp(INT_MAX, RewardGivenType::Quest), INT_MAX);
    EXPECT_EQ(std::pair(player.Level(), player.Exp()), std::pair(4, 0));
}

TEST_F(Rules, KillRewardsFollowThePkTierButAreNeverALoss) {
    // The tiers stand out of order, and the highest one reached has to win: 499 points still halve
    // the gold, 500 take it all. A reduction rate of 3.0 would turn 100 into -200, so the reward
    // stops at 0.
    Rule().pkDatas = {{.minPkPoint = 500, .goldReductionRate = 3.0f, .expReductionRate = 3.0f},
                      {.minPkPoint = 100, .goldReductionRate = 0.5f}};
    for (const auto& [pkPoint, gold] : {std::pair(99, 100), std::pair(499, 50), std::pair(500, 0)}) {
        player.SetPkPoint(pkPoint);
        EXPECT_EQ(Rule().RewardGold(player, 100, 1.0f, RewardGivenType::PartyShare, 1, 1), gold);
    }
    EXPECT_EQ(GiveExp(100, RewardGivenType::KillMonster), 0);
    EXPECT_EQ(Rule().RewardGold(player, INT_MAX, 1.0f, RewardGivenType::Quest, 1, 1), 0);
    EXPECT_EQ(player.Gold(), 1150);
}

TEST_F(Rules, WornEquipmentGivesLess) {
    auto& sword = MakeItem<WeaponItem>("Sword");
    sword.maxDurability = 100.0f;
    CharacterItem record = CharacterItem::Create(sword);
    // Each limit belongs to the step below it: of 100, 51 still counts in full, but 50 gives 0.75.
    for (const auto& [durability, rate] : {std::pair(51.0f, 1.0f), std::pair(50.0f, 0.75f), std::pair(30.0f, 0.5f),
                                           std::pair(10.0f, 0.25f), std::pair(5.0f, 0.0f)}) {
        record.durability = durability;
        EXPECT_EQ(Rule().GetEquipmentStatsRate(record), rate) << durability;
    }
}

TEST_F(Rules, BonusesNeverShareACategoryAndTheDrawAlwaysEnds) {
    auto& sword = MakeItem<WeaponItem>("Sword");
    std::vector<int> ids;
    for (const char* name : {"A1", "A2", "B1"}) {
        auto& bonus = MakeItem<SocketEnhancerItem>(name);
        bonus.socketEnhancerType = SocketEnhancerType::Bonus;
        bonus.category = std::string(name, 1);
        // A1 gets nearly all the weight, so a draw that ignored categories would almost surely
        // return it.
        sword.randomBonus->randomItems.push_back({{&bonus}, ids.empty() ? 1000 : 1});
        ids.push_back(bonus.DataId());
    }
    CharacterItem record = CharacterItem::Create(sword, 1, 1, false, std::vector{ids[1], 0, 0, 0, 0, ids[2]});
    EXPECT_EQ(Rule().GetBonusList(record).size(), 1U);
    // A2 is held in the first socket, which rules out A1 as well and leaves B1. The B1 in the
    // sixth socket lies outside the bonus list and blocks nothing.
    EXPECT_EQ(Rule().AddBonus(record), ids[2]);
    EXPECT_EQ(Rule().ChangeBonus(record, true).at(0)->name, "B1");

    record.sockets[2] = ids[2];
    const std::vector<BaseItem*> held{GameInstance::Items.at(ids[1]), GameInstance::Items.at(ids[2])};
    // Now both categories are taken, so there is nothing to add, and a redraw that must differ
    // returns the bonuses held instead of searching on.
    EXPECT_EQ(Rule().AddBonus(record), 0);
    EXPECT_EQ(Rule().ChangeBonus(record, true), held);
    const std::vector<BaseItem*> changed = Rule().ChangeBonus(record, false);
    EXPECT_NE(changed.at(0)->category, changed.at(1)->category);

    // Gems count wherever they sit, and neither bonuses nor plain items are gems.
    auto& ruby = MakeItem<SocketEnhancerItem>("Emerald");
    ruby.socketEnhancerType = SocketEnhancerType::Emerald;
    const int plain = MakeItem<SocketEnhancerItem>("Plain").DataId();
    record.sockets = {plain, ids[0], ruby.DataId(), 0, 404, ruby.DataId()};
    const std::vector<ISocketEnhancerItem*> gems = Rule().GetSocketList(record);
    ASSERT_EQ(gems.size(), 2U);
    EXPECT_EQ(&gems[1]->Definition(), &ruby);
}

TEST_F(Rules, FoundingAGuildTakesTheSummedPrice) {
    SocialSystemSetting& social = *Game().socialSystemSetting;
    auto& seal = MakeItem("Seal");
    social.createGuildRequireItems = {{&seal, 1, 3}, {&seal, 1, 3}};
    // Both entries ask for the same item, 3 + 3 = 6. Five seals would satisfy each entry alone but
    // not the sum.
    Give(seal, 5);
    EXPECT_FALSE(social.CanCreateGuild(player, message));
    EXPECT_EQ(message, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
    Give(seal, 2);
    ASSERT_TRUE(social.CanCreateGuild(player));
    social.DecreaseCreateGuildResource(player);
    EXPECT_EQ(std::pair(Held(seal), player.Gold()), std::pair(1, 0));
    EXPECT_FALSE(social.CanCreateGuild(player, message));
    EXPECT_EQ(message, UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS);
}

TEST_F(Rules, TextsNameThePlayingCharacter) {
    const auto filled = [] {
        return Game().messageManager->ReplaceKeysToMessages("@characterClass @exp/@nextExp @maxHp @exp");
    };
    EXPECT_EQ(filled(), "? ?/? ? ?");
    player.SetExp(1234);
    GameInstance::SetPlayingCharacter(&player);
    EXPECT_EQ(filled(), "Deckhand 1,234/0 999 1,234");
    // An id that no character has gives an empty class name and 0 for the hp limit, with the rest
    // still filled in.
    player.SetDataId(404);
    EXPECT_EQ(filled(), " 1,234/0 0 1,234");

    player.SetCharacterName("Ada");
    player.SetLevel(1234);
    player.SetCurrentHp(7);
    player.SetCurrentMp(3);
    player.SetCurrentMapName("Yard");
    player.SetCurrentPosition({1.5f, 0, -3});
    player.SetRespawnMapName("Arena");
    player.SetRespawnPosition({0, 2, 0.5f});
    EXPECT_EQ(Game().messageManager->ReplaceKeysToMessages(
                  "@characterName @level @currentHp/@maxHp @currentMp/@maxMp @currentMapName @currentPosition "
                  "@respawnMapName @respawnPosition, @characterName"),
              "Ada 1,234 7/0 3/0 Yard (1.5, 0.0, -3.0) Arena (0.0, 2.0, 0.5), Ada");
}

} // namespace

} // namespace Fenwyr
