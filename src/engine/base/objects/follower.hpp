#pragma once

#include "engine/base/objects/event.hpp"

#include <functional>
#include <utility>
#include <vector>

namespace Fenwyr::Engine {

/// Listens to the events of one object at a time, such as the playing character. Following another, or none, takes
/// the listeners off the object that they were added to, whichever object the game names by then.
template <typename T>
class Follower {
public:
    Follower() = default;
    Follower(const Follower&) = delete;
    Follower& operator=(const Follower&) = delete;
    ~Follower() { Stop(); }

    /// Null before the first `Follow`, after `Stop`, and once the object is destroyed.
    T* Followed() const { return _followed; }

    /// Stops listening to the object followed so far, and gives the new one.
    T* Follow(T* object) {
        Stop();
        _followed = object;
        return object;
    }

    /// Adds a listener to an event of the followed object, if there is one, until the next `Follow` or `Stop`.
    /// `eventOf` is a member, or a function that gives the event of the object.
    template <typename EventOf, typename Owner, typename Listener>
    void Listen(EventOf eventOf, Owner* owner, Listener listener) {
        if (T* object = _followed) {
            auto& event = std::invoke(eventOf, *object);
            _listeners.emplace_back(&event, event.Add(owner, std::move(listener)));
        }
    }

    void Stop() {
        if (_followed) {
            for (const auto& [event, listener] : _listeners) {
                event->Remove(listener);
            }
        }
        _listeners.clear();
        _followed = nullptr;
    }

private:
    Ref<T> _followed;
    /// Events of the followed object, which are valid as long as it is.
    std::vector<std::pair<EventBase*, ListenerId>> _listeners;
};

} // namespace Fenwyr::Engine
