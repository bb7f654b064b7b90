/*
 * Describes a registry that files two things under a connection, a user id and a player character,
 * each with its own add, remove, count and lookup. Characters can also be found by character id,
 * user id or name. Moderation and balance changes address their target by name or user id instead
 * of by connection.
 */
#pragma once

#include "engine/replication/connection.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

class IPlayerCharacterData;

/// Who has just left the registry.
struct RemovedPlayerCharacter {
    // The ids are held as strings of their own, so the record stays usable after the character
    // itself is gone.
    std::string characterId;
    std::string userId;
};

/// The users and player characters that are on a server.
class IServerUserHandlers {
public:
    virtual ~IServerUserHandlers() = default;

    virtual int PlayerCharactersCount() const = 0;
    virtual std::vector<IPlayerCharacterData*> GetPlayerCharacters() const = 0;
    virtual IPlayerCharacterData* TryGetPlayerCharacter(Engine::ConnectionId connectionId) const = 0;
    // The reverse of `TryGetPlayerCharacter`: it leads from a character id back to the connection,
    // and is empty if there is none to give.
    virtual std::optional<Engine::ConnectionId> TryGetConnectionId(std::string_view characterId) const = 0;
    virtual IPlayerCharacterData* TryGetPlayerCharacterById(std::string_view characterId) const = 0;
    virtual IPlayerCharacterData* TryGetPlayerCharacterByUserId(std::string_view userId) const = 0;
    virtual IPlayerCharacterData* TryGetPlayerCharacterByName(std::string_view name) const = 0;
    // The character is passed by reference, so the signature hands over no ownership.
    virtual bool AddPlayerCharacter(Engine::ConnectionId connectionId, IPlayerCharacterData& character) = 0;
    virtual std::optional<RemovedPlayerCharacter> RemovePlayerCharacter(Engine::ConnectionId connectionId) = 0;
    virtual void ClearUsersAndPlayerCharacters() = 0;

    // Counted apart from the characters: a connection given to `AddUserId` but not to
    // `AddPlayerCharacter` has a user id and no character.
    virtual int UserIdsCount() const = 0;
    virtual std::vector<std::string> GetUserIds() const = 0;
    virtual std::optional<std::string> TryGetUserId(Engine::ConnectionId connectionId) const = 0;
    virtual bool AddUserId(Engine::ConnectionId connectionId, const std::string& userId) = 0;
    /// Gives the id that the connection had.
    virtual std::optional<std::string> RemoveUserId(Engine::ConnectionId connectionId) = 0;

    // These four are false when nothing was done.
    virtual bool BanUserByCharacterName(const std::string& characterName, int days) = 0;
    virtual bool UnbanUserByCharacterName(const std::string& characterName) = 0;
    // Counts in minutes where a ban counts in days; both are plain ints, so the compiler will not
    // catch a mixed-up unit.
    virtual bool MuteCharacterByName(const std::string& characterName, int minutes) = 0;
    virtual bool UnmuteCharacterByName(const std::string& characterName) = 0;
    // Returns nothing, unlike the four above, so the caller cannot tell from the call whether the
    // user was found.
    virtual void ChangeUserGold(const std::string& userId, int gold) = 0;
    virtual void ChangeUserCash(const std::string& userId, int cash) = 0;
};

} // namespace Fenwyr
