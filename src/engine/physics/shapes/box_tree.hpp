#pragma once

#include "engine/base/math/geometry.hpp"

#include <memory>
#include <vector>

struct btDbvt;
struct btDbvtNode;

namespace Fenwyr::Engine::Collision {

/// Finds numbered things by their bounds, through Bullet's dynamic tree.
class BoxTree {
public:
    using Leaf = btDbvtNode*;

    BoxTree();
    ~BoxTree();

    /// A leaf's box as the tree holds it. A copy kept beside the leaf tells a move that needs nothing of the tree
    /// without a look into it.
    struct Room {
        /// By default it holds nothing.
        Vector3 min{Math::kInfinity};
        Vector3 max{-Math::kInfinity};
    };

    Leaf Insert(const Bounds& bounds, int number);
    void Remove(Leaf leaf);
    static Room RoomOf(Leaf leaf);
    /// A leaf that has moved keeps room around it, so that its next few small moves cost nothing. `room` is the
    /// leaf's own, and follows it.
    void Move(Leaf leaf, const Bounds& bounds, Room& room);
    /// Whether a leaf with that room can have those bounds without a move.
    static bool Holds(const Room& room, const Bounds& bounds);

    /// Where the records of the numbered things lie, one after the other from the first, so that a search asks for a
    /// record's first line as soon as it meets the thing, while it still goes down the tree.
    struct Records {
        const void* first = nullptr;
        std::size_t size = 0;
    };

    /// These append every thing that may touch the region, or a box of the given half size moving along the ray.
    void FindIn(const Bounds& region, std::vector<int>& numbers) const;
    void FindIn(const Bounds& region, std::vector<int>& numbers, Records records) const;
    void FindAlong(const Ray& ray, float distance, const Vector3& extents, std::vector<int>& numbers) const;

private:
    /// Rebuilds the tree if it has changed enough to have grown lopsided.
    void Balance();

    std::unique_ptr<btDbvt> _tree;
    int _insertions = 0;
    int _moves = 0;
};

} // namespace Fenwyr::Engine::Collision
