#pragma once

#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

struct RequestGetOnlineCharacterDataMessage;
struct ResponseGetOnlineCharacterDataMessage;

/// What a client knows of who is online.
class IClientOnlineCharacterHandlers {
public:
    virtual ~IClientOnlineCharacterHandlers() = default;

    virtual bool IsCharacterOnline(const std::string& characterId) const = 0;
    /// The seconds since the character was last seen.
    virtual int GetCharacterOfflineOffsets(const std::string& characterId) const = 0;
    virtual void RequestOnlineCharacter(const std::string& characterId) = 0;
    virtual void HandleNotifyOnlineCharacter(Engine::Message& message) = 0;
    virtual void ClearOnlineCharacters() = 0;
};

/// Answers the requests about other characters.
class IServerOnlineCharacterMessageHandlers {
public:
    virtual ~IServerOnlineCharacterMessageHandlers() = default;

    virtual void
    HandleRequestGetOnlineCharacterData(const RequestContext& context,
                                        const RequestGetOnlineCharacterDataMessage& request,
                                        const Responder<ResponseGetOnlineCharacterDataMessage>& result) = 0;
};

} // namespace Fenwyr
