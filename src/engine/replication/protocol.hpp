#pragma once

#include "engine/replication/messaging/request.hpp"

#include <string>

/// The messages and requests that a game manager keeps for itself: messages 0 to 18 and requests 0 to 2.
namespace Fenwyr::Engine::Protocol {

inline constexpr MessageId kRequest = 0;
inline constexpr MessageId kResponse = 1;
/// Element address, arguments.
inline constexpr MessageId kRemoteCall = 3;
/// Object id, owner, position, rotation, state.
inline constexpr MessageId kSpawnSceneObject = 4;
/// Asset hash, then as for a scene object.
inline constexpr MessageId kSpawnObject = 5;
/// Object id, reason.
inline constexpr MessageId kDestroyObject = 6;
/// Element address, is-repeat flag, value.
inline constexpr MessageId kFieldUpdate = 7;
/// Object id, state: what a new owner could not see before.
inline constexpr MessageId kInitialFields = 8;
/// Element address, operation, index and element as far as the operation has them.
inline constexpr MessageId kListOperation = 9;
/// Scene serial, is-change flag, scene.
inline constexpr MessageId kSceneChange = 13;
/// Object id, owner.
inline constexpr MessageId kOwnerChange = 15;
/// The client's steady time.
inline constexpr MessageId kPing = 16;
/// The ping's time, the server's time.
inline constexpr MessageId kPong = 17;
/// A byte block: why the client is about to be disconnected.
inline constexpr MessageId kDisconnect = 18;

/// The game's own bytes follow it.
struct EnterGameRequest {
    int packetVersion = 0;

    void Serialize(ByteWriter& writer) const { writer.Write(packetVersion); }
    void Deserialize(ByteReader& reader) { reader.Read(packetVersion); }
};

struct EnterGameResponse {
    ConnectionId connectionId = kNoConnection;
    std::int64_t serverTimestamp = 0;

    void Serialize(ByteWriter& writer) const { writer.Write(connectionId, serverTimestamp); }
    void Deserialize(ByteReader& reader) { reader.Read(connectionId, serverTimestamp); }
};

/// The game's own bytes follow it.
struct ClientReadyRequest {
    /// Which of the server's scene loads the client is ready for.
    std::uint32_t sceneSerial = 0;

    void Serialize(ByteWriter& writer) const { writer.Write(sceneSerial); }
    void Deserialize(ByteReader& reader) { reader.Read(sceneSerial); }
};

inline constexpr RequestType<EnterGameRequest, EnterGameResponse> kEnterGame{0};
inline constexpr RequestType<ClientReadyRequest, EmptyMessage> kClientReady{1};
inline constexpr RequestType<EmptyMessage, EmptyMessage> kClientNotReady{2};

} // namespace Fenwyr::Engine::Protocol
