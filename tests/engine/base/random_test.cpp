/*
 * Pins the number sequence of SeededRandom and the range ends, shuffling and seeding of Random.
 * Random's source is shared by its static calls, so a test that replaces it has to put it back.
 */
#include "engine/base/math/random.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace Fenwyr::Engine {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(SeededRandom, GivesTheSequenceThatPeersExpect) {
    SeededRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(SeededRandom(42).Next(), 1434747710);
    EXPECT_EQ(SeededRandom(-42).Next(10, 110), 76);
    // Negating kMin overflows an int, so this seed needs care; it gives the same first number as
    // kMax.
    EXPECT_EQ(SeededRandom(kMin).Next(), SeededRandom(kMax).Next());
    EXPECT_EQ(zero.Next(5, 5), 5);
    EXPECT_THROW(zero.Next(6, 5), std::invalid_argument);
}

TEST(Random, ReachesExactlyTheEndsOfItsRanges) {
    Random::SetSource([] { return 1.0; });
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    // Integer ranges leave out their second end, even when reversed: 2 to 5 stops at 4, and 5 to 2
    // stops at 3. The float range above includes it.
    EXPECT_EQ(Random::Range(2, 5), 4);
    EXPECT_EQ(Random::Range(5, 2), 3);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(kMin, kMax), kMax - 1);
    EXPECT_EQ(Random::AnyInt(), kMax);
    Random::SetSource([] { return 0.0; });
    EXPECT_EQ(Random::Range(2, 5), 2);
    EXPECT_EQ(Random::AnyInt(), kMin);
    // Without this, later calls would keep drawing 0.0.
    Random::SetSource({});
}

TEST(Random, ShufflesEvenlyAndRepeatsAfterSeeding) {
    const auto countOrders = [] {
        Random::Seed(7);
        std::map<std::string, int> counts;
        for (int round = 0; round < 6000; ++round) {
            std::string letters = "abc";
            Random::Shuffle(letters);
            ++counts[letters];
        }
        return counts;
    };
    const std::map<std::string, int> counts = countOrders();
    EXPECT_EQ(counts, countOrders());
    for (const auto& [order, count] : counts) {
        // Six orders share 6000 rounds. If one never came up, the other five would average 1200,
        // outside the allowed 1100.
        EXPECT_NEAR(count, 1000, 100) << order;
    }
}

} // namespace
} // namespace Fenwyr::Engine
