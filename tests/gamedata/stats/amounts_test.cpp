/*
 * Pins the arithmetic of the stat and amount types: growth by level, ranges, character stats,
 * experience bars and the chance of removing a buff. Most cases are tables of inputs with results
 * worked out by hand, chosen at rounding points, limits and levels outside the usual range. Other
 * tests read the field descriptions, whose order matters to authored data and whose completeness
 * guards the stat arithmetic. Random draws are made predictable by replacing the shared random
 * source with a constant one.
 */
#include "core/generic_utils.hpp"
#include "core/min_max.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/buffs/buff_removal.hpp"
#include "gamedata/game_extension_instance.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/character_stats.hpp"
#include "gamedata/stats/character_stats_text.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "gamedata/stats/incremental.hpp"
#include "gamedata/stats/random_amounts.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr {

namespace {

// The base amount belongs to level 1 and each level above it adds a step. Plain growth also runs
// backwards, so level 0 gives 10 - 2 = 8, while banded growth stays at 10 there. A band's step
// counts from its own starting level: banded reaches 14 at level 3, then 14 + 5 = 19 at level 4.
// Crowded adds 1, 10, 100 and 100 on levels 2 to 5, which makes 211, as the last band goes on.
TEST(Incremental, GrowsByItsStepOrByItsBands) {
    const IncrementalFloat plain{10, 2};
    const IncrementalFloat banded{10, 2, {{4, 5}}};
    // Bands that start together still apply for one level each.
    const IncrementalFloat crowded{0, 0, {{2, 1}, {2, 10}, {2, 100}}};
    const struct {
        const IncrementalFloat& amount;
        int level;
        float expected;
    } cases[] = {{plain, 1, 10},  {plain, 5, 18},  {plain, 0, 8},    {banded, 0, 10},  {banded, 3, 14},
                 {banded, 4, 19}, {banded, 5, 24}, {crowded, 3, 11}, {crowded, 5, 211}};
    for (const auto& [amount, level, expected] : cases) {
        EXPECT_EQ(amount.GetAmount(level), expected) << "at level " << level;
    }
}

TEST(Incremental, WholeNumbersTruncateTheSumAndSaturate) {
    // The fraction is cut from the sum, not from the step: 1.5 becomes 1, but the next level
    // reaches a full 2. A step truncated first would never grow.
    EXPECT_EQ((IncrementalInt{1, 0.5f}).GetAmount(2), 1);
    EXPECT_EQ((IncrementalInt{1, 0.5f}).GetAmount(3), 2);
    // The sum of 60000 does not fit a short, so it stops at 32767 and does not wrap to a negative
    // number.
    EXPECT_EQ((IncrementalShort{30000, 30000}).GetAmount(2), 32767);
    EXPECT_EQ((IncrementalMinMaxInt{{1, 2}, {0.5f, 1.5f}}).GetAmount(2), (MinMaxInt{1, 3}));
    EXPECT_EQ((MinMaxInt{7, -7}) / 2, (MinMaxInt{3, -3}));
    // Dividing by zero yields the default range, where plain integer division would be undefined.
    EXPECT_EQ((MinMaxInt{7, -7}) / 0, MinMaxInt{});
}

TEST(MinMax, ArithmeticWorksOnBothEnds) {
    const MinMaxFloat damage{2, 8};
    // Minimum pairs with minimum and maximum with maximum. This is not interval arithmetic, which
    // would give 0 to 7 here.
    EXPECT_EQ((damage - MinMaxFloat{1, 2}), (MinMaxFloat{1, 6}));
    EXPECT_EQ((damage / MinMaxFloat{2, 4}), (MinMaxFloat{1, 2}));
    EXPECT_EQ(damage - 1.0f, (MinMaxFloat{1, 7}));
    EXPECT_EQ(damage / 4.0f, (MinMaxFloat{0.5f, 2}));

    // The ends are deliberately out of order: the operators keep them as they are and do not swap
    // or sort them.
    const MinMaxInt gold{3, -7};
    EXPECT_EQ((gold + MinMaxInt{1, 2}), (MinMaxInt{4, -5}));
    EXPECT_EQ((gold - MinMaxInt{1, 2}), (MinMaxInt{2, -9}));
    EXPECT_EQ(gold + 2, (MinMaxInt{5, -5}));
    EXPECT_EQ(gold - 2, (MinMaxInt{1, -9}));
    EXPECT_EQ(gold * 1.5f, (MinMaxInt{4, -10})) << "both ends truncate toward zero";
    EXPECT_NE(gold, (MinMaxInt{3, 7}));

    Engine::Random::SetSource([] { return 0.999999; });
    EXPECT_EQ((MinMaxInt{1, 4}).Random(), 3) << "the upper end is never drawn";
    EXPECT_NEAR(damage.Random(), 8.0f, 1e-4f);
    Engine::Random::SetSource([] { return 0.0; });
    EXPECT_EQ((MinMaxInt{1, 4}).Random(), 1);
    // Equal ends leave no span to draw from, so the result is that value, even though the upper
    // end is otherwise excluded.
    EXPECT_EQ((MinMaxInt{5, 5}).Random(), 5);
    EXPECT_FLOAT_EQ(damage.Random(), 2.0f);
    Engine::Random::SetSource({});
    // Seeded draws repeat for the same seed and agree with the GenericUtils function, so both must
    // keep using one formula.
    EXPECT_EQ((MinMaxInt{0, 1000}).Random(42), (MinMaxInt{0, 1000}).Random(42));
    EXPECT_EQ((MinMaxInt{0, 1000}).Random(42), GenericUtils::RandomInt(42, 0, 1000));
}

// A minimum of 0 takes the value of the maximum, a maximum below the minimum is raised to it, and
// two zeros become 1 to 1. Bounds already in order pass unchanged.
TEST(CurrencyRandomAmount, MendsItsBounds) {
    const std::pair<MinMaxInt, MinMaxInt> cases[] = {
        {{0, 10}, {10, 10}}, {{5, 2}, {5, 5}}, {{1, 4}, {1, 4}}, {{0, 0}, {1, 1}}};
    for (const auto& [authored, expected] : cases) {
        EXPECT_EQ((CurrencyRandomAmount{nullptr, authored.min, authored.max}).GetMinMaxAmount(), expected);
    }
}

// The returned views outlive the local field list, so the names must point to storage that lasts
// longer, such as string literals.
template <class Amount>
std::vector<std::string_view> AuthoredOrder() {
    Amount amount;
    Engine::Fields fields;
    amount.Describe(fields);
    std::vector<std::string_view> names;
    for (const Engine::Field& field : fields.All()) {
        names.push_back(field.name);
    }
    return names;
}

TEST(RandomAmounts, AreAuthoredKeyFirstAndChanceLast) {
    // A list entry may be authored as a bare array, such as ["Strength", 1, 3, 0.5].
    using Names = std::vector<std::string_view>;
    // Position decides meaning in a bare array, so swapping two fields in a description would
    // silently give existing entries other values.
    EXPECT_EQ(AuthoredOrder<AttributeRandomAmount>(), (Names{"attribute", "minAmount", "maxAmount", "applyRate"}));
    EXPECT_EQ(AuthoredOrder<ResistanceRandomAmount>(), (Names{"damageElement", "minAmount", "maxAmount", "applyRate"}));
    EXPECT_EQ(AuthoredOrder<DamageRandomAmount>(), (Names{"damageElement", "minAmount", "maxAmount", "applyRate"}));
}

TEST(ItemAmounts, AreAuthoredItemThenLevelThenAmount) {
    // Written by position, ["Sword", 3] is three Swords, as it always was; a longer bare array is reported.
    using Names = std::vector<std::string_view>;
    // With the level in second place, ["Sword", 3] cannot be read strictly by position, or the 3
    // would become a level.
    EXPECT_EQ(AuthoredOrder<ItemAmount>(), (Names{"item", "level", "amount"}));
    EXPECT_EQ(AuthoredOrder<CurrencyAmount>(), (Names{"currency", "amount"}));
}

TEST(CharacterStats, EveryDescribedFieldTakesPartInArithmetic) {
    GameExtensionInstance::Init();
    CharacterStats stats;
    Engine::Fields fields;
    stats.Describe(fields);
    // This holds only while the struct has one float's width per described field, so a member
    // added without being described stops the test here.
    ASSERT_EQ(fields.All().size() * sizeof(float), sizeof(CharacterStats));
    for (const Engine::Field& field : fields.All()) {
        if (float* value = field.As<float>()) {
            *value = 2;
        }
    }
    // This field is not a float, so the loop above skips it and it needs its value set by hand.
    stats.auctionHouseItemLimit = 2;

    // Each field goes through all three operators: (2 + 2) * 2 * 1.5 = 12. The product is whole,
    // so truncation cannot hide a field that was left out.
    const CharacterStats result = (stats + stats) * stats * 1.5f;
    for (const CharacterStatInfo& stat : CharacterStatInfos()) {
        EXPECT_EQ(stat.ValueIn(result), 12) << stat.name;
    }
    EXPECT_EQ(result.testStat1, 12);
}

TEST(CharacterStats, ScalingTruncatesThreeFields) {
    const CharacterStats scaled =
        CharacterStats{.criRate = 0.5f, .auctionHouseItemLimit = 1, .avarageDamage = 0.5f, .skillDamage = 0.25f} * 3.5f;
    // The item limit drops from 3.5 to 3 and avarageDamage from 1.75 to 1. The skillDamage of
    // 0.875 falls to 0, which is why it is absent here, while criRate keeps its 1.75.
    EXPECT_EQ(scaled, (CharacterStats{.criRate = 1.75f, .auctionHouseItemLimit = 3, .avarageDamage = 1}));
}

TEST(CharacterStatsText, ListsTheStatsThatAreNotZero) {
    CharacterStatsTextGenerateData text;
    text.data = {.hp = 1500, .criRate = 0.05f};
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        text.formats[index] = std::string("K->") + CharacterStatInfos()[index].name + ": {0}";
    }
    std::string recoveryLine;
    // Entry 1 belongs to hpRecovery. Its callback receives a line even at zero, although the
    // joined text leaves that stat out.
    text.uiTexts[1] = [&recoveryLine](const std::string& line) { recoveryLine = line; };

    // The "K->" prefix does not reach the output, hp gets a thousands separator, and the rate of
    // 0.05 is shown as a percentage.
    EXPECT_EQ(text.GetText(), "hp: 1,500\ncriRate: 5.00");
    EXPECT_EQ(recoveryLine, "hpRecovery: 0.00");
    text.onlyShowText = true;
    EXPECT_EQ(text.GetText(), "hp\ncriRate");
}

// Level 2 reads the second entry, 20, and experience above it is clamped, so 99 shows as 20 of 20.
// Level 6, one past the five entries, shows the last one full whatever the experience is. Level 0
// and levels further out give zeros.
TEST(ExpTable, ShowsAFullBarOnlyPastItsLastEntry) {
    ExpTable table;
    table.expTree = {10, 20, 30, 40, 50};
    const std::array<int, 4> cases[] = {{2, 5, 5, 20},  {2, 99, 20, 20}, {5, 5, 5, 50},
                                        {6, 5, 50, 50}, {7, 5, 0, 0},    {0, 5, 0, 0}};
    for (const auto& [level, exp, expectedCurrent, expectedNext] : cases) {
        // Starting from -1 shows that both outputs are written even for levels outside the table,
        // where the answer is 0.
        int current = -1;
        int next = -1;
        table.GetProperCurrentByNextLevelExp(level, exp, current, next);
        EXPECT_EQ(std::pair(current, next), std::pair(expectedCurrent, expectedNext)) << "at level " << level;
    }
}

// The expected chances fit 1 divided by the second argument, then capped by the entry for that
// level, with the last entry serving higher levels. At 3, a third is cut to 0.3; at 4, the quarter
// is already below that cap.
TEST(BuffRemoval, HigherLevelsAreHarderToRemove) {
    BuffRemoval removal;
    EXPECT_EQ(removal.GetChanceByLevel(3, 2), 0.5f);
    removal.maxChanceEachLevels = {0.9f, 0.3f};
    EXPECT_EQ(removal.GetChanceByLevel(1, 1), 0.9f);
    EXPECT_EQ(removal.GetChanceByLevel(1, 3), 0.3f);
    EXPECT_EQ(removal.GetChanceByLevel(1, 4), 0.25f);

    removal.maxChance = 5;
    // The per-level caps still hold with maxChance at 5: 2.5 is cut to 0.9 at level 1 and 1.25 to
    // 0.3 at level 2.
    EXPECT_EQ(removal.GetChanceEntriesText(2.5f, "{0}={1}", " "), "1=90.00 2=30.00 3=30.00");
    Engine::Random::SetSource([] { return 0.0; });
    // A draw of 0.0 would pass a plain "draw <= chance" test even at no chance, so this shows that
    // a first argument of 0 removes nothing.
    EXPECT_FALSE(removal.RandomRemoveOccurs(0, 1));
}

} // namespace

} // namespace Fenwyr
