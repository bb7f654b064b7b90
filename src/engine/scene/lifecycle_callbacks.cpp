#include "engine/scene/lifecycle.hpp"

#include <algorithm>
#include <array>

namespace Fenwyr::Engine {
namespace {

struct Entry {
    int order;
    std::uint64_t age;
    Component* component;

    bool operator<(const Entry& other) const { return std::tie(order, age) < std::tie(other.order, other.age); }
};

/// The components of one pass. Newcomers wait in `pending`, so the pass can be walked while they appear.
struct PassList {
    std::vector<Entry> sorted;
    /// The components of `sorted`, in its order: all that a pass reads of the list, and a third of its size.
    std::vector<Component*> walk;
    std::vector<Entry> pending;

    void TakeInPending() {
        if (pending.empty()) {
            return;
        }
        std::sort(pending.begin(), pending.end());
        const auto firstNew = sorted.insert(sorted.end(), pending.begin(), pending.end());
        std::inplace_merge(sorted.begin(), firstNew, sorted.end());
        pending.clear();
        walk.clear();
        for (const Entry& entry : sorted) {
            walk.push_back(entry.component);
        }
    }

    /// The test is asked again of each entry in `sorted` once anything has left, and must give the same answer.
    template <typename Test>
    void Remove(Test leaves) {
        if (std::erase_if(walk, leaves) == 0) {
            return;
        }
        std::erase_if(sorted, [&](const Entry& entry) { return leaves(entry.component); });
        // Most components leave after their first call, so a map that has just been filled leaves room for many times
        // those that stay.
        if (walk.capacity() > 4 * walk.size() + 64) {
            walk.shrink_to_fit();
            sorted.shrink_to_fit();
        }
    }
};

constexpr std::array kPasses{Lifecycle::Pass::FixedUpdate, Lifecycle::Pass::Update, Lifecycle::Pass::LateUpdate,
                             Lifecycle::Pass::Overlay};

std::array<PassList, kPasses.size()> s_passes;
std::vector<Component*> s_pendingStarts;

} // namespace

void Lifecycle::SortByOrder(Components& components) {
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
}

void Lifecycle::RefreshActivity(Node& node) {
    Components affected;
    SetActivity(node, node._parent && node._parent->_isActive, affected);
    SortByOrder(affected);
    ApplyActivity(affected);
}

void Lifecycle::RefreshActivity(Component& component) {
    ApplyActivity(std::array{&component});
}

void Lifecycle::SetActivity(Node& node, bool isParentActive, Components& affected) {
    const bool isActive = isParentActive && node._isActiveSelf;
    if (isActive == node._isActive) {
        return;
    }
    node._isActive = isActive;
    for (const std::unique_ptr<Component>& component : node._components) {
        if (!isActive) {
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (const std::unique_ptr<Node>& child : node._children) {
        SetActivity(*child, isActive, affected);
    }
}

void Lifecycle::ApplyActivity(std::span<Component* const> components) {
    // Any callback may switch or doom any node, so each component's state is read only when its turn comes.
    for (Component* component : components) {
        if (!component->_isCreated && component->_node->_isActive && !component->IsDoomed()) {
            component->_isCreated = true;
            Call(*component, &Component::OnCreate);
        }
    }
    for (Component* component : components) {
        if (!component->_isEnabled || !component->_node->_isActive) {
            Disable(*component);
        } else if (component->_isCreated && !component->_isRunning && !component->IsDoomed()) {
            component->_isRunning = true;
            Enlist(*component);
            Call(*component, &Component::OnEnable);
        }
    }
}

void Lifecycle::Disable(Component& component) {
    if (std::exchange(component._isRunning, false)) {
        Call(component, &Component::OnDisable);
    }
}

void Lifecycle::Enlist(Component& component) {
    if (!component._isStarted) {
        s_pendingStarts.push_back(&component);
    }
    const Entry entry{component.ExecutionOrder(), component._age, &component};
    for (const Pass pass : kPasses) {
        if (((component._listedPasses | component._idlePasses) & BitOf(pass)) == 0) {
            component._listedPasses |= BitOf(pass);
            s_passes[static_cast<int>(pass)].pending.push_back(entry);
        }
    }
}

void Lifecycle::Resume(Component& component, Pass pass) {
    component._idlePasses &= ~BitOf(pass);
    // One that is still listed stays; one that is not running is listed when it is enabled.
    if (component._isRunning && (component._listedPasses & BitOf(pass)) == 0) {
        component._listedPasses |= BitOf(pass);
        s_passes[static_cast<int>(pass)].pending.push_back({component.ExecutionOrder(), component._age, &component});
    }
}

void Lifecycle::RunPendingStarts() {
    while (!s_pendingStarts.empty()) {
        Components starting = std::exchange(s_pendingStarts, {});
        std::ranges::sort(starting, {}, &Component::_age);
        SortByOrder(starting);
        for (Component* component : starting) {
            if (component->_isRunning && !component->_isStarted && !component->IsDoomed()) {
                component->_isStarted = true;
                Call(*component, &Component::OnStart);
            }
        }
    }
}

void Lifecycle::Run(Pass pass) {
    static constexpr std::array kCallbacks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate,
                                           &Component::OnOverlay};
    RunPendingStarts();
    PassList& list = s_passes[static_cast<int>(pass)];
    list.TakeInPending();
    for (Component* component : list.walk) {
        if (component->_isRunning && component->_isStarted && !component->IsDoomed()) {
            Call(*component, kCallbacks[static_cast<int>(pass)]);
        }
    }
    list.Remove([bit = BitOf(pass)](Component* component) {
        const bool leaves = !component->_isRunning || (component->_idlePasses & bit) != 0;
        if (leaves) {
            component->_listedPasses &= ~bit;
        }
        return leaves;
    });
}

void Lifecycle::UnlistDestroyed() {
    const auto isDestroyed = [](const Component* component) { return component->IsDestroyed(); };
    for (PassList& list : s_passes) {
        list.Remove(isDestroyed);
        std::erase_if(list.pending, [&](const Entry& entry) { return isDestroyed(entry.component); });
    }
    std::erase_if(s_pendingStarts, [](const Component* component) { return component->IsDestroyed(); });
}

} // namespace Fenwyr::Engine
