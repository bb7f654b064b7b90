#include "engine/navigation/crowd.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Fenwyr::Engine::Navigation {
namespace {

CrowdMember Walker(const Vector3& position, const Vector2& velocity) {
    return {.position = position,
            .radius = 0.5f,
            .velocity = velocity,
            .wantedVelocity = velocity,
            .height = 2.0f,
            .avoidance = ObstacleAvoidanceType::Medium};
}

CrowdMember Stander(const Vector3& position) {
    return {.position = position, .radius = 0.5f, .height = 2.0f};
}

TEST(Crowds, AWalkerSwervesRoundWhoeverIsInItsWayUnlessThatOneStandsOnItsDestination) {
    // On either side of the edges of the grid's cells, and of zero.
    for (const Vector3& start : {Vector3(-9, 0, -9), Vector3(-4.5f, 0, 3.9f), Vector3(-1, 0, -0.1f), Vector3(0, 1, 0),
                                 Vector3(3, 0, -4), Vector3(7.9f, 0, 7.9f)}) {
        SCOPED_TRACE(testing::Message() << start.x << ", " << start.z);
        const Vector3 ahead = start + Vector3(1.5f, 0, 0.1f);
        const Vector3 beyond = start + Vector3(10, 0, 0);
        Crowd crowd;
        const std::vector towards{Walker(start, {3.5f, 0}), Stander(ahead)};
        crowd.SetMembers(towards);
        const std::optional<Vector3> swerve = crowd.Steer(towards[0], [&] { return beyond; });
        ASSERT_TRUE(swerve.has_value());
        EXPECT_GT(std::abs(swerve->z), 0.1f);
        EXPECT_FALSE(crowd.Steer(towards[0], [&] { return ahead; }).has_value());

        const std::vector away{Walker(start, {-3.5f, 0}), Stander(ahead)};
        crowd.SetMembers(away);
        EXPECT_FALSE(crowd.Steer(away[0], [&] { return start - Vector3(10, 0, 0); }).has_value());
        // Someone on another floor is nobody's neighbour.
        const std::vector above{Walker(start, {3.5f, 0}), Stander(ahead + Vector3(0, 3, 0))};
        crowd.SetMembers(above);
        EXPECT_FALSE(crowd.Steer(above[0], [&] { return beyond; }).has_value());
    }
}

TEST(Crowds, AWalkerLooksAtNoMoreThanTheFirstFortyEightMembersOfTheCellsAroundItInSightOrNot) {
    // All in one cell, whose later members come first: the one in the way comes after those out of sight, who stand
    // in the far corner of the cell.
    for (const int outOfSight : {47, 48}) {
        SCOPED_TRACE(outOfSight);
        std::vector members{Walker({1, 0, 1}, {3.5f, 0}), Stander({2.5f, 0, 1.1f})};
        members.resize(2 + outOfSight, Stander({3.9f, 0, 3.9f}));
        Crowd crowd;
        crowd.SetMembers(members);
        EXPECT_EQ(crowd.Steer(members[0], [] { return Vector3(20, 0, 1); }).has_value(), outOfSight < 48);
    }
}

TEST(Crowds, MembersOfAFarCellThatSharesTheBucketOfACellAroundAWalkerDoNotCountTowardsItsLimit) {
    // Sixty-four buckets for fifty members: a cell 64 columns on in the same row shares the bucket of the walker's
    // cell. Walking from the first start the walker meets its row's cells one bucket at a time, from the second all
    // in one sweep.
    for (const float start : {1.0f, 5.0f}) {
        for (const float farOff : {256.0f, -256.0f}) {
            SCOPED_TRACE(testing::Message() << start << ", " << farOff);
            std::vector members{Walker({start, 0, 1}, {3.5f, 0}), Stander({start + 1.5f, 0, 1.1f})};
            members.resize(50, Stander({start + farOff, 0, 1}));
            Crowd crowd;
            crowd.SetMembers(members);
            EXPECT_TRUE(crowd.Steer(members[0], [&] { return Vector3(start + 20, 0, 1); }).has_value());
        }
    }
}

TEST(Crowds, AWalkerSeesAWiderNeighbourFurtherOff) {
    // Further than two of the walker's own radii and its sight, but in reach of the neighbour's radius, and in the
    // walker's cell.
    CrowdMember wide = Stander({3.9f, 0, 1.2f});
    wide.radius = 2.0f;
    const std::vector members{Walker({0.2f, 0, 1}, {3.5f, 0}), wide};
    Crowd crowd;
    crowd.SetMembers(members);
    EXPECT_TRUE(crowd.Steer(members[0], [] { return Vector3(20, 0, 1); }).has_value());
}

} // namespace
} // namespace Fenwyr::Engine::Navigation
