#include "engine/physics/simulation/space.hpp"

#include "engine/base/memory.hpp"
#include "engine/physics/simulation/dynamics.hpp"

#include <algorithm>
#include <bit>

namespace Fenwyr::Engine::Collision {
namespace {

/// Serials and revisions of both worlds come from this one count.
std::uint64_t s_lastNumber = 0;

bool IsLayer(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}

/// What a refresh of a collider's entry, or the making of its shape, reads of the collider: its first three lines.
void PrefetchCollider(const Collider& collider) {
    const auto* start = reinterpret_cast<const char*>(&collider);
    Memory::Prefetch(start, start + 3 * Memory::kCacheLine);
}

float Largest(const Vector3& value) {
    return std::max({std::abs(value.x), std::abs(value.y), std::abs(value.z)});
}

/// Whether a box's axes are of unit length and square to each other, well within what a verdict's margin allows for.
/// A box turned by a rotation that is not of unit length has others, and its bounds do not tell of it.
bool AreSquare(const glm::mat3& axes) {
    constexpr float kMostSkew = 1e-5f;
    const auto isNear = [](float value, float wanted) { return std::abs(value - wanted) <= kMostSkew; };
    return isNear(Math::Dot(axes[0], axes[0]), 1.0f) && isNear(Math::Dot(axes[1], axes[1]), 1.0f) &&
           isNear(Math::Dot(axes[2], axes[2]), 1.0f) && isNear(Math::Dot(axes[0], axes[1]), 0.0f) &&
           isNear(Math::Dot(axes[1], axes[2]), 0.0f) && isNear(Math::Dot(axes[2], axes[0]), 0.0f);
}

/// How far round the centre of its bounds a piece holds every point, or less than nothing when its bounds may not tell
/// of it.
float InnerRadius(const Convex& piece) {
    if (const auto* capsule = std::get_if<Capsule>(&piece)) {
        return capsule->radius;
    }
    const auto* box = std::get_if<Box>(&piece);
    return box && AreSquare(box->axes) ? std::min({box->halfSize.x, box->halfSize.y, box->halfSize.z}) : -1.0f;
}

/// What the bounds of a capsule or box tell of a ball's touching it. The piece lies in its bounds and holds all within
/// its inner radius of their centre, so a ball that reaches that far in touches it, and one that misses the bounds
/// misses it. Near either edge the exact test's roundings could tip the answer, and the bounds say nothing: that margin
/// is far wider than those roundings, at any size in the world.
Space::Verdict Judge(const Capsule& ball, const Bounds& bounds, float innerRadius) {
    constexpr float kShareOfSize = 1e-4f;
    const float margin =
        kShareOfSize * (1.0f + ball.radius + Largest(ball.a) + Largest(bounds.center) + Largest(bounds.extents));
    const float inner = ball.radius + innerRadius - margin;
    if (inner > 0.0f && Math::SqrDistance(ball.a, bounds.center) <= inner * inner) {
        return Space::Verdict::Touching;
    }
    const float outer = ball.radius + kTouch + margin;
    return Math::SqrDistance(bounds.ClosestPoint(ball.a), ball.a) > outer * outer ? Space::Verdict::Apart
                                                                                  : Space::Verdict::Unsure;
}

} // namespace

Space::Space(bool isFlat) : _isFlat(isFlat), _dynamics(std::make_unique<Dynamics>(*this)) {}

Space::~Space() = default;

Space& Space::Deep() {
    static Space s_space(false);
    return s_space;
}

Space& Space::Flat() {
    static Space s_space(true);
    return s_space;
}

void Space::Add(Collider& collider) {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<int>(_entries.size()));
        _entries.emplace_back();
        _marks.emplace_back();
    }
    collider._slot = _freeSlots.back();
    _freeSlots.pop_back();
    _entries[collider._slot].collider = &collider;
    _entries[collider._slot].serial = ++s_lastNumber;
    Join(collider._slot);
}

void Space::Remove(Collider& collider) {
    const int slot = std::exchange(collider._slot, Collider::kNoSlot);
    if (slot != Collider::kNoSlot) {
        Leave(slot);
        _entries[slot] = {};
        _marks[slot] = {};
        _freeSlots.push_back(slot);
    }
}

void Space::MarkStale(const Collider& collider) {
    if (collider._slot == Collider::kNoSlot) {
        return;
    }
    ++_changeCount;
    Mark& mark = _marks[collider._slot];
    mark.isStale = true;
    if (!std::exchange(mark.isListedAsStale, true)) {
        _groups[mark.group].staleSlots.push_back(collider._slot);
    }
}

void Space::Regroup(const Collider& collider) {
    if (collider._slot != Collider::kNoSlot) {
        Leave(collider._slot);
        Join(collider._slot);
    }
}

void Space::Sync() {
    for (Group& group : _groups) {
        Sync(group);
    }
}

void Space::PrepareForStep() {
    if (!settings.autoSyncTransforms) {
        Sync();
    }
}

const Space::Entry* Space::EntryOf(const Collider& collider) {
    if (collider._slot == Collider::kNoSlot) {
        return nullptr;
    }
    if (settings.autoSyncTransforms) {
        Refresh(collider._slot);
    }
    Complete(collider._slot);
    return &_entries[collider._slot];
}

std::uint64_t Space::SerialOf(const Collider& collider) const {
    return collider._slot == Collider::kNoSlot ? 0 : _entries[collider._slot].serial;
}

template <typename Search>
void Space::SearchGroups(const Filter& filter, Search search) {
    _foundSlots.clear();
    _found.clear();
    for (std::uint64_t groups = GroupsOf(filter); groups != 0; groups &= groups - 1) {
        Group& group = _groups[std::countr_zero(groups)];
        if (settings.autoSyncTransforms) {
            Sync(group);
        }
        search(group.tree);
    }
}

template <typename Judge>
void Space::Gather(const Bounds& region, const Filter& filter, Judge judge) {
    // The tree names entries from all over memory, and an entry whose shape waits names a collider and then a node to
    // read. Each of these steps asks for all of its lines before the next reads any, so that their misses overlap
    // instead of coming one after the other; the entries are asked for as the tree names them. What the bounds tell
    // needs no shape, so only the unsure have theirs asked for and made.
    SearchGroups(filter,
                 [&](const BoxTree& tree) { tree.FindIn(region, _foundSlots, {_entries.data(), sizeof(Entry)}); });
    _candidates.clear();
    for (const int slot : _foundSlots) {
        __builtin_prefetch(&_marks[slot]);
    }
    for (const int slot : _foundSlots) {
        const Entry& entry = _entries[slot];
        if (!entry.bounds.Intersects(region)) {
            continue;
        }
        const Verdict verdict = judge(slot, entry);
        if (verdict == Verdict::Unsure) {
            AskForShape(slot);
        }
        _candidates.push_back({&entry, verdict});
    }
    for (const Candidate& candidate : _candidates) {
        if (candidate.verdict == Verdict::Unsure && _marks[SlotOf(*candidate.entry)].isShapeDue) {
            candidate.entry->collider->GetNode().PrefetchWorld();
        }
    }
    for (const Candidate& candidate : _candidates) {
        if (candidate.verdict == Verdict::Unsure) {
            Complete(SlotOf(*candidate.entry));
        }
    }
}

std::span<const Space::Entry*> Space::FindIn(const Bounds& region, const Filter& filter) {
    Gather(region, filter, [](int, const Entry&) { return Verdict::Unsure; });
    for (const Candidate& candidate : _candidates) {
        _found.push_back(candidate.entry);
    }
    return _found;
}

std::span<Space::Candidate> Space::FindNear(const Bounds& region, const Capsule& ball, const Filter& filter) {
    Gather(region, filter, [&](int slot, const Entry& entry) {
        const Mark& mark = _marks[slot];
        // A stale entry's bounds may not be those of the shape that the test meets.
        return mark.innerRadius >= 0.0f && !mark.isStale ? Judge(ball, entry.bounds, mark.innerRadius)
                                                         : Verdict::Unsure;
    });
    return _candidates;
}

std::span<const Space::Entry*> Space::FindAlong(const Bounds& mover, const Vector3& direction, float distance,
                                                const Filter& filter) {
    constexpr float kPadding = 0.01f;
    const Ray path(mover.center, direction);
    SearchGroups(filter,
                 [&](const BoxTree& tree) { tree.FindAlong(path, distance, mover.extents + kPadding, _foundSlots); });
    for (const int slot : _foundSlots) {
        Complete(slot);
        _found.push_back(&_entries[slot]);
    }
    return _found;
}

void Space::IgnoreLayers(int layer, int otherLayer, bool ignore) {
    if (IsLayer(layer) && IsLayer(otherLayer) && AreLayersIgnored(layer, otherLayer) != ignore) {
        _ignoredLayers[layer] ^= 1u << otherLayer;
        _ignoredLayers[otherLayer] ^= layer == otherLayer ? 0u : 1u << layer;
        NoteRulesChanged();
    }
}

bool Space::AreLayersIgnored(int layer, int otherLayer) const {
    return IsLayer(layer) && IsLayer(otherLayer) && (_ignoredLayers[layer] >> otherLayer & 1u) != 0;
}

bool Space::CanMeet(const Collider& collider, const Collider& other) const {
    const bool areOneThing =
        &collider.GetNode() == &other.GetNode() || (collider._body && collider._body == other._body);
    return !areOneThing && !AreLayersIgnored(collider.GetNode().Layer(), other.GetNode().Layer()) &&
           !collider.IsIgnoring(other);
}

void Space::NoteRulesChanged() {
    ++_rulesRevision;
    ++_changeCount;
}

std::uint64_t Space::GroupsOf(const Filter& filter) const {
    const std::uint64_t solids = static_cast<std::uint32_t>(filter.solidLayers);
    const std::uint64_t triggers = static_cast<std::uint32_t>(filter.triggerLayers);
    return (solids | triggers << Layers::kCount) & _occupiedGroups;
}

void Space::Join(int slot) {
    const Collider& collider = *_entries[slot].collider;
    const int group = collider.GetNode().Layer() + (collider.IsTrigger() ? Layers::kCount : 0);
    _marks[slot].group = static_cast<std::uint8_t>(group);
    ++_groups[group].size;
    _occupiedGroups |= std::uint64_t{1} << group;
    MarkStale(collider);
    if (!settings.autoSyncTransforms) {
        Refresh(slot);
    }
}

void Space::Leave(int slot) {
    Entry& entry = _entries[slot];
    Mark& mark = _marks[slot];
    Group& group = _groups[mark.group];
    if (entry.leaf) {
        group.tree.Remove(std::exchange(entry.leaf, nullptr));
        entry.room = {};
    }
    if (std::exchange(mark.isListedAsStale, false)) {
        std::erase(group.staleSlots, slot);
    }
    if (--group.size == 0) {
        _occupiedGroups &= ~(std::uint64_t{1} << mark.group);
    }
    ++_changeCount;
}

void Space::Refresh(int slot) {
    if (!std::exchange(_marks[slot].isStale, false)) {
        return;
    }
    Entry& entry = _entries[slot];
    Mark& mark = _marks[slot];
    Shape shape = entry.collider->MakeShape();
    entry.bounds = shape.GetBounds();
    entry.revision = ++s_lastNumber;
    // Only a search meets the entry while queries catch up by themselves, and the collider cannot have moved again
    // before that search: so a piece can be made again then, from the same pose. A source's shape shares its pieces
    // and costs little to keep.
    const bool isEmpty = shape.IsEmpty();
    const Convex* piece = shape.SinglePiece();
    mark.isShapeDue = settings.autoSyncTransforms && piece;
    mark.innerRadius = piece ? InnerRadius(*piece) : -1.0f;
    if (!mark.isShapeDue) {
        entry.shape = std::move(shape);
    }
    if (!isEmpty && BoxTree::Holds(entry.room, entry.bounds)) {
        return;
    }
    BoxTree& tree = _groups[mark.group].tree;
    if (isEmpty) {
        if (entry.leaf) {
            tree.Remove(std::exchange(entry.leaf, nullptr));
            entry.room = {};
        }
    } else if (entry.leaf) {
        tree.Move(entry.leaf, entry.bounds, entry.room);
    } else {
        entry.leaf = tree.Insert(entry.bounds, slot);
        entry.room = BoxTree::RoomOf(entry.leaf);
    }
}

void Space::AskForShape(int slot) const {
    const Entry& entry = _entries[slot];
    Memory::Prefetch(reinterpret_cast<const char*>(&entry) + Memory::kCacheLine, &entry + 1);
    if (_marks[slot].isShapeDue) {
        PrefetchCollider(*entry.collider);
    }
}

void Space::Complete(int slot) {
    Mark& mark = _marks[slot];
    if (!mark.isShapeDue) {
        return;
    }
    if (mark.isStale) {
        // Queries stopped catching up by themselves after the collider had moved: it is met where it is now.
        Refresh(slot);
    }
    if (std::exchange(mark.isShapeDue, false)) {
        Entry& entry = _entries[slot];
        entry.shape = entry.collider->MakeShape();
    }
}

void Space::Sync(Group& group) {
    // A refresh reads the entry, then the collider, then its node and, below a root, the node's parent, and waits for
    // each in turn. So these are asked for some refreshes ahead, each once what leads to it has had time to arrive.
    constexpr std::size_t kEntriesAhead = 12;
    constexpr std::size_t kCollidersAhead = 8;
    constexpr std::size_t kNodesAhead = 4;
    constexpr std::size_t kParentsAhead = 2;
    const std::vector<int>& slots = group.staleSlots;
    const std::size_t count = slots.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + kEntriesAhead < count) {
            __builtin_prefetch(&_entries[slots[index + kEntriesAhead]], 1);
        }
        if (index + kCollidersAhead < count) {
            PrefetchCollider(*_entries[slots[index + kCollidersAhead]].collider);
        }
        if (index + kNodesAhead < count) {
            _entries[slots[index + kNodesAhead]].collider->GetNode().PrefetchWorld();
        }
        if (index + kParentsAhead < count) {
            _entries[slots[index + kParentsAhead]].collider->GetNode().PrefetchParentPose();
        }
        const int slot = slots[index];
        Refresh(slot);
        _marks[slot].isListedAsStale = false;
    }
    group.staleSlots.clear();
}

} // namespace Fenwyr::Engine::Collision
