#include "engine/physics/shapes/box_tree.hpp"

#include "engine/base/memory.hpp"
#include "engine/physics/shapes/bullet_math.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace Fenwyr::Engine::Collision {
namespace {

/// A search reads the tree's nodes one at a time, from all over memory: each starts a line, so that it takes one.
void* AllocateWholeLines(std::size_t size, int alignment) {
    const std::size_t boundary = std::max(Memory::kCacheLine, static_cast<std::size_t>(alignment));
    return std::aligned_alloc(boundary, (size + boundary - 1) / boundary * boundary);
}

void FreeWholeLines(void* memory) {
    std::free(memory);
}

/// Set while the program starts, so that nothing that Bullet handed out before is given back to the wrong allocator.
[[maybe_unused]] const bool s_isAllocatorSet = [] {
    btAlignedAllocSetCustomAligned(&AllocateWholeLines, &FreeWholeLines);
    return true;
}();

/// What a moved leaf is given around its bounds.
constexpr float kRoom = 1.25f;

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

template <typename Test>
void Descend(const btDbvtNode* node, const Test& touches, std::vector<int>& numbers) {
    while (node && touches(node->volume)) {
        if (node->isleaf()) {
            numbers.push_back(node->dataAsInt);
            return;
        }
        Descend(node->childs[0], touches, numbers);
        node = node->childs[1];
    }
}

/// What `Descend` appends, in the same order, found a level at a time.
///
/// The nodes lie all over memory, and going down one branch after the other waits for each node in turn. Here all
/// the nodes of a level are asked for before any is read, so that their misses overlap. Each node met keeps its path
/// from the root, a bit for each level, and the things found are put in the order of those paths.
template <typename Test>
void DescendByLevels(const btDbvtNode* root, const Test& touches, std::vector<int>& numbers,
                     BoxTree::Records records = {}) {
    struct Visit {
        const btDbvtNode* node;
        std::uint64_t path;
    };
    struct Found {
        std::uint64_t place;
        int number;
    };
    // A path takes a bit for each level. A tree this deep is a list, searched branch by branch as before.
    constexpr int kDeepest = 63;
    // Every level follows the one before in the same list, which only ever grows, so that a search allocates nothing
    // once the searches before it have met as many nodes.
    thread_local std::vector<Visit> visits;
    thread_local std::vector<Found> found;
    if (!root) {
        return;
    }
    std::size_t begin = 0;
    std::size_t end = 1;
    std::size_t foundCount = 0;
    if (visits.empty()) {
        visits.resize(1);
    }
    visits[0] = {root, 0};
    for (int depth = 0; begin < end; ++depth) {
        if (depth > kDeepest) {
            Descend(root, touches, numbers);
            return;
        }
        const std::size_t width = end - begin;
        visits.resize(std::max(visits.size(), end + 2 * width));
        found.resize(std::max(found.size(), foundCount + width));
        std::size_t next = end;
        for (std::size_t index = begin; index < end; ++index) {
            const Visit visit = visits[index];
            const btDbvtNode& node = *visit.node;
            if (!touches(node.volume)) {
                continue;
            }
            if (node.isleaf()) {
                // Since no leaf's path starts another's, the paths drawn out to the same length sort as the walk goes.
                found[foundCount++] = {visit.path << (kDeepest - depth), node.dataAsInt};
                __builtin_prefetch(static_cast<const char*>(records.first) +
                                   static_cast<std::size_t>(node.dataAsInt) * records.size);
                continue;
            }
            __builtin_prefetch(node.childs[0]);
            __builtin_prefetch(node.childs[1]);
            visits[next++] = {node.childs[0], visit.path << 1};
            visits[next++] = {node.childs[1], visit.path << 1 | 1};
        }
        begin = end;
        end = next;
    }
    const std::span<Found> met(found.data(), foundCount);
    std::ranges::sort(met, {}, &Found::place);
    for (const Found& each : met) {
        numbers.push_back(each.number);
    }
}

} // namespace

BoxTree::BoxTree() : _tree(std::make_unique<btDbvt>()) {}

BoxTree::~BoxTree() = default;

BoxTree::Leaf BoxTree::Insert(const Bounds& bounds, int number) {
    const Leaf leaf = _tree->insert(ToVolume(bounds), nullptr);
    leaf->dataAsInt = number;
    ++_insertions;
    // Things tend to arrive row by row, which would grow the tree into a list.
    Balance();
    return leaf;
}

void BoxTree::Remove(Leaf leaf) {
    _tree->remove(leaf);
}

BoxTree::Room BoxTree::RoomOf(Leaf leaf) {
    return {FromBullet(leaf->volume.Mins()), FromBullet(leaf->volume.Maxs())};
}

bool BoxTree::Holds(const Room& room, const Bounds& bounds) {
    const btDbvtVolume held = btDbvtVolume::FromMM(ToBullet(room.min), ToBullet(room.max));
    const btDbvtVolume tooLoose = ToVolume({bounds.center, bounds.extents + 3.0f * kRoom});
    return held.Contain(ToVolume(bounds)) && tooLoose.Contain(held);
}

void BoxTree::Move(Leaf leaf, const Bounds& bounds, Room& room) {
    if (Holds(room, bounds)) {
        return;
    }
    btDbvtVolume roomy = ToVolume({bounds.center, bounds.extents + kRoom});
    _tree->update(leaf, roomy);
    room = RoomOf(leaf);
    ++_moves;
    Balance();
}

void BoxTree::Balance() {
    constexpr int kFewLeaves = 16;
    constexpr int kMovesPerLeaf = 32;
    const int leaves = _tree->m_leaves;
    if (leaves > kFewLeaves && (_insertions > leaves / 3 || _moves > leaves * kMovesPerLeaf)) {
        _tree->optimizeTopDown(2);
        _insertions = 0;
        _moves = 0;
    }
}

void BoxTree::FindIn(const Bounds& region, std::vector<int>& numbers) const {
    FindIn(region, numbers, {});
}

void BoxTree::FindIn(const Bounds& region, std::vector<int>& numbers, Records records) const {
    const btDbvtVolume wanted = ToVolume(region);
    // Bullet's own test branches six times, and the processor can predict none of them.
    const auto touches = [&wanted](const btDbvtVolume& volume) {
        const Vector3 gaps =
            glm::max(FromBullet(volume.Mins() - wanted.Maxs()), FromBullet(wanted.Mins() - volume.Maxs()));
        return std::max(gaps.x, std::max(gaps.y, gaps.z)) <= 0.0f;
    };
    DescendByLevels(_tree->m_root, touches, numbers, records);
}

void BoxTree::FindAlong(const Ray& ray, float distance, const Vector3& extents, std::vector<int>& numbers) const {
    const auto touches = [&](const btDbvtVolume& volume) {
        const Bounds reach{FromBullet(volume.Center()), FromBullet(volume.Extents()) + extents};
        return reach.Raycast(ray).value_or(Math::kInfinity) <= distance;
    };
    DescendByLevels(_tree->m_root, touches, numbers);
}

} // namespace Fenwyr::Engine::Collision
