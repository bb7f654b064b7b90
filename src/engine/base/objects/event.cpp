/*
 * Keeps an event's listeners and authored bindings, and calls them so that a callback may add,
 * remove or raise again, or destroy the event. The state is made on first use, so an event nobody
 * uses holds a null pointer. While a raise runs, removal only marks a listener, and the list is
 * compacted once no raise is under way, which keeps the indices in Dispatch valid.
 */
#include "engine/base/objects/event.hpp"

#include "engine/base/guarded.hpp"

#include <algorithm>
#include <optional>

namespace Fenwyr::Engine {

struct EventBase::State {
    struct Listener {
        ListenerId id;
        const void* identity;
        std::optional<MethodKey> method;
        LifeToken owner;
        Callback callback;
        bool isRemoved = false;

        bool IsGone() const { return isRemoved || owner.HasEnded(); }
        // Without a method this matches every live listener of the identity. A gone listener never
        // matches, so a method removed during a raise can be added again as a new entry.
        bool Is(const void* otherIdentity, const MethodKey* otherMethod) const {
            return !IsGone() && identity == otherIdentity && (!otherMethod || method == *otherMethod);
        }
    };

    template <typename Predicate>
    void RemoveWhere(Predicate matches) {
        // The marks come first because a raise in progress checks them before each call, even when
        // the erasing has to wait.
        for (const std::unique_ptr<Listener>& listener : listeners) {
            listener->isRemoved = listener->isRemoved || matches(*listener);
        }
        DropGoneListeners();
    }

    void DropGoneListeners() {
        // In a nested raise the inner one ends with the depth still at 1, so nothing is erased
        // under the outer loop.
        if (raisingDepth == 0) {
            std::erase_if(listeners, [](const std::unique_ptr<Listener>& listener) { return listener->IsGone(); });
        }
    }

    // Each on the heap, because a running listener may add another and so move the list.
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<Binding> bindings;
    int raisingDepth = 0;
};

bool EventBase::HasListeners() const {
    return _state && (!_state->bindings.empty() ||
                      std::ranges::any_of(_state->listeners, [](const auto& listener) { return !listener->IsGone(); }));
}

void EventBase::Remove(ListenerId listener) {
    if (_state) {
        _state->RemoveWhere([listener](const State::Listener& other) { return other.id == listener; });
    }
}

void EventBase::Clear() {
    if (_state) {
        _state->RemoveWhere([](const State::Listener&) { return true; });
    }
}

const std::vector<Binding>& EventBase::Bindings() const {
    static const std::vector<Binding> kNone;
    return _state ? _state->bindings : kNone;
}

void EventBase::SetBindings(std::vector<Binding> bindings) {
    if (_state || !bindings.empty()) {
        Used().bindings = std::move(bindings);
    }
}

ListenerId EventBase::Insert(const void* identity, const Object* owner, const MethodKey* method, Callback callback) {
    // Counted across all events and starting at 1, so an id from another event matches nothing
    // here and 0 stays free for the default that names no listener.
    static std::uint64_t s_lastId = 0;

    State& state = Used();
    state.DropGoneListeners();
    if (method) {
        for (const auto& listener : state.listeners) {
            if (listener->Is(identity, method)) {
                return listener->id;
            }
        }
    }
    const ListenerId id{++s_lastId};
    state.listeners.push_back(std::make_unique<State::Listener>(State::Listener{
        .id = id,
        .identity = identity,
        .method = method ? std::optional(*method) : std::nullopt,
        .owner = owner ? owner->Existence() : LifeToken(),
        .callback = std::move(callback),
    }));
    return id;
}

void EventBase::RemoveMatching(const void* identity, const MethodKey* method) {
    if (_state) {
        _state->RemoveWhere([&](const State::Listener& listener) { return listener.Is(identity, method); });
    }
}

void EventBase::Dispatch(const void* arguments, ActionArgument (*firstArgument)(const void*)) const {
    // This copy keeps the state alive when a listener destroys the event, so nothing below may go
    // back to _state.
    const std::shared_ptr<State> state = _state;
    // Taken before any call, bindings included: listeners added from here on land beyond it and
    // wait for the next raise.
    const std::size_t count = state->listeners.size();
    ++state->raisingDepth;
    for (std::size_t index = 0; index < state->bindings.size(); ++index) {
        Guarded("Event", [&] { state->bindings[index].Call(firstArgument(arguments)); });
    }
    // Spares the sweep over the list when no listener was found gone. It is checked after the call
    // as well, since a listener may remove itself.
    bool metGoneListener = false;
    for (std::size_t index = 0; index < count; ++index) {
        State::Listener& listener = *state->listeners[index];
        if (!listener.IsGone()) {
            Guarded("Event", [&] { listener.callback(arguments); });
        }
        metGoneListener = metGoneListener || listener.IsGone();
    }
    --state->raisingDepth;
    if (metGoneListener) {
        state->DropGoneListeners();
    }
}

EventBase::State& EventBase::Used() {
    if (!_state) {
        _state = std::make_shared<State>();
    }
    return *_state;
}

} // namespace Fenwyr::Engine
