/*
 * Checks what the tree finds against a plain search through a list. The first test inserts, moves
 * and removes scattered things, keeping each leaf and its room by number, so that both searches
 * can be compared number for number. The second grows a row one post at a time and searches it
 * whole after each insertion.
 */
#include "engine/physics/shapes/box_tree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Fenwyr::Engine::Collision {
namespace {

// The comparisons are closed, so boxes that only share a face count as touching, and FindIn must
// agree.
bool Touches(const BoxTree::Room& room, const Bounds& region) {
    const Vector3 low = region.Min();
    const Vector3 high = region.Max();
    return room.min.x <= high.x && low.x <= room.max.x && room.min.y <= high.y && low.y <= room.max.y &&
           room.min.z <= high.z && low.z <= room.max.z;
}

TEST(BoxTree, FindsEachThingWhoseRoomTouchesTheRegionOnce) {
    constexpr int kThings = 2000;
    constexpr float kGround = 128.0f;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-kGround, kGround);
    std::uniform_real_distribution<float> size(0.2f, 3.0f);
    const auto randomBounds = [&](float scale) {
        return Bounds{{place(random), place(random) / 8, place(random)}, Vector3(size(random)) * scale};
    };

    BoxTree tree;
    std::vector<BoxTree::Leaf> leaves(kThings);
    std::vector<BoxTree::Room> rooms(kThings);
    for (int number = 0; number < kThings; ++number) {
        leaves[number] = tree.Insert(randomBounds(1), number);
        rooms[number] = BoxTree::RoomOf(leaves[number]);
    }
    // Moves give leaves room around them and rebuild the tree now and then; a removed thing is never found.
    for (int number = 0; number < kThings; number += 3) {
        // The expectation below is worked out from the rooms, not the bounds, so Move is handed
        // the room too.
        tree.Move(leaves[number], randomBounds(1), rooms[number]);
    }
    for (int number = 1; number < kThings; number += 7) {
        // The exchange leaves null behind, which the expectation skips.
        tree.Remove(std::exchange(leaves[number], nullptr));
    }

    for (int search = 0; search < 300; ++search) {
        const Bounds region = randomBounds(search % 2 == 0 ? 4.0f : 20.0f);
        std::vector<int> found;
        tree.FindIn(region, found);
        // Sorting removes the tree's order but keeps duplicates, so a thing found twice fails the
        // comparison.
        std::ranges::sort(found);
        std::vector<int> expected;
        for (int number = 0; number < kThings; ++number) {
            if (leaves[number] && Touches(rooms[number], region)) {
                expected.push_back(number);
            }
        }
        ASSERT_EQ(found, expected) << "search " << search;
    }
}

TEST(BoxTree, FindsAWholeRowOfThingsHoweverDeepItsArrivalMadeTheTree) {
    // Each post of a fence goes below the one before it until the tree is next rebuilt, far deeper than the tree
    // of a scattered crowd grows.
    constexpr int kPosts = 400;
    BoxTree tree;
    std::vector<int> expected;
    for (int number = 0; number < kPosts; ++number) {
        tree.Insert(Bounds{{number * 2.0f, 0, 0}, Vector3(0.5f)}, number);
        expected.push_back(number);
        std::vector<int> found;
        // The region spans -1 to 2 * number + 1 along X, which takes in every post so far.
        tree.FindIn(Bounds{{static_cast<float>(number), 0, 0}, {number + 1.0f, 1, 1}}, found);
        std::ranges::sort(found);
        ASSERT_EQ(found, expected) << "post " << number;
    }
}

} // namespace
} // namespace Fenwyr::Engine::Collision
