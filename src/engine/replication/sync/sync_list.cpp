/*
 * Carries the server's list changes to clients as single operations: a kind, an index and, where
 * needed, an element. Publish runs after the change is in the server's list, while a client checks
 * the operation with Fits against its own list before Apply makes it there. An index therefore has
 * the same meaning on both sides only while the lists agree.
 */
#include "engine/replication/sync/sync_list.hpp"

#include "engine/base/log.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/replication/protocol.hpp"

namespace Fenwyr::Engine {

SyncListBase::SyncListBase(NetworkBehaviour& behaviour) : NetworkElement(behaviour, Protocol::kListOperation) {}

bool SyncListBase::IsWritable() const {
    const NetworkIdentity* identity = SpawnedIdentity();
    if (identity == nullptr || identity->IsServerCopy()) {
        return true;
    }
    Log::Error("Network", "Only the server may change a synced list of object {}", identity->GetObjectId());
    return false;
}

// Only Dirty is checked against the list, since the others have already altered it: after RemoveAt
// 2 on three elements the count is 2, and Fits would wrongly refuse index 2.
void SyncListBase::Publish(ListOperation operation, int index) {
    if (!IsAnnounced()) {
        return;
    }
    // Sent first, so that the changes which a handler makes reach the clients in the order in which they were made.
    if (operation != ListOperation::Dirty || Fits(operation, index)) {
        SendToClients(StateAudience(), {}, [&](ByteWriter& writer) {
            writer.Write(operation, index);
            WriteElement(operation, index, writer);
        });
    }
    onOperation.Raise(operation, index);
}

bool SyncListBase::Fits(ListOperation operation, int index) const {
    switch (operation) {
    case ListOperation::Clear:
        return true;
    case ListOperation::Add:
    case ListOperation::Insert:
        return index >= 0 && index <= ElementCount();
    case ListOperation::Set:
    case ListOperation::Dirty:
    case ListOperation::RemoveAt:
    case ListOperation::RemoveFirst:
    case ListOperation::RemoveLast:
        return index >= 0 && index < ElementCount();
    // AddInitial ends here too: it is raised locally and not accepted from the network.
    default:
        return false;
    }
}

// Handlers may change the list meanwhile. If one adds a fourth element to three, the loop still
// stops at three, because Publish has reported the fourth.
void SyncListBase::AnnounceState() {
    const int initialCount = ElementCount();
    for (int index = 0; index < std::min(initialCount, ElementCount()) && IsAnnounced(); ++index) {
        onOperation.Raise(ListOperation::AddInitial, index);
    }
}

void SyncListBase::ReceiveFromOwner(ByteReader& reader) {
    throw MalformedBytes("Only the server writes a list");
}

void SyncListBase::ReceiveFromServer(ByteReader& reader) {
    const auto operation = reader.Read<ListOperation>();
    const int index = reader.Read<int>();
    if (!Fits(operation, index)) {
        throw MalformedBytes("The operation does not fit the list");
    }
    Apply(operation, index, reader);
    onOperation.Raise(operation, index);
}

} // namespace Fenwyr::Engine
