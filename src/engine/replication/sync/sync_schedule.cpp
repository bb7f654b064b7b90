/*
 * Holds the fields with work pending and offers each a Sync per run, keeping those that ask to
 * stay. A field's _isScheduled flag stands for its one entry here, and a life token tells whether
 * its owner still exists.
 */
#include "engine/replication/sync/sync_schedule.hpp"

#include "engine/base/guarded.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/objects/network_behaviour.hpp"
#include "engine/replication/sync/sync_field.hpp"

namespace Fenwyr::Engine {

SyncSchedule::~SyncSchedule() {
    for (const Entry& entry : _waiting) {
        if (entry.owner.IsAlive()) {
            entry.field->_isScheduled = false;
        }
    }
}

void SyncSchedule::Add(const NetworkBehaviour& owner, SyncFieldBase& field) {
    _waiting.push_back({owner.Existence(), &field});
}

void SyncSchedule::Run() {
    const double now = Time::PreciseUnscaledTime();
    // Fields added during the run land in the other vector, so the loop's iterators stay valid.
    _running.swap(_waiting);
    for (Entry& entry : _running) {
        if (!entry.owner.IsAlive()) {
            continue;
        }
        bool staysScheduled = false;
        Guarded("Network", [&] { staysScheduled = entry.field->Sync(now); });
        entry.field->_isScheduled = staysScheduled;
        if (staysScheduled) {
            _waiting.push_back(std::move(entry));
        }
    }
    _running.clear();
}

} // namespace Fenwyr::Engine
