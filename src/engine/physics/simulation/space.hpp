#pragma once

#include "engine/physics/physics.hpp"
#include "engine/physics/shapes/box_tree.hpp"
#include "engine/physics/shapes/shape.hpp"

#include <array>

namespace Fenwyr::Engine::Collision {

class Dynamics;

inline constexpr int kColliderOrder = -1'000'000;

/// The enabled colliders of the 3D or of the 2D world.
///
/// They are grouped by layer and by being a trigger, and a group catches up with its colliders' moves only when it is
/// searched. So hit boxes that nobody is aiming at cost nothing, however much they move.
class Space {
public:
    /// A collider as searches see it. Pointers to entries last until a collider is enabled. Each takes whole lines.
    /// What a move and the first test of a search read fill the first, so that the move of a box, ball or capsule
    /// writes that line alone, and its shape is made again only once a search meets it.
    struct alignas(64) Entry {
        Collider* collider = nullptr;
        /// New each time that it moves or changes.
        std::uint64_t revision = 0;
        /// Holds nothing while the entry has no leaf.
        BoxTree::Room room;
        /// The shape's, and up to date even while the shape waits to be made.
        Bounds bounds;
        BoxTree::Leaf leaf = nullptr;
        /// New each time that the collider is enabled.
        std::uint64_t serial = 0;
        Shape shape;
    };

    /// What an entry's bounds alone tell of whether a ball touches its shape.
    enum class Verdict : std::uint8_t { Apart, Unsure, Touching };

    /// An entry that a ball's search met.
    struct Candidate {
        const Entry* entry = nullptr;
        Verdict verdict = Verdict::Unsure;
    };

    /// The layers on which a search wants each kind of collider.
    struct Filter {
        int solidLayers = 0;
        int triggerLayers = 0;
    };

    PhysicsSettings settings;

    static Space& Deep();
    static Space& Flat();
    ~Space();

    bool IsFlat() const { return _isFlat; }
    /// Drops Z in the 2D world.
    Vector3 Confine(const Vector3& value) const { return {value.x, value.y, _isFlat ? 0.0f : value.z}; }
    Dynamics& GetDynamics() { return *_dynamics; }

    // All but `Add` ignore a collider that is not here.

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(const Collider& collider);
    /// After a change of layer or trigger flag.
    void Regroup(const Collider& collider);

    void Sync();
    /// A fixed step sees every move, whatever the settings.
    void PrepareForStep();

    /// Null and 0 for a collider that is not here.
    const Entry* EntryOf(const Collider& collider);
    std::uint64_t SerialOf(const Collider& collider) const;

    bool HasAny(const Filter& filter) const { return GroupsOf(filter) != 0; }
    /// The entries whose bounds touch a region, or may touch moving bounds. The list lasts until the next search.
    std::span<const Entry*> FindIn(const Bounds& region, const Filter& filter);
    /// The entries that `FindIn` gives for a ball's bounds, in the same order, each with what its bounds tell. Only
    /// the unsure are sure to hold their present shape: the others may still hold the one from before their last move.
    /// The list lasts until the next search.
    std::span<Candidate> FindNear(const Bounds& region, const Capsule& ball, const Filter& filter);
    std::span<const Entry*> FindAlong(const Bounds& mover, const Vector3& direction, float distance,
                                      const Filter& filter);

    void IgnoreLayers(int layer, int otherLayer, bool ignore);
    bool AreLayersIgnored(int layer, int otherLayer) const;
    /// The mask of the layers that a layer does not ignore.
    int LayersMeeting(int layer) const { return static_cast<int>(~_ignoredLayers[layer]); }
    /// Whether two colliders may collide or trigger.
    bool CanMeet(const Collider& collider, const Collider& other) const;
    void NoteRulesChanged();

    /// These grow with every change to anything, and to who ignores whom.
    std::uint64_t ChangeCount() const { return _changeCount; }
    std::uint64_t RulesRevision() const { return _rulesRevision; }

private:
    struct Group {
        BoxTree tree;
        std::vector<int> staleSlots;
        int size = 0;
    };

    /// What a move of a collider reads and writes, kept apart from its entry and beside those of the others, so that
    /// the entry is read only when the collider's group is searched.
    struct Mark {
        std::uint8_t group = 0;
        bool isStale = false;
        bool isListedAsStale = false;
        /// The entry's bounds and revision are fresh, but its shape is still the one from before the collider moved.
        bool isShapeDue = false;
        /// How far round the centre of its bounds the shape holds every point, when it is one capsule or box: less than
        /// nothing for any other shape.
        float innerRadius = -1.0f;
    };

    explicit Space(bool isFlat);

    /// One bit for each group that is wanted and not empty.
    std::uint64_t GroupsOf(const Filter& filter) const;
    void Join(int slot);
    void Leave(int slot);
    void Refresh(int slot);
    int SlotOf(const Entry& entry) const { return static_cast<int>(&entry - _entries.data()); }
    /// Asks for the lines of the shape of an entry that a search has met, and of its collider while that shape waits.
    void AskForShape(int slot) const;
    /// Makes the shape of an entry that a search has met, if it waits.
    void Complete(int slot);
    void Sync(Group& group);
    template <typename Search>
    void SearchGroups(const Filter& filter, Search search);
    /// The entries whose bounds touch a region, into `_candidates`, each with the verdict that `judge` gives from its
    /// slot and entry; only the unsure have their shapes made.
    template <typename Judge>
    void Gather(const Bounds& region, const Filter& filter, Judge judge);

    bool _isFlat;
    std::vector<Entry> _entries;
    /// One for each entry.
    std::vector<Mark> _marks;
    std::vector<int> _freeSlots;
    /// The solids of each layer, then the triggers.
    std::array<Group, 2 * Layers::kCount> _groups;
    std::uint64_t _occupiedGroups = 0;
    std::array<std::uint32_t, Layers::kCount> _ignoredLayers{};
    std::uint64_t _changeCount = 0;
    std::uint64_t _rulesRevision = 0;
    std::vector<int> _foundSlots;
    std::vector<const Entry*> _found;
    std::vector<Candidate> _candidates;
    std::unique_ptr<Dynamics> _dynamics;
};

} // namespace Fenwyr::Engine::Collision
