#pragma once

#include "engine/replication/messaging/message.hpp"

namespace Fenwyr::Engine {

class NetworkBehaviour;
class NetworkIdentity;

/// A synced field, synced list or remote call. Peers know it by its place among the members of its component, so it
/// is declared as a member and given `*this`.
class NetworkElement {
public:
    NetworkElement(const NetworkElement&) = delete;
    NetworkElement& operator=(const NetworkElement&) = delete;

protected:
    /// Which of an object's subscribers a message is for. The host's own client shares the server's object, so it is
    /// never among them.
    enum class Audience : std::uint8_t { Nobody, Everyone, Owner, AllButOwner };

    NetworkElement(NetworkBehaviour& behaviour, MessageId messageId);
    ~NetworkElement() = default;

    NetworkBehaviour& Behaviour() const { return _behaviour; }
    /// Null unless the object is spawned.
    NetworkIdentity* SpawnedIdentity() const;
    /// From the element's initial callback until the end of the life.
    bool IsAnnounced() const { return _isAnnounced; }

    /// These three put the element's address in front of the payload, and need a spawned object.
    bool SendToServer(Route route, Payload payload) const;
    void SendToClients(Audience audience, Route route, Payload payload) const;
    /// Also reaches the host's own client.
    bool SendToOwner(Route route, Payload payload) const;

    /// Who gets the state along with the object.
    virtual Audience StateAudience() const { return Audience::Nobody; }
    virtual void WriteState(ByteWriter& writer) const {}
    virtual void ReadState(ByteReader& reader) {}
    /// Runs the initial callbacks.
    virtual void AnnounceState() {}
    virtual void EndLife() {}

    /// On the server the sender is known to be the object's owner.
    virtual void ReceiveFromOwner(ByteReader& reader) = 0;
    virtual void ReceiveFromServer(ByteReader& reader) = 0;

private:
    friend class NetworkIdentity;

    void WriteMessage(ByteWriter& writer, Payload payload) const;

    NetworkBehaviour& _behaviour;
    MessageId _messageId;
    std::uint16_t _index;
    bool _isAnnounced = false;
};

} // namespace Fenwyr::Engine
