#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/replication/messaging/request.hpp"
#include "net/protocol/message_forms.hpp"
#include "records/character/player_character_data.hpp"
#include "records/character/small_records.hpp"
#include "records/social/social_character_data.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the online client says to the central server, and what the servers of a cluster say to each other.
///
/// Every response of this protocol writes all of its fields, whatever its `message` holds.
namespace Fenwyr {

/// The requests of the central server; they travel in message `Request` and their answers in `Response`.
FENWYR_ENUM(MMORequestTypes, std::uint16_t, AppServerRegister = 0, AppServerAddress = 1, UserLogin = 2,
            UserRegister = 3, UserLogout = 4, Characters = 5, CreateCharacter = 6, DeleteCharacter = 7,
            SelectCharacter = 8, SpawnMap = 9, ValidateAccessToken = 10, UserCount = 11, Channels = 12,
            ForceDespawnCharacter = 13, RunMap = 14);

FENWYR_ENUM(MMOMessageTypes, std::uint16_t, Request = 1, Response = 2, AppServerAddress = 3, Chat = 4,
            UpdateMapUser = 5, UpdatePartyMember = 6, UpdateParty = 7, UpdateGuildMember = 8, UpdateGuild = 9,
            KickUser = 10, PlayerCharacterRemoved = 11, Disconnect = 12, UpdateUserCount = 13);

FENWYR_ENUM(CentralServerPeerType, std::uint8_t, MapSpawnServer = 0, MapServer = 1, InstanceMapServer = 2,
            AllocateMapServer = 3);

/// One server process of the cluster, as the central server knows it.
struct CentralServerPeerInfo {
    CentralServerPeerType peerType = CentralServerPeerType::MapSpawnServer;
    std::string networkAddress;
    int networkPort = 0;
    std::string channelId;
    std::string refId;
    /// Kept in memory only.
    std::int64_t connectionId = 0;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// A logged-in user, as the central server keeps it.
struct CentralUserPeerInfo {
    std::string userId;
    std::string accessToken;
    /// Kept in memory only.
    std::int64_t connectionId = 0;

    FENWYR_WIRE_FORM(userId, accessToken);
};

struct RequestUserLoginMessage {
    std::string username;
    std::string password;
    std::string ipAdress;
    std::string macAdress;

    FENWYR_WIRE_FORM(username, password, ipAdress, macAdress);
};

struct ResponseUserLoginMessage {
    UITextKeys message = UITextKeys::NONE;
    std::string userId;
    std::string accessToken;
    /// Until when the account is banned, as the central server tells it.
    std::int64_t unbanTime = 0;

    FENWYR_WIRE_FORM(message, userId, accessToken, unbanTime);
};

struct RequestUserRegisterMessage {
    std::string username;
    std::string password;
    std::string email;

    FENWYR_WIRE_FORM(username, password, email);
};

/// The answer that says only how a request ended, as the game's own requests have it.
using CentralResultMessage = ResultMessage;

using ResponseUserRegisterMessage = CentralResultMessage;
using ResponseCreateCharacterMessage = CentralResultMessage;
using ResponseDeleteCharacterMessage = CentralResultMessage;

/// A list of characters is counted in one byte, so it holds at most 255.
struct ResponseCharactersMessage {
    static constexpr std::size_t kMaxCharacters = 255;

    UITextKeys message = UITextKeys::NONE;
    /// Absent is sent as none.
    std::optional<std::vector<std::shared_ptr<PlayerCharacterData>>> characters;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

struct RequestCreateCharacterMessage {
    std::string characterName;
    int entityId = 0;
    int dataId = 0;
    int factionId = 0;
    std::vector<CharacterDataBoolean> publicBools;
    std::vector<CharacterDataInt32> publicInts;
    std::vector<CharacterDataFloat32> publicFloats;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

struct RequestDeleteCharacterMessage {
    std::string characterId;

    FENWYR_WIRE_FORM(characterId);
};

struct RequestSelectCharacterMessage {
    std::string channelId;
    std::string characterId;

    FENWYR_WIRE_FORM(channelId, characterId);
};

struct ResponseSelectCharacterMessage {
    UITextKeys message = UITextKeys::NONE;
    /// The map on which the character stands, and the map server that runs it.
    std::string mapName;
    std::string networkAddress;
    int networkPort = 0;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

struct RequestValidateAccessTokenMessage {
    std::string userId;
    std::string accessToken;

    FENWYR_WIRE_FORM(userId, accessToken);
};

/// Token validation answers as a login does.
using ResponseValidateAccessTokenMessage = ResponseUserLoginMessage;

/// One channel as the clients see it.
struct ChannelEntry {
    std::string id;
    std::string title;
    int connections = 0;
    int maxConnections = 0;

    FENWYR_WIRE_FORM(id, title, connections, maxConnections);
};

struct ResponseChannelsMessage {
    UITextKeys message = UITextKeys::NONE;
    /// Absent is sent as none.
    std::optional<std::vector<ChannelEntry>> channels;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// Names the character to take off its map, as a deletion names the one to delete.
using RequestForceDespawnCharacterMessage = RequestDeleteCharacterMessage;

// The records of the cluster link between the server processes.

struct RequestAppServerRegisterMessage {
    CentralServerPeerInfo peerInfo;
    /// Seconds since 1970. Writing the record sets it to now, and `hash` to match.
    mutable std::int64_t time = 0;
    mutable std::string hash;

    /// False for an empty hash, or one that the peer type and time do not give.
    bool ValidateHash() const;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

using ResponseAppServerRegisterMessage = CentralResultMessage;

struct RequestAppServerAddressMessage {
    CentralServerPeerType peerType = CentralServerPeerType::MapSpawnServer;
    std::string channelId;
    std::string refId;

    FENWYR_WIRE_FORM(peerType, channelId, refId);
};

struct ResponseAppServerAddressMessage {
    UITextKeys message = UITextKeys::NONE;
    CentralServerPeerInfo peerInfo;

    FENWYR_WIRE_FORM(message, peerInfo);
};

struct ResponseUserCountMessage {
    UITextKeys message = UITextKeys::NONE;
    int userCount = 0;

    FENWYR_WIRE_FORM(message, userCount);
};

/// The warp position and rotation travel only with an instance id.
struct RequestSpawnMapMessage {
    std::string channelId;
    std::string mapName;
    std::string instanceId;
    Vector3 instanceWarpPosition{};
    bool instanceWarpOverrideRotation = false;
    Vector3 instanceWarpRotation{};

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// The peer follows only a message that is no error.
struct ResponseSpawnMapMessage {
    UITextKeys message = UITextKeys::NONE;
    CentralServerPeerInfo peerInfo;

    FENWYR_RESPONSE_FORM(peerInfo);
};

/// A user's character as it comes, goes or is seen online, passed between servers.
struct UpdateUserCharacterMessage {
    FENWYR_MEMBER_ENUM(UpdateType, std::uint8_t, Add = 0, Remove = 1, Online = 2);

    UpdateType type = UpdateType::Add;
    SocialCharacterData character;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// Sends a client on to another map server.
struct MMOWarpMessage {
    std::string networkAddress;
    int networkPort = 0;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// The three strings that a client presents when it enters a map server, and again when it is ready.
struct MapEntryCredentials {
    std::string userId;
    std::string accessToken;
    std::string selectedCharacterId;

    FENWYR_WIRE_FORM(userId, accessToken, selectedCharacterId);
};

/// The kick notice: a block that begins with the reason.
struct KickNotice {
    /// The reason at the start of a notice's block; `NONE` for an empty one or one whose reason is cut short.
    static UITextKeys ReadReason(Engine::ByteSpan block);
};

/// The key under which a server of a channel is found: channel id, "_" and ref id.
inline namespace PeerInfoExtensions {

std::string GetPeerInfoKey(std::string_view channelId, std::string_view refId);
std::string GetPeerInfoKey(const CentralServerPeerInfo& peerInfo);
std::string GetPeerInfoKey(const RequestAppServerAddressMessage& request);

} // namespace PeerInfoExtensions

/// Bytes read as UTF-8 text, where each maximal ill-formed part becomes one U+FFFD.
std::string DecodeUtf8Lossily(std::string_view bytes);

/// The register hash of a server process: the MD5 of the peer type's name and the time, decoded as UTF-8 text.
std::string GetAppServerRegisterHash(CentralServerPeerType peerType, std::int64_t time);

namespace CentralRequests {

inline constexpr RequestType<RequestAppServerRegisterMessage, ResponseAppServerRegisterMessage> AppServerRegister{
    static_cast<std::uint16_t>(MMORequestTypes::AppServerRegister)};
inline constexpr RequestType<RequestAppServerAddressMessage, ResponseAppServerAddressMessage> AppServerAddress{
    static_cast<std::uint16_t>(MMORequestTypes::AppServerAddress)};
inline constexpr RequestType<RequestUserLoginMessage, ResponseUserLoginMessage> UserLogin{
    static_cast<std::uint16_t>(MMORequestTypes::UserLogin)};
inline constexpr RequestType<RequestUserRegisterMessage, ResponseUserRegisterMessage> UserRegister{
    static_cast<std::uint16_t>(MMORequestTypes::UserRegister)};
inline constexpr RequestType<EmptyMessage, EmptyMessage> UserLogout{
    static_cast<std::uint16_t>(MMORequestTypes::UserLogout)};
inline constexpr RequestType<EmptyMessage, ResponseCharactersMessage> Characters{
    static_cast<std::uint16_t>(MMORequestTypes::Characters)};
inline constexpr RequestType<RequestCreateCharacterMessage, ResponseCreateCharacterMessage> CreateCharacter{
    static_cast<std::uint16_t>(MMORequestTypes::CreateCharacter)};
inline constexpr RequestType<RequestDeleteCharacterMessage, ResponseDeleteCharacterMessage> DeleteCharacter{
    static_cast<std::uint16_t>(MMORequestTypes::DeleteCharacter)};
inline constexpr RequestType<RequestSelectCharacterMessage, ResponseSelectCharacterMessage> SelectCharacter{
    static_cast<std::uint16_t>(MMORequestTypes::SelectCharacter)};
inline constexpr RequestType<RequestSpawnMapMessage, ResponseSpawnMapMessage> SpawnMap{
    static_cast<std::uint16_t>(MMORequestTypes::SpawnMap)};
inline constexpr RequestType<RequestValidateAccessTokenMessage, ResponseValidateAccessTokenMessage> ValidateAccessToken{
    static_cast<std::uint16_t>(MMORequestTypes::ValidateAccessToken)};
inline constexpr RequestType<EmptyMessage, ResponseUserCountMessage> UserCount{
    static_cast<std::uint16_t>(MMORequestTypes::UserCount)};
inline constexpr RequestType<EmptyMessage, ResponseChannelsMessage> Channels{
    static_cast<std::uint16_t>(MMORequestTypes::Channels)};
inline constexpr RequestType<RequestForceDespawnCharacterMessage, EmptyMessage> ForceDespawnCharacter{
    static_cast<std::uint16_t>(MMORequestTypes::ForceDespawnCharacter)};
inline constexpr RequestType<RequestSpawnMapMessage, ResponseSpawnMapMessage> RunMap{
    static_cast<std::uint16_t>(MMORequestTypes::RunMap)};

} // namespace CentralRequests

/// The game message that sends a client to another map server.
inline constexpr std::uint16_t kMMOWarpMessageId = 101;

} // namespace Fenwyr
