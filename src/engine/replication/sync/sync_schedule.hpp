#pragma once

#include "engine/base/lifetime.hpp"

#include <vector>

namespace Fenwyr::Engine {

class NetworkBehaviour;
class SyncFieldBase;

/// The synced fields that have something to send, so that a tick costs nothing for the rest.
class SyncSchedule {
public:
    SyncSchedule() = default;
    SyncSchedule(const SyncSchedule&) = delete;
    SyncSchedule& operator=(const SyncSchedule&) = delete;
    ~SyncSchedule();

    void Add(const NetworkBehaviour& owner, SyncFieldBase& field);
    /// Updates the fields that are due.
    void Run();

private:
    struct Entry {
        LifeToken owner;
        SyncFieldBase* field = nullptr;
    };

    std::vector<Entry> _waiting;
    std::vector<Entry> _running;
};

} // namespace Fenwyr::Engine
