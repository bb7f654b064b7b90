/*
 * Decides for each remote call whether it is sent, run on this peer, or refused. `Send` handles
 * the calling side, and the two receive methods check that the kind of call may come from that
 * direction before they run it.
 */
#include "engine/replication/sync/remote_call.hpp"

#include "engine/replication/objects/network_identity.hpp"
#include "engine/replication/protocol.hpp"

namespace Fenwyr::Engine {
namespace {

// Asked at both ends: before a client sends, and again when the server receives.
bool OwnerMaySend(CallKind kind) {
    return kind == CallKind::Command || kind == CallKind::OwnerSendableToAll;
}

} // namespace

RemoteCallBase::RemoteCallBase(NetworkBehaviour& behaviour, CallKind kind, Route route)
    : NetworkElement(behaviour, Protocol::kRemoteCall), route(route), _kind(kind) {}

RemoteCallBase::Outcome RemoteCallBase::Send(Payload arguments) const {
    const NetworkIdentity* identity = SpawnedIdentity();
    if (identity == nullptr) {
        return Outcome::Refused;
    }
    if (!identity->IsServerCopy()) {
        // The conditions are tested in order, so nothing is sent unless the kind allows it and
        // this client owns the object.
        const bool wasSent = OwnerMaySend(_kind) && identity->IsOwnerClient() && SendToServer(route, arguments);
        return wasSent ? Outcome::Sent : Outcome::Refused;
    }
    // On the server such a call is only sent, never run here; it is refused if the owner does not
    // see the object.
    if (_kind == CallKind::ToOwner) {
        return SendToOwner(route, arguments) ? Outcome::Sent : Outcome::Refused;
    }
    // Sent before it runs here: the method may destroy the object, or make further calls that must not overtake it.
    RelayIfToAll(arguments);
    // A `Command` made on the server also ends here: the relay skips it, and it just runs locally.
    return Outcome::RunHere;
}

void RemoteCallBase::RelayIfToAll(Payload arguments) const {
    const bool isToAll = _kind == CallKind::ToAll || _kind == CallKind::OwnerSendableToAll;
    // Does nothing on a client's copy. For a call to all, the object must still be spawned.
    if (isToAll && SpawnedIdentity()->IsServerCopy()) {
        SendToClients(Audience::Everyone, route, arguments);
    }
}

void RemoteCallBase::ReceiveFromOwner(ByteReader& reader) {
    // Thrown before any argument is read, so a `ToAll` or `ToOwner` call from a client never runs.
    if (!OwnerMaySend(_kind)) {
        throw MalformedBytes("Only the server makes this call");
    }
    Run(reader);
}

void RemoteCallBase::ReceiveFromServer(ByteReader& reader) {
    if (_kind == CallKind::Command) {
        throw MalformedBytes("A command runs only on the server");
    }
    Run(reader);
}

} // namespace Fenwyr::Engine
