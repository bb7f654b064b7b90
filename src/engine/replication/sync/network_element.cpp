/*
 * Gives synced members their address and sends their messages. An address is the object id, the
 * component's index and the element's index, written ahead of the payload; the receiving peer
 * follows it back to its own copy of the element. The send methods differ only in who receives the
 * message.
 */
#include "engine/replication/sync/network_element.hpp"

#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/objects/network_behaviour.hpp"

namespace Fenwyr::Engine {

// The index is the number of elements registered so far, so the third member gets 2. Members are
// constructed in the order of their declaration, so peers must declare them in the same order.
NetworkElement::NetworkElement(NetworkBehaviour& behaviour, MessageId messageId)
    : _behaviour(behaviour), _messageId(messageId), _index(static_cast<std::uint16_t>(behaviour._elements.size())) {
    behaviour._elements.push_back(this);
}

NetworkIdentity* NetworkElement::SpawnedIdentity() const {
    return _behaviour.IsSpawned() ? _behaviour._identity : nullptr;
}

void NetworkElement::WriteMessage(ByteWriter& writer, Payload payload) const {
    // The object id has to come first, because `NetworkObjects` reads it to find the object before
    // it delivers the rest.
    writer.Write(SpawnedIdentity()->GetObjectId(), _behaviour._index, _index);
    payload.WriteTo(writer);
}

bool NetworkElement::SendToServer(Route route, Payload payload) const {
    const auto write = [&](ByteWriter& writer) { WriteMessage(writer, payload); };
    return SpawnedIdentity()->Manager()->Client().Send(_messageId, write, route);
}

bool NetworkElement::SendToOwner(Route route, Payload payload) const {
    const NetworkIdentity& identity = *SpawnedIdentity();
    const ConnectionId owner = identity.GetConnectionId();
    const auto write = [&](ByteWriter& writer) { WriteMessage(writer, payload); };
    // An owner that does not see the object has no copy to receive the message, so the result is
    // false and nothing is sent.
    return identity.HasSubscriber(owner) && identity.Manager()->Server().Send(owner, _messageId, write, route);
}

void NetworkElement::SendToClients(Audience audience, Route route, Payload payload) const {
    const NetworkIdentity& identity = *SpawnedIdentity();
    ServerTransportHandler& server = identity.Manager()->Server();
    const auto write = [&](ByteWriter& writer) { WriteMessage(writer, payload); };
    const auto isLeftOut = [&](ConnectionId subscriber) {
        const bool isOwner = subscriber == identity.GetConnectionId();
        // The owner is left out for `AllButOwner`, and the others for `Owner`. With remote
        // subscribers 4, 7 and 9 and owner 7, `AllButOwner` reaches 4 and 9, and `Owner` reaches
        // 7.
        return subscriber == server.LocalConnectionId() ||
               audience == (isOwner ? Audience::AllButOwner : Audience::Owner);
    };

    // When nobody is left out, the subscriber list is used directly and no copy is made.
    if (std::ranges::none_of(identity.Subscribers(), isLeftOut)) {
        server.SendToEach(identity.Subscribers(), _messageId, write, route);
        return;
    }
    std::vector<ConnectionId> recipients;
    std::ranges::remove_copy_if(identity.Subscribers(), std::back_inserter(recipients), isLeftOut);
    server.SendToEach(recipients, _messageId, write, route);
}

} // namespace Fenwyr::Engine
