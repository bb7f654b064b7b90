#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/type_registry.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

class Component;
class Lifecycle;

/// Whether a search also looks at nodes that are switched off.
enum class Inactive : std::uint8_t { Skip, Include };

/// Which pose a node keeps when it gets a new parent.
enum class Keep : std::uint8_t { WorldPose, LocalPose };

namespace Layers {
inline constexpr int kDefault = 0;
inline constexpr int kEffects = 1;
inline constexpr int kIgnoreRays = 2;
inline constexpr int kWater = 4;
inline constexpr int kCount = 32;
} // namespace Layers

/// Finds components by class or interface, in hierarchy order. Nodes and components both search this way, starting at
/// their own node, which always counts as switched on; so templates can be searched too.
class ComponentSearch {
public:
    template <typename T>
    T* FindComponent() const {
        return First<T>(Scope::Node, Inactive::Include);
    }
    template <typename T>
    T* FindInParents(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Parents, inactive);
    }
    template <typename T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }
    template <typename T>
    std::vector<T*> FindComponents() const {
        return All<T>(Scope::Node, Inactive::Include);
    }
    template <typename T>
    std::vector<T*> FindAllInParents(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Parents, inactive);
    }
    template <typename T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }

protected:
    class Node* _node = nullptr;

private:
    enum class Scope : std::uint8_t { Node, Parents, Children };
    /// Takes a component and answers whether the search is over.
    using Visitor = bool (*)(Component& component, void* found);

    void Search(Scope scope, Inactive inactive, Visitor visit, void* found) const;
    static bool SearchNode(const Node& node, Visitor visit, void* found);
    static bool SearchTree(const Node& node, Inactive inactive, Visitor visit, void* found);

    template <typename T>
    T* First(Scope scope, Inactive inactive) const {
        T* first = nullptr;
        const Visitor visit = [](Component& component, void* found) {
            return (*static_cast<T**>(found) = dynamic_cast<T*>(&component)) != nullptr;
        };
        Search(scope, inactive, visit, &first);
        return first;
    }

    template <typename T>
    std::vector<T*> All(Scope scope, Inactive inactive) const {
        std::vector<T*> all;
        const Visitor visit = [](Component& component, void* found) {
            if (T* match = dynamic_cast<T*>(&component)) {
                static_cast<std::vector<T*>*>(found)->push_back(match);
            }
            return false;
        };
        Search(scope, inactive, visit, &all);
        return all;
    }
};

/// A named place in the world that holds components and child nodes. Its scene or parent owns it.
///
/// It starts a cache line, so that what a change of pose and a look at it read takes whole lines of its own.
class alignas(64) Node final : public Object, public ComponentSearch {
public:
    /// Makes a bare, active node under `parent` or, without one, in the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// Makes the root of a template: a tree that belongs to no running scene and gets no callbacks.
    static Node& CreateTemplate(std::string name);
    ~Node() override;

    /// Lists the actions `SetActive`, `Activate` and `Deactivate`.
    void Describe(Fields& fields) override;

    /// Unique in this run.
    int InstanceId() const { return _instanceId; }
    /// The key of the template file whose root this node is, or is a copy of; otherwise empty.
    const std::string& SourceKey() const;
    void SetSourceKey(std::string key);
    /// Whether it, or a node above it, is destroyed or waits for the end of the frame to be.
    bool IsDoomed() const { return _isDoomedInHierarchy; }

    int Layer() const { return _layer; }
    /// Ignores a layer outside 0..31.
    void SetLayer(int layer);
    void SetLayerInChildren(int layer);

    /// The node's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether it and all above it are switched on, in a running scene.
    bool IsActive() const { return _isActive; }
    /// Runs creation and enable, or disable, for the whole subtree inside the call.
    void SetActive(bool active);
    void Activate() { SetActive(true); }
    void Deactivate() { SetActive(false); }

    /// Ends the tasks, routines, timers and delayed destructions of the subtree. A pool calls it when it takes an
    /// instance back.
    void EndLife();

    // Hierarchy

    /// Null for a root.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    Node& Root();
    /// Null makes it a root of its scene. A parent inside the node's own subtree is refused with an error.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsChildOf(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A copy, so the children may change while it is walked.
    std::vector<Node*> Children() const;
    /// A child by name or by a path such as "Header/Title".
    Node* FindChild(std::string_view path) const;
    /// The first node of this name below this one, depth first.
    Node* FindDescendant(std::string_view wanted) const;
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    int SiblingIndex() const;
    /// Clamps the index.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Components

    /// On an active node, creation and enable run inside the call.
    template <typename T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&MakeObject<T>));
    }
    Component& AddComponent(ObjectFactory make);
    /// Finds a `T`, or else adds a `Default`.
    template <typename T, typename Default = T>
    T& GetOrAddComponent() {
        T* found = FindComponent<T>();
        return found ? *found : AddComponent<Default>();
    }
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }
    /// Goes up by one each time a component of this node is destroyed, so that a list of the node's components can
    /// tell cheaply whether it still holds only live ones. It wraps around.
    std::uint16_t DestroyedComponentCount() const { return _destroyedComponents; }

    // Transform. Setters ignore values that are not finite.

    Vector3 LocalPosition() const { return _local.position; }
    Quaternion LocalRotation() const { return _local.rotation; }
    Vector3 LocalScale() const { return _local.scale; }
    Vector3 LocalEulerAngles() const { return Math::ToEuler(_local.rotation); }
    void SetLocalPosition(const Vector3& position) { SetLocalPose(position, _local.rotation, _local.scale); }
    void SetLocalRotation(const Quaternion& rotation) { SetLocalPose(_local.position, rotation, _local.scale); }
    void SetLocalScale(const Vector3& scale) { SetLocalPose(_local.position, _local.rotation, scale); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Math::FromEuler(degrees)); }
    void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    // A root's world pose is its local pose, so it keeps no copy of it.

    Vector3 Position() const {
        Freshen();
        return Parent() ? Vector3(_world.matrix[3]) : _local.position;
    }
    Quaternion Rotation() const {
        Freshen();
        return Parent() ? _world.rotation : _local.rotation;
    }
    /// The product of the scales down to here, which is exact unless a rotation lies below an uneven scale.
    Vector3 WorldScale() const {
        Freshen();
        return Parent() ? ScaleBelowParent() : _local.scale;
    }
    Vector3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    Matrix4 WorldMatrix() const {
        Freshen();
        return Parent() ? Matrix4(_world.matrix) : Math::Compose(_local.position, _local.rotation, _local.scale);
    }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Math::FromEuler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void LookAt(const Vector3& point, const Vector3& up = Math::kUp);

    /// Asks for the line that a change of pose, a look at a root's pose and the switches read, for a walk over many
    /// nodes that reads each a little later. It changes nothing.
    void PrefetchPose() const { __builtin_prefetch(&_parent); }
    /// Asks for the line of the parent's that `PrefetchPose` asks for of this node, once this node's has arrived: a
    /// look at the world pose of a node below a root reads the parent's too. It changes nothing.
    void PrefetchParentPose() const {
        if (_parent) {
            _parent->PrefetchPose();
        }
    }
    /// For a walk that moves many nodes, each a little later, these ask for what a move reads beyond the pose line, a
    /// stage at a time, each once what the stage before asked for has arrived: first the watcher and the list of
    /// children, once the node's first two lines are here; then the children that have read their pose since the last
    /// move, which the move marks; then their watchers. They change nothing.
    void PrefetchMoveWatcher() const;
    void PrefetchFreshChildren() const;
    void PrefetchFreshChildrenWatchers() const;
    /// Asks for the memory that a read of the world pose needs, for a walk over many nodes that reads each a little
    /// later. It changes nothing.
    void PrefetchWorld() const {
        PrefetchPose();
        __builtin_prefetch(&_world);
    }

    Vector3 Right() const { return Rotation() * Math::kRight; }
    Vector3 Up() const { return Rotation() * Math::kUp; }
    Vector3 Forward() const { return Rotation() * Math::kForward; }
    Vector3 TransformPoint(const Vector3& local) const { return Math::TransformPoint(WorldMatrix(), local); }
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 InverseTransformDirection(const Vector3& world) const { return Math::Inverse(Rotation()) * world; }

private:
    friend class Component;
    friend class ComponentSearch;
    friend class Lifecycle;

    struct LocalPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Math::kOne;
    };

    /// What a node below a root keeps of its world pose. The bottom row of the matrix is always 0, 0, 0, 1, and the
    /// scale is found when asked, from the local scales.
    struct WorldPose {
        glm::mat4x3 matrix;
        Quaternion rotation;
    };

    explicit Node(std::string name);

    /// Refreshes the copy of the world pose, which also makes the pose count as read for the transform's watchers.
    void Freshen() const {
        if (_isWorldStale) {
            RefreshWorld();
        }
    }
    void RefreshWorld() const;
    Vector3 ScaleBelowParent() const;
    void MarkWorldStale();
    /// Notes that the component watches the transform, and so lies in the range that the transform's changes reach.
    void AddTransformWatcher(const Component& component);
    /// Keeps that range over the same components when the one at `index` leaves.
    void RemoveFromWatchers(int index);
    /// One past the last component that may watch the transform.
    int WatchersEnd() const {
        return _watchersEnd == kToLastComponent ? ComponentCount() : std::min<int>(_watchersEnd, ComponentCount());
    }
    /// The watcher when the range holds just one, which is the common case; null otherwise.
    Component* SoleWatcher();

    /// The bit of `_freshChildren` that stands for the child at `index`.
    static std::uint8_t ChildBit(int index) { return static_cast<std::uint8_t>(1u << std::min(index, kLastChildBit)); }
    /// Marks stale the children that may have read their world pose since this node was last marked.
    void MarkChildrenStale(std::uint8_t fresh);
    /// Asks for what a move's word to the sole watcher reads, if there is one. It changes nothing.
    void PrefetchSoleWatcher() const;
    /// Calls `visit` with each child that has a bit of `fresh` to itself, in the order of the children.
    template <typename Visit>
    void ForEachChildWithOwnBit(std::uint8_t fresh, Visit visit) const;
    /// After the children from `first` to `last` have moved among their siblings. A child that moves past the last
    /// bit's index must take that shared bit too, or a move of this node would pass it by.
    void RenumberChildren(int first, int last);

    /// An end of the watchers' range that reaches the last component, however many there are.
    static constexpr std::uint8_t kToLastComponent = 255;
    /// The last bit of `_freshChildren` stands for that child and all after it.
    static constexpr int kLastChildBit = 7;

    // The first line holds the bases and the children. The second holds all that a change of pose and a look at a
    // root's pose read: from the parent to the flags. The third holds the world pose of a node below a root. Names,
    // keys and the components come last.

    std::vector<std::unique_ptr<Node>> _children;

    /// For a root, the hidden node that stands for its scene.
    Node* _parent = nullptr;
    /// Found when first needed after the watchers' range changes, so that a move reaches it without the list.
    Component* _soleWatcher = nullptr;
    LocalPose _local;
    std::uint16_t _destroyedComponents = 0;
    /// The components that watch the transform lie from the first up to the end; an end of 0 when there are none.
    /// Marking the pose stale then reads only these.
    std::uint8_t _firstWatcher = 0;
    std::uint8_t _watchersEnd = 0;
    std::uint8_t _layer = Layers::kDefault;
    /// One bit for each child that may have read its world pose since this node was last marked stale, so that
    /// marking stale visits those children only. A child sets its bit when it reads its pose; a child that has not is
    /// stale already, since it can read its own only after this node's.
    mutable std::uint8_t _freshChildren = 0;
    /// This node's bit among its parent's `_freshChildren`.
    std::uint8_t _childBit = 1;
    mutable bool _isWorldStale : 1 = true;
    bool _isActive : 1 = false;
    bool _isDoomedInHierarchy : 1 = false;

    mutable WorldPose _world;

    std::vector<std::unique_ptr<Component>> _components;
    int _instanceId;
    bool _isActiveSelf = true;
    bool _isDoomed = false;

public:
    // Behind the pose and the flags, which a step reads far more often.
    std::string name;
    std::string tag;

private:
    /// Only the roots of templates and their copies have one.
    std::unique_ptr<std::string> _sourceKey;
};

/// Dooms a node with its subtree, or a component: no more enable, start or update. Disable and destroy run near the
/// end of the frame. With a delay all this happens that many scaled seconds later, unless the object's life ends
/// first. Null is ignored.
void Destroy(Node* node, float delay = 0);
void Destroy(Component* component, float delay = 0);
inline void Destroy(Node& node, float delay = 0) {
    Destroy(&node, delay);
}
inline void Destroy(Component& component, float delay = 0) {
    Destroy(&component, delay);
}

/// Runs disable and destroy inside the call. The memory still lasts until the frame ends.
void DestroyNow(Node& node);
void DestroyNow(Component& component);

} // namespace Fenwyr::Engine
