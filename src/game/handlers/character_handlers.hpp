#pragma once

#include "game/handlers/request_table.hpp"

#define FENWYR_PROGRESS_REQUESTS(ROW)                                                                                  \
    ROW(147, IncreaseAttributeAmount, RequestIncreaseAttributeAmountMessage, ResponseIncreaseAttributeAmountMessage)   \
    ROW(148, IncreaseSkillLevel, RequestIncreaseSkillLevelMessage, ResponseIncreaseSkillLevelMessage)                  \
    ROW(164, Respawn, RequestRespawnMessage, ResponseRespawnMessage)

#define FENWYR_INSIGNIA_REQUESTS(ROW)                                                                                  \
    ROW(183, SetIcon, RequestSetIconMessage, ResponseSetIconMessage)                                                   \
    ROW(184, SetFrame, RequestSetFrameMessage, ResponseSetFrameMessage)                                                \
    ROW(185, SetTitle, RequestSetTitleMessage, ResponseSetTitleMessage)

#define FENWYR_CHARACTER_REQUESTS(ROW)                                                                                 \
    FENWYR_PROGRESS_REQUESTS(ROW)                                                                                      \
    FENWYR_INSIGNIA_REQUESTS(ROW)

namespace Fenwyr {

class IPlayerCharacterData;
struct RespawnPoint;

/// Sends a client's requests about its own character; each answers whether it was sent.
class IClientCharacterHandlers {
public:
    virtual ~IClientCharacterHandlers() = default;

    FENWYR_CHARACTER_REQUESTS(FENWYR_DECLARE_SENDER)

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

    FENWYR_CHARACTER_REQUESTS(FENWYR_DECLARE_HANDLER)
};

/// Knows when each character was last online, and brings the dead back.
class IServerCharacterHandlers {
public:
    virtual ~IServerCharacterHandlers() = default;

    virtual void HandleRequestOnlineCharacter(Engine::Message& message) = 0;
    virtual void MarkOnlineCharacter(const std::string& characterId) = 0;
    virtual void ClearOnlineCharacters() = 0;
    /// The option of `Respawn` that brings the player to the respawn point of its map.
    static constexpr int kAtRespawnPointOfMap = 0;

    virtual void Respawn(int option, IPlayerCharacterData& character) = 0;
    /// Where `Respawn` with that option means to bring the character, before it asks whether a warp leads there.
    virtual RespawnPoint ChooseRespawnPoint(int option, const IPlayerCharacterData& character) const = 0;
};

} // namespace Fenwyr
