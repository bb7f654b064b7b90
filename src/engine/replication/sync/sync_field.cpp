/*
 * Sends a field's whole state instead of single changes, so several writes between two updates
 * travel as one. A local write goes through MarkChanged to Schedule, which notes the pending work
 * and enters the field in the manager's SyncSchedule once; the schedule then calls Sync, which
 * sends when the interval allows. On arrival Store replaces the value, and on the server an
 * owner's value is queued for relay to the others.
 */
#include "engine/replication/sync/sync_field.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/replication/protocol.hpp"

#include <algorithm>
#include <limits>

namespace Fenwyr::Engine {
namespace {

constexpr double kNever = -std::numeric_limits<double>::infinity();
/// Keeps rounding from putting an update off by a whole tick.
constexpr double kTimeTolerance = 0.001;
/// Long enough that a field which changes a few times a second is not sent twice each time.
constexpr float kQuietTimeBeforeRepeat = 0.3f;

} // namespace

SyncFieldBase::SyncFieldBase(NetworkBehaviour& behaviour, Delivery delivery, SyncMode mode)
    : NetworkElement(behaviour, Protocol::kFieldUpdate), mode(mode), route{0, delivery}, _lastSendTime(kNever) {}

void SyncFieldBase::MarkChanged() {
    const NetworkIdentity* identity = SpawnedIdentity();
    if (identity == nullptr) {
        return;
    }
    // What the server writes before the initial callbacks travels as the initial value.
    const bool isWriter =
        identity->IsServerCopy() ? IsAnnounced() : mode == SyncMode::OwnerToAll && identity->IsOwnerClient();
    if (isWriter) {
        // A write made here is news to the owner too, even if the value before it came from there.
        _cameFromOwner = false;
        Schedule(Pending::Change);
    }
}

// The object must be spawned. Pending values rank by their order in the enum, so a waiting Change
// is not weakened by a later Repeat.
void SyncFieldBase::Schedule(Pending pending) {
    _pending = std::max(_pending, pending);
    if (!std::exchange(_isScheduled, true)) {
        SpawnedIdentity()->Manager()->Objects().Schedule().Add(Behaviour(), *this);
    }
}

void SyncFieldBase::SendNow() {
    if (_pending > Pending::Repeat) {
        SendPending();
    }
}

bool SyncFieldBase::Sync(double now) {
    // With an interval of 0.1 s, a tick 0.0995 s after the last send counts as 0.1005 and passes.
    const double quietTime = now - _lastSendTime + kTimeTolerance;
    if (_pending > Pending::Repeat && quietTime >= sendInterval) {
        SendPending();
    } else if (_pending == Pending::Repeat && quietTime >= std::max(sendInterval, kQuietTimeBeforeRepeat)) {
        _pending = Pending::Nothing;
        Send(true);
    }
    return _pending != Pending::Nothing;
}

void SyncFieldBase::SendPending() {
    _lastSendTime = Time::PreciseUnscaledTime();
    // Cleared before the handlers run, so that a write by one of them queues a new Change. A
    // handler may also end the object's life, hence the look at the identity afterwards.
    if (std::exchange(_pending, Pending::Nothing) == Pending::Change && IsAnnounced()) {
        RaiseChange(false);
    }
    if (SpawnedIdentity() != nullptr) {
        Send(false);
    }
}

void SyncFieldBase::Send(bool isRepeat) {
    const NetworkIdentity& identity = *SpawnedIdentity();
    const bool isServer = identity.IsServerCopy();
    Route way = isServer ? route : ownerRoute;
    if (isRepeat) {
        way.delivery = Delivery::ReliableOrdered;
    }
    const auto write = [&](ByteWriter& writer) {
        writer.WriteBool(isRepeat);
        WriteState(writer);
    };
    if (isServer) {
        SendToClients(_cameFromOwner ? Audience::AllButOwner : StateAudience(), way, write);
    } else if (identity.IsOwnerClient()) {
        SendToServer(way, write);
    }
    if (way.delivery != Delivery::ReliableOrdered) {
        Schedule(Pending::Repeat);
    }
}

bool SyncFieldBase::Store(ByteReader& reader) {
    if (reader.ReadBool()) {
        ByteWriter current;
        WriteState(current);
        // Compared through a copy of the reader, so that ReadState still finds the bytes if the
        // repeat turns out to differ.
        if (std::ranges::equal(current.Data(), ByteReader(reader).ReadRest())) {
            return false;
        }
    }
    ReadState(reader);
    return true;
}

void SyncFieldBase::ReceiveFromOwner(ByteReader& reader) {
    if (mode != SyncMode::OwnerToAll) {
        throw MalformedBytes("Only the server writes this field");
    }
    if (Store(reader)) {
        // If a write of the server's has just been overwritten, the owner never hears of it and the peers agree.
        _cameFromOwner = true;
        // Schedule keeps the stronger value, so a waiting Change would outrank Relay and raise the
        // handlers a second time.
        _pending = Pending::Nothing;
        Schedule(Pending::Relay);
        RaiseChange(false);
    }
}

void SyncFieldBase::ReceiveFromServer(ByteReader& reader) {
    if (Store(reader) && IsAnnounced()) {
        RaiseChange(false);
    }
}

NetworkElement::Audience SyncFieldBase::StateAudience() const {
    return mode == SyncMode::ServerToOwner ? Audience::Owner : Audience::Everyone;
}

void SyncFieldBase::AnnounceState() {
    RaiseChange(true);
}

// Leaves _isScheduled alone, because the schedule may still hold the entry; its next run finds
// nothing pending and drops it.
void SyncFieldBase::EndLife() {
    _pending = Pending::Nothing;
    _cameFromOwner = false;
    _lastSendTime = kNever;
}

} // namespace Fenwyr::Engine
