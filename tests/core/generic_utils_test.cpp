/*
 * Pins exact results for hashes, digests, random draws, times and sizes as text, weighted choice,
 * level graphs, and direction and box geometry. Draws made without a seed read one shared source,
 * which a test replaces with a fixed value to know the outcome; a source stays in force until the
 * next SetSource. Seeded draws do not depend on it, and so can be compared with stored numbers.
 */
#include "core/gameplay/gameplay_utils.hpp"
#include "core/generic_utils.hpp"
#include "core/graph_calculator.hpp"
#include "core/vec3.hpp"
#include "core/weighted_randomizer.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/saving/bytes.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace Fenwyr {
namespace {

using namespace GenericUtils;
using namespace std::chrono_literals;

TEST(GenericUtils, IdsHashToTheirStoredValues) {
    // The empty text gives 0, not the mix of the two starting values of 5381 that the last check
    // below spells out.
    EXPECT_EQ(GenerateHashId(""), 0);
    EXPECT_EQ(GenerateHashId("a"), 372029373);
    EXPECT_EQ(GenerateHashId("abc"), 1099313834);
    EXPECT_EQ(GenerateHashId("abcd"), -1664220650);
    // The explicit length keeps the zero inside the view; built from the literal alone, the view
    // would end after "ab".
    EXPECT_EQ(GenerateHashId(std::string_view("ab\0cd", 5)), 1093630535);
    // One UTF-16 unit, 0x015F, although it takes two bytes.
    EXPECT_EQ(GenerateHashId("ş"), static_cast<int>(((5381U * 33) ^ 0x015F) + 5381U * 1566083941U));
}

TEST(GenericUtils, AnOverflowingSumKeepsItsSign) {
    // The replacement value applies only when the sum leaves the range of int. 2000000000 +
    // 100000000 still fits, so the result may be larger than the 2000000000 given for an overflow.
    EXPECT_EQ(Increase(INT_MAX, 1), 2000000000);
    EXPECT_EQ(Increase(INT_MIN, -1), -2000000000);
    EXPECT_EQ(Increase(2000000000, 100000000), 2100000000);
}

TEST(GenericUtils, SeededDrawsAreTheSameOnEveryPeer) {
    // Both draws with seed 0 rest on the same fraction, about 0.7262432: times INT_MAX it gives
    // 1559595546, and 10 + 0.7262432 * 10 gives 17.262432.
    EXPECT_EQ(RandomInt(0, 0, INT_MAX), 1559595546);
    EXPECT_NEAR(RandomFloat(0, 10.0f, 20.0f), 17.262432f, 1e-5f);
    // Equal bounds are a valid range of one value; reversed bounds throw.
    EXPECT_EQ(RandomInt(5, 5), 5);
    EXPECT_THROW(RandomInt(6, 5), std::invalid_argument);
}

TEST(GenericUtils, DigestsAndInstantsAreTheStoredOnes) {
    EXPECT_EQ(GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GetMD5("ş"), "f77d0141628dbee6c01939f685637c85") << "the UTF-8 bytes are digested";

    EXPECT_EQ(GetDateTimeByMilliseconds(1500) - GetStartDateTime(), 1500ms);
    EXPECT_EQ(GetDateTimeByMilliseconds(-86400000), GetStartDateTime() - 24h);
    EXPECT_EQ(GetDateTimeBySeconds(90) - GetStartDateTime(), 90s);
    // INT64_MAX seconds are more than a clock counting in finer units can hold in 64 bits, so a
    // plain conversion would overflow and could land before the start.
    EXPECT_GT(GetDateTimeBySeconds(INT64_MAX), GetDateTimeBySeconds(0)) << "a far instant does not wrap round";
    EXPECT_LT(GetDateTimeBySeconds(INT64_MIN), GetDateTimeBySeconds(0));
}

TEST(GenericUtils, SharedDrawsFollowTheEnginesGenerator) {
    Engine::Random::SetSource([] { return 0.75; });
    EXPECT_EQ(GetNegativePositive(), 1);
    // 10 + 0.75 * (20 - 10) = 17.5.
    EXPECT_FLOAT_EQ(RandomFloat(10.0f, 20.0f), 17.5f);
    Engine::Random::SetSource([] { return 0.5; });
    EXPECT_EQ(GetNegativePositive(), -1) << "only a value above a half is positive";
    // Replaces the fixed source, so that 0.5 is not left in place for later draws.
    Engine::Random::SetSource({});

    Engine::SeededRandom first(7);
    Engine::SeededRandom second(7);
    // A number as first argument is a seed and starts afresh, so it matches the first draw of a
    // generator made with the same seed.
    EXPECT_EQ(RandomInt(first, 0, 100), RandomInt(7, 0, 100));
    const int secondDraw = RandomInt(first, 0, 100);
    // The result is dropped on purpose: this draw brings second level with first, whose next value
    // is already held in secondDraw.
    RandomInt(second, 0, 100);
    EXPECT_EQ(RandomInt(second, 0, 100), secondDraw) << "a caller's generator moves on with each draw";
}

TEST(GenericUtils, RelativeTimesChangeAtTheirBoundaries) {
    // Minutes, hours and weeks round up: 121 s is just over two minutes and reads 3, and 8 days
    // read 2 weeks. Below 120 s it is still 1 minute. Months of 30 days round down, so 359 days
    // read 11, and from 360 days on, or for a negative span, the text is Unknown.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {59s, "a few seconds ago"}, {119s, "1 Minute ago"},     {121s, "3 Minutes ago"},      {3599s, "60 Minutes ago"},
        {3600s, "1 Hour ago"},      {86399s, "24 Hours ago"},   {24h, "Yesterday"},           {6 * 24h, "6 Days ago"},
        {8 * 24h, "2 Weeks ago"},   {30 * 24h, "1 Months ago"}, {359 * 24h, "11 Months ago"}, {360 * 24h, "Unknown"},
        {-24h, "Unknown"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(GetPrettyDate(span), text) << span.count();
    }
    // The flag turns the same span towards the future. The week check after it starts on a
    // Wednesday at 05:00, six days after the epoch, and steps back to Monday at midnight, day 4.
    EXPECT_EQ(GetPrettyDate(24h, true), "Tomorrow");
    // The epoch was a Thursday.
    EXPECT_EQ(StartOfWeek(GetStartDateTime() + 6 * 24h + 5h, DayOfWeek::Monday), GetStartDateTime() + 4 * 24h);
}

TEST(GenericUtils, SizesAndAddressesAreJoinedForShow) {
    EXPECT_EQ(SizeSuffix(0), "0.0 bytes");
    // 1023 bytes already move up a unit, where 1023 / 1024 = 0.999 is shown as 1.0.
    EXPECT_EQ(SizeSuffix(1023), "1.0 KB");
    EXPECT_EQ(SizeSuffix(-1536), "-1.5 KB");
    EXPECT_EQ(SizeSuffix(1048576, 0), "1 MB");
    // INT64_MIN is -8 * 2^60. Its positive counterpart does not fit in 64 bits, so the size cannot
    // be found by simply negating the value.
    EXPECT_EQ(SizeSuffix(INT64_MIN, 0), "-8 EB");
    // The maximum chooses the unit for both numbers: 1536 is shown in KB, so 512 becomes 0.5. With
    // a maximum of 0, both sides read 0.0 whatever the minimum.
    EXPECT_EQ(MinMaxSizeSuffix(512, 1536), "0.5/1.5 KB");
    EXPECT_EQ(MinMaxSizeSuffix(7, 0), "0.0/0.0 bytes");
    EXPECT_THROW(SizeSuffix(1, -1), std::out_of_range);
    // Slashes at the joints are merged into one, and the one after "items" does not double up with
    // the next part.
    EXPECT_EQ(Append("http://localhost/api/", {"/items/", "7"}), "http://localhost/api/items/7");
}

TEST(WeightedRandomizer, ADrawEqualToTheTotalPicksTheHeaviest) {
    // The weights 1 and 3 make 4, and the 2 for no result widens the draw to the six whole numbers
    // 0 to 5. 0 picks A, 1 to 3 pick B, 4 equals the total and still goes to B, and 5 picks
    // nothing. The order in the list does not matter, as A comes second here but takes the lowest
    // draw.
    auto table = WeightedRandomizer<char>::From(std::vector<std::pair<char, int>>{{'B', 3}, {'A', 1}});
    table.noResultWeight = 2;
    std::string picks;
    for (int draw = 0; draw < 6; ++draw) {
        // Adding 0.5 aims at the middle of each sixth, away from the edges where rounding could
        // tip a draw into its neighbour.
        Engine::Random::SetSource([draw] { return (draw + 0.5) / 6.0; });
        picks += table.TakeOne().value_or('-');
    }
    EXPECT_EQ(picks, "ABBBB-");

    // Zero weights still give a result, here the last index, whereas an empty list or a total
    // beyond int gives none.
    EXPECT_EQ(DrawByWeight(std::vector{0, 0}), 1U);
    EXPECT_FALSE(DrawByWeight({}));
    EXPECT_FALSE(DrawByWeight(std::vector{INT_MAX, 1}));
}

TEST(GraphCalculator, WholeNumbersRoundHalfToEven) {
    // Level 1 gives the minimum and level 5 the maximum, in steps of 2.5. The halves go to the
    // even neighbour: 2.5 to 2, 7.5 to 8 and 12.5 to 12. Level 0 stays at the minimum, but level 6
    // runs past the maximum.
    const Int32GraphCalculator line{0, 10, 1.0f};
    std::vector<int> values;
    for (int level = 0; level <= 6; ++level) {
        values.push_back(line.Calculate(level, 5));
    }
    EXPECT_EQ(values, (std::vector{0, 0, 2, 5, 8, 10, 12}));
    // Scaling rounds in the same way: 1.5 to 2 and 3.5 to 4.
    const Int32GraphCalculator half = Int32GraphCalculator{3, 7, 2.0f} * 0.5f;
    EXPECT_EQ(std::pair(half.minValue, half.maxValue), std::pair(2, 4));
}

TEST(GameplayUtils, DirectionsFallIntoTheirSectors) {
    using Type = DirectionType2D;
    // No direction at all counts as Down, and a slight lean such as (0.1, -1) does not leave the
    // Down sector.
    const std::pair<Vector2, Type> facings[] = {
        {{0, 0}, Type::Down},    {{-1, -1}, Type::DownLeft}, {{-1, 0}, Type::Left},
        {{-1, 1}, Type::UpLeft}, {{0, 1}, Type::Up},         {{1, 1}, Type::UpRight},
        {{1, 0}, Type::Right},   {{1, -1}, Type::DownRight}, {{0.1f, -1}, Type::Down},
    };
    for (const auto& [direction, type] : facings) {
        EXPECT_EQ(GameplayUtils::GetDirectionTypeByVector2(direction), type) << direction.x << " " << direction.y;
    }

    using enum MovementState;
    // The first state may join two flags for a diagonal. The second allows a single one, and on an
    // even diagonal forward or backward wins over the side.
    const std::tuple<Vector3, MovementState, MovementState> moves[] = {
        {{0, 0, 1}, Forward, Forward},
        {{1, 0, 0}, Right, Right},
        {{-1, 0, 0}, Left, Left},
        {{0, 0, -1}, Backward, Backward},
        {{1, 0, 1}, Forward | Right, Forward},
        {{-1, 0, -1}, Backward | Left, Backward},
    };
    for (const auto& [move, eightWay, fourWay] : moves) {
        EXPECT_EQ(GameplayUtils::GetMovementStateByDirection(move, Math::kForward), eightWay);
        EXPECT_EQ(GameplayUtils::GetStraightlyMovementStateByDirection(move, Math::kForward), fourWay);
    }
    // The points lie 10 apart on X, and the result lies 5 from either. Height takes no part: the 2
    // of the first point is kept.
    EXPECT_EQ(GameplayUtils::ClampPositionXZ({1, 2, 0}, {11, 9, 0}, 5.0f), Vector3(6, 2, 0));
}

TEST(GameplayUtils, DistancesAndPitchesAreMeasuredFromTheEdges) {
    // The second triple is the half size, so this box runs from -1 to 1. The next one runs from 3
    // to 7, which leaves a gap of 2.
    const Bounds unit{{0, 0, 0}, {1, 1, 1}};
    EXPECT_FLOAT_EQ(GameplayUtils::BoundsDistance(unit, Bounds{{5, 0, 0}, {2, 2, 2}}), 2.0f);
    // The boxes overlap, yet the result is not 0: the point of unit nearest to 1.5 is 1, the point
    // of the other nearest to 0 is 0.5, and they lie 0.5 apart.
    EXPECT_FLOAT_EQ(GameplayUtils::BoundsDistance(unit, Bounds{{1.5f, 0, 0}, {1, 1, 1}}), 0.5f)
        << "from the nearest points to the two centres";
    EXPECT_FLOAT_EQ(GameplayUtils::BoundsDistance(unit, Vector3(0, 4, 0)), 3.0f);
    EXPECT_FLOAT_EQ(GameplayUtils::BoundsDistance(unit, Vector3(0.5f, 0, 0)), 0.0f) << "inside";

    EXPECT_FLOAT_EQ(GameplayUtils::GetPitchByDirection({1, 1, 0}), 45.0f);
    // The angle is taken in the XY plane from the X axis, so the 5 on Z changes nothing.
    EXPECT_FLOAT_EQ(GameplayUtils::GetPitchByDirection({-1, 0, 5}), 180.0f);
    EXPECT_FLOAT_EQ(GameplayUtils::GetPitchBetween({1, 1, 0}, {1, -3, 0}), -90.0f);
}

TEST(GenericUtils, BoxesHoldWhatLiesWithinTheirEdges) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_FALSE(ContainsRect(rect, rect)) << "the far edges are outside";
    EXPECT_TRUE(ContainsRect(rect, rect, 0.5f));
    // The second pair is a size, not a corner: this box runs from 5 to 15, far past the margin of
    // 0.5.
    EXPECT_FALSE(ContainsRect(rect, {5, 5, 10, 10}, 0.5f));

    // A box turned a quarter round the vertical, three long and one wide.
    const Vector3 center(1, 0, 1);
    const Vector3 half(3, 1, 1);
    // The half sizes follow the axes in the order passed, so the 3 lies along forward and the last
    // 1 along right. From the centre, (1, 0, 4) is 3 forward, on the edge and inside, while (4, 0,
    // 1) is 3 to the right and outside.
    const auto inBox = [&](const Vector3& point) {
        return IsPointInBox(center, half, Math::kForward, Math::kUp, Math::kRight, point);
    };
    EXPECT_TRUE(inBox({1, 0, 4}));
    EXPECT_TRUE(inBox({2, 1, -2}));
    EXPECT_FALSE(inBox({4, 0, 1}));
}

TEST(Vec3, TravelsAsThreeFloatsWithNoHeader) {
    Engine::ByteWriter writer;
    writer.Write(Vec3(1, 2, 3));
    // Each float is four bytes, lowest first: 1.0f is 0x3F800000 and is written as 00 00 80 3F.
    // Twelve bytes in all leave no room for a length or type.
    EXPECT_EQ(writer.Take(), (Engine::Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}));
}

} // namespace
} // namespace Fenwyr
