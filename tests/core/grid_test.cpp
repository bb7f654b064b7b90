/*
 * Checks a grid that files units under the cells their shapes cover, so that contact and nearest
 * queries need not look at all units. The tests build up from the cells a shape reports, through
 * the static and the keyed grid, to a manager that places a grid in the world and decides what a
 * player on a running host sees. The seeded comparison with a plain search over the units guards
 * the whole path from covers to query results.
 */
#include "core/grid/grid_2d.hpp"
#include "core/grid/grid_manager.hpp"
#include "engine/base/math/random.hpp"
#include "support/frames.hpp"
#include "support/sample_game.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::SuperGrid2D {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each visited cell as its x and y digits, in the order of the visit, which works because
// this 4 by 4 grid has one-digit cells. Returning true asks for the next cell.
std::string CoverOf(const IConvex2D& shape) {
    std::string cells;
    shape.Supercover(MakeDimensions({}, 4.0f, 4.0f, {1.0f, 1.0f}), [&cells](Vector2Int cell) {
        cells += fmt::format("{}{} ", cell.x, cell.y);
        return true;
    });
    return cells;
}

TEST(GridShapes, CoversAreClippedAndOrdered) {
    // A point outside is pulled to the nearest cell: x from -5 to 0 and y from 9 to 3. A box
    // wholly past the far side, as the one at 4.5 below, covers nothing instead.
    EXPECT_EQ(CoverOf(Point({-5, 9})), "03 ");
    // The circle spans exactly 1.0 to 2.0, and touching the border at 2.0 is enough to take in
    // cell 2 on both axes.
    EXPECT_EQ(CoverOf(Circle({1.5f, 1.5f}, 0.5f)), "11 12 21 22 ");
    EXPECT_EQ(CoverOf(AABB({-3, 0}, Vector2(-0.5f, 0.5f))), "00 ");
    EXPECT_EQ(CoverOf(AABB({4.5f, 0}, 1.0f, 1.0f)), "");
    EXPECT_EQ(CoverOf(Line({0.5f, 0.5f}, {2.5f, 1.5f})), "00 10 11 21 ");
    EXPECT_EQ(CoverOf(Line({-0.9f, 0.1f}, {0.9f, 1.9f})), "00 01 ");
    // The line passes through the corner shared by four cells; the cover steps in x first and so
    // includes 10 but not 01.
    EXPECT_EQ(CoverOf(Line({0.5f, 0.5f}, {1.5f, 1.5f})), "00 10 11 ");
    // Cells come in the direction of travel, from the line's start to its end, and a line of no
    // length still covers its one cell.
    EXPECT_EQ(CoverOf(Line({2.5f, 2.5f}, {2.5f, 0.5f})), "22 21 20 ");
    EXPECT_EQ(CoverOf(Line({2.5f, 2.5f}, {2.5f, 2.5f})), "22 ");
    // A cached shape keeps the cells of the grid that it was made for.
    const CachedShape cached(MakeDimensions({}, 8.0f, 8.0f, {2.0f, 2.0f}), std::make_shared<Point>(Vector2(5, 1)));
    // x = 5 in cells of 2 is cell 2. Computed afresh for the grid in CoverOf, the point would be
    // pulled to column 3.
    EXPECT_EQ(CoverOf(cached), "20 ");
    EXPECT_EQ(cached.DistanceSquared({5, 4}), 9.0f);
}

TEST(GridShapes, OnlyASeparatingAxisMakesContactCertainlyAbsent) {
    const Line line({0, 0}, {4, 0});
    const AABB box({0, 0}, Vector2(2, 2));
    const CachedShape cachedLine(MakeDimensions({}, 4.0f, 4.0f, {1.0f, 1.0f}), std::make_shared<Line>(line));
    // The flag says that a separating axis was found, not how far apart the shapes are. (6, 0) is
    // 2 beyond the line's end, but lies on the same straight line, so the answer stays false.
    const std::tuple<const IConvex2D*, Vector2, bool> cases[] = {
        {&line, {2, 1}, true}, {&line, {2, 0}, false},   {&line, {6, 0}, false},      {&box, {3, 1}, true},
        {&box, {1, 1}, false}, {&box, {1, -0.5f}, true}, {&cachedLine, {2, 1}, true}, {&cachedLine, {1, 0}, false},
    };
    for (const auto& [shape, at, apart] : cases) {
        EXPECT_EQ(shape->NoContactCertainty(Point(at)), apart) << at.x << " " << at.y;
        // Asked from the point's side the answer is exact: it is true whenever the distance is
        // above 0, also for (6, 0).
        EXPECT_EQ(Point(at).NoContactCertainty(*shape), shape->DistanceSquared(at) > 0.0f);
    }
    EXPECT_EQ(cachedLine.Project({0, 1}).max, 0.0f);
    EXPECT_EQ(cachedLine.Project({1, 0}).max, 4.0f);
}

TEST(Grid2D, QueriesAgreeWithLookingAtEveryUnit) {
    Engine::SeededRandom random(7);
    const auto somewhere = [&random] { return Vector2{random.Next(1000), random.Next(1000)} * 0.1f; };
    // Cells of 7 do not divide 100 evenly, so the last row and column reach past the edge and are
    // tested too.
    StaticGrid2D<int> grid({}, 100.0f, 100.0f, 7.0f);
    std::vector<Circle> circles;
    for (int unit = 0; unit < 60; ++unit) {
        // A unit's number is also its index in circles, which lets the results below be traced
        // back to their shapes.
        grid.Add(unit, circles.emplace_back(somewhere(), static_cast<float>(random.Next(8))));
    }

    for (int query = 0; query < 100; ++query) {
        const AABB box(somewhere(), 15.0f, 9.0f);
        std::vector<int> touching;
        float leastDistance = Math::kInfinity;
        for (int unit = 0; unit < grid.Count(); ++unit) {
            const Circle& circle = circles[unit];
            // Touching counts as contact, hence <= and not <.
            if (box.DistanceSquared(circle.center) <= circle.radius * circle.radius) {
                touching.push_back(unit);
            }
            leastDistance = std::min(leastDistance, circle.DistanceSquared(box.topLeft));
        }
        EXPECT_THAT(grid.Contact(box), testing::UnorderedElementsAreArray(touching));
        EXPECT_EQ(grid.FirstContact(box).has_value(), !touching.empty());
        // Compares distances and not units, as two circles may be equally near and either would be
        // a right answer.
        EXPECT_EQ(circles[grid.GetNearest(box.topLeft).value()].DistanceSquared(box.topLeft), leastDistance);
    }
}

TEST(Grid2D, ANearestSearchEndsWhateverItsReach) {
    StaticGrid2D<int> grid(Vector2(), 10.0f, 1.0f);
    grid.Add(1, Point({3, 0}));
    // With all units refused and no limit on the reach, the search can end only by running out of
    // grid.
    EXPECT_FALSE(grid.GetNearestWhich({}, Math::kInfinity, [](int) { return false; }));
    // Comparisons with NaN are false, so a loop that waits for the distance to pass the reach
    // would not stop by itself.
    EXPECT_FALSE(grid.GetNearest({}, std::nanf("")));
    // The reach is exclusive: a unit exactly 3 away is not found with a reach of 3.
    EXPECT_FALSE(grid.GetNearest({}, 3.0f));
    EXPECT_EQ(grid.GetNearest({}, Math::kInfinity), 1);
    EXPECT_THROW(StaticGrid2D<int>({}, 0.0f, 1.0f, 1.0f), std::invalid_argument);
}

TEST(Grid2D, KeyedUnitsMoveAndLeave) {
    DynamicGrid2D<std::string, int> grid({}, 10.0f, 10.0f, 1.0f);
    grid.Add("ann", 1, Circle({2, 2}, 1.5f));
    EXPECT_THROW(grid.Add("ann", 2, Point({})), std::invalid_argument);
    grid.Update("ann", Circle({8, 8}, 1.5f));
    EXPECT_THAT(grid.Contact(Point({2, 2})), IsEmpty());
    // The line crosses several cells of the circle, but the unit is reported once. Its value is
    // still 1, as the refused second Add changed nothing.
    EXPECT_THAT(grid.Contact(Line({0, 0}, {10, 10})), ElementsAre(1));
    EXPECT_TRUE(grid.Remove("ann"));
    EXPECT_FALSE(grid.Remove("ann"));
    EXPECT_FALSE(grid.GetNearest({8, 8}));

    grid.Add("bo", 2, Circle({8, 8}, 1.5f));
    grid.Add("cy", 3, Point({1, 1}));
    grid.Clear();
    EXPECT_EQ(grid.Count(), 0);
    EXPECT_THAT(grid.Contact(Line({0, 0}, {10, 10})), IsEmpty());
    // Reusing "bo" also shows that Clear forgets the keys; a key still held would throw, as "ann"
    // did.
    grid.Add("bo", 4, Point({5, 5}));
    EXPECT_THAT(grid.Contact(Line({0, 0}, {10, 10})), ElementsAre(4)) << "a cleared grid holds nothing of before";
}

TEST(GridManager, PlacesAGridBackInTheGroundPlane) {
    GridManager& manager = Engine::Node::Create("Grid").AddComponent<GridManager>();
    const GridDimensions grid = MakeDimensions({-4, 6}, 20.0f, 20.0f, {2.0f, 3.0f});
    EXPECT_EQ(manager.GetTopLeft(grid), Vector3(-4, 0, 6));
    EXPECT_EQ(manager.GetCellSize(grid), Vector3(2, 0, 3));
    // Offsets are the cell index times the cell size, 2 * 2 and 3 * 3, without the grid's own
    // corner. The axis mode decides whether the second number goes to Z or to Y.
    EXPECT_EQ(manager.GetOffsets(grid, 2, 3), Vector3(4, 0, 9));
    manager.axisMode = EAxisMode::XY;
    EXPECT_EQ(manager.GetOffsets(grid, 2, 3), Vector3(4, 9, 0));
}

TEST(GridManager, APlayerSeesWhatReachesItInTheGroundPlane) {
    Testing::SampleGame::Install();
    Testing::SampleGame& host = Testing::SampleGame::Create();
    host.GetNode().AddComponent<GridManager>().defaultVisibleRange = 50.0f;
    ASSERT_TRUE(host.StartHost());
    // The range is judged from the player's own critter, so it has to exist before any position is
    // tried.
    Testing::StepUntil([&] { return host.OwnCritter() != nullptr; });
    Testing::Critter& walker = host.Spawn({200, 0, 0});
    // Moves the walker and lets frames pass before looking, because the set of seen objects is
    // refreshed by the running host and not by the move.
    const auto isSeenAt = [&](const Vector3& position) {
        walker.GetNode().SetPosition(position);
        Testing::StepFrames(70);
        return host.Players().front()->SubscribedIds().contains(walker.GetObjectId());
    };

    // With two objects on one line, the grid has no height of its own.
    EXPECT_TRUE(isSeenAt({50, 900, 0}));
    EXPECT_FALSE(isSeenAt({50.1f, 0, 0}));
    EXPECT_TRUE(isSeenAt({0, 0, 0}));
    // Coordinates near the largest float make squared distances overflow to infinity; the object
    // must then simply count as out of range.
    EXPECT_FALSE(isSeenAt({3e38f, 0, -3e38f}));
    // An object's own range replaces the default of 50. (300, 0, 300) is about 424 from the
    // origin, within 500.
    walker.Identity()->visibleRange = 500.0f;
    EXPECT_TRUE(isSeenAt({300, 0, 300}));
}

} // namespace
} // namespace Fenwyr::SuperGrid2D
