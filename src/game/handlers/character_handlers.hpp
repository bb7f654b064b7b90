#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

class IPlayerCharacterData;
struct RequestIncreaseAttributeAmountMessage;
struct RequestIncreaseSkillLevelMessage;
struct RequestRespawnMessage;
struct RequestSetFrameMessage;
struct RequestSetIconMessage;
struct RequestSetTitleMessage;
struct ResponseIncreaseAttributeAmountMessage;
struct ResponseIncreaseSkillLevelMessage;
struct ResponseRespawnMessage;
struct ResponseSetFrameMessage;
struct ResponseSetIconMessage;
struct ResponseSetTitleMessage;

/// Sends a client's requests about its own character; each answers whether it was sent.
class IClientCharacterHandlers {
public:
    virtual ~IClientCharacterHandlers() = default;

    virtual bool RequestIncreaseAttributeAmount(const RequestIncreaseAttributeAmountMessage& data,
                                                ResponseCallback<ResponseIncreaseAttributeAmountMessage> callback) = 0;
    virtual bool RequestIncreaseSkillLevel(const RequestIncreaseSkillLevelMessage& data,
                                           ResponseCallback<ResponseIncreaseSkillLevelMessage> callback) = 0;
    virtual bool RequestRespawn(const RequestRespawnMessage& data,
                                ResponseCallback<ResponseRespawnMessage> callback) = 0;
    virtual bool RequestSetIcon(const RequestSetIconMessage& data,
                                ResponseCallback<ResponseSetIconMessage> callback) = 0;
    virtual bool RequestSetFrame(const RequestSetFrameMessage& data,
                                 ResponseCallback<ResponseSetFrameMessage> callback) = 0;
    virtual bool RequestSetTitle(const RequestSetTitleMessage& data,
                                 ResponseCallback<ResponseSetTitleMessage> callback) = 0;

    // The player characters that this client sees.
    virtual void SubscribePlayerCharacter(IPlayerCharacterData& character) = 0;
    virtual void UnsubscribePlayerCharacter(IPlayerCharacterData& character) = 0;
    virtual IPlayerCharacterData* TryGetSubscribedPlayerCharacterById(std::string_view characterId) const = 0;
    virtual IPlayerCharacterData* TryGetSubscribedPlayerCharacterByName(std::string_view characterName) const = 0;
    virtual void ClearSubscribedPlayerCharacters() = 0;
};

/// Answers the requests about its own character.
class IServerCharacterMessageHandlers {
public:
    virtual ~IServerCharacterMessageHandlers() = default;

    virtual Engine::Task<>
    HandleRequestIncreaseAttributeAmount(RequestContext context, RequestIncreaseAttributeAmountMessage request,
                                         Responder<ResponseIncreaseAttributeAmountMessage> result) = 0;
    virtual Engine::Task<> HandleRequestIncreaseSkillLevel(RequestContext context,
                                                           RequestIncreaseSkillLevelMessage request,
                                                           Responder<ResponseIncreaseSkillLevelMessage> result) = 0;
    virtual Engine::Task<> HandleRequestRespawn(RequestContext context, RequestRespawnMessage request,
                                                Responder<ResponseRespawnMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSetIcon(RequestContext context, RequestSetIconMessage request,
                                                Responder<ResponseSetIconMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSetFrame(RequestContext context, RequestSetFrameMessage request,
                                                 Responder<ResponseSetFrameMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSetTitle(RequestContext context, RequestSetTitleMessage request,
                                                 Responder<ResponseSetTitleMessage> result) = 0;
};

/// Knows when each character was last online, and brings the dead back.
class IServerCharacterHandlers {
public:
    virtual ~IServerCharacterHandlers() = default;

    virtual void HandleRequestOnlineCharacter(Engine::Message& message) = 0;
    virtual void MarkOnlineCharacter(const std::string& characterId) = 0;
    virtual void ClearOnlineCharacters() = 0;
    virtual void Respawn(int option, IPlayerCharacterData& character) = 0;
};

} // namespace Fenwyr
