/*
 * Tracks who is connected, in two separate maps keyed by connection: one for user ids and one for
 * characters in play. The id, user id and name of a character are copied when it is added, and
 * searches compare those copies instead of asking the character. Adding or removing in one map
 * leaves the other alone; only ClearUsersAndPlayerCharacters empties both.
 */
#include "net/server/registries/default_server_user_handlers.hpp"

#include "characters/currencies.hpp"
#include "core/generic_utils.hpp"

namespace Fenwyr {

// Includes entries whose character no longer exists, which GetPlayerCharacters skips.
int DefaultServerUserHandlers::PlayerCharactersCount() const {
    return static_cast<int>(_players.size());
}

std::vector<IPlayerCharacterData*> DefaultServerUserHandlers::GetPlayerCharacters() const {
    std::vector<IPlayerCharacterData*> characters;
    for (const auto& [connectionId, player] : _players) {
        if (IPlayerCharacterData* character = player.character.Get()) {
            characters.push_back(character);
        }
    }
    return characters;
}

IPlayerCharacterData* DefaultServerUserHandlers::TryGetPlayerCharacter(Engine::ConnectionId connectionId) const {
    const Player* player = _players.Find(connectionId);
    return player ? player->character.Get() : nullptr;
}

// Walks all players, as the map is keyed the other way round. It finds the connection even when
// the character itself is gone.
std::optional<Engine::ConnectionId> DefaultServerUserHandlers::TryGetConnectionId(std::string_view characterId) const {
    for (const auto& [connectionId, player] : _players) {
        if (player.id == characterId) {
            return connectionId;
        }
    }
    return std::nullopt;
}

// One search serves id, user id and name: key is a pointer to the Player field to compare. It
// stops at the first match, and returns null if that entry's character is gone.
IPlayerCharacterData* DefaultServerUserHandlers::Find(std::string Player::* key, std::string_view value) const {
    for (const auto& [connectionId, player] : _players) {
        if (player.*key == value) {
            return player.character.Get();
        }
    }
    return nullptr;
}

IPlayerCharacterData* DefaultServerUserHandlers::TryGetPlayerCharacterById(std::string_view characterId) const {
    return Find(&Player::id, characterId);
}

IPlayerCharacterData* DefaultServerUserHandlers::TryGetPlayerCharacterByUserId(std::string_view userId) const {
    return Find(&Player::userId, userId);
}

IPlayerCharacterData* DefaultServerUserHandlers::TryGetPlayerCharacterByName(std::string_view name) const {
    return Find(&Player::name, name);
}

bool DefaultServerUserHandlers::AddPlayerCharacter(Engine::ConnectionId connectionId, IPlayerCharacterData& character) {
    Player player{PlayerCharacterHandle(character), character.Id(), character.UserId(), character.CharacterName()};
    // An empty key would make the entry match a search for an empty string, so such a character is
    // refused.
    if (player.id.empty() || player.userId.empty() || player.name.empty()) {
        return false;
    }
    // False also means that the connection already has a character, which then stays.
    return _players.try_emplace(connectionId, std::move(player)).second;
}

std::optional<RemovedPlayerCharacter>
DefaultServerUserHandlers::RemovePlayerCharacter(Engine::ConnectionId connectionId) {
    const Player* player = _players.Find(connectionId);
    if (!player) {
        return std::nullopt;
    }
    // Copied before the erase, because player points into the map and is invalid afterwards.
    RemovedPlayerCharacter removed{player->id, player->userId};
    _players.erase(connectionId);
    return removed;
}

void DefaultServerUserHandlers::ClearUsersAndPlayerCharacters() {
    _players.clear();
    _userIds.clear();
}

int DefaultServerUserHandlers::UserIdsCount() const {
    return static_cast<int>(_userIds.size());
}

std::vector<std::string> DefaultServerUserHandlers::GetUserIds() const {
    std::vector<std::string> userIds;
    for (const auto& [connectionId, userId] : _userIds) {
        userIds.push_back(userId);
    }
    return userIds;
}

// Returns a copy, so the result outlasts the removal of the entry.
std::optional<std::string> DefaultServerUserHandlers::TryGetUserId(Engine::ConnectionId connectionId) const {
    const std::string* userId = _userIds.Find(connectionId);
    return userId ? std::optional(*userId) : std::nullopt;
}

bool DefaultServerUserHandlers::AddUserId(Engine::ConnectionId connectionId, const std::string& userId) {
    return _userIds.try_emplace(connectionId, userId).second;
}

std::optional<std::string> DefaultServerUserHandlers::RemoveUserId(Engine::ConnectionId connectionId) {
    // Read first, since the erase takes the stored string away. An unknown connection gives an
    // empty result.
    std::optional<std::string> userId = TryGetUserId(connectionId);
    _userIds.erase(connectionId);
    return userId;
}

bool DefaultServerUserHandlers::BanUserByCharacterName(const std::string& characterName, int days) {
    return false;
}

bool DefaultServerUserHandlers::UnbanUserByCharacterName(const std::string& characterName) {
    return false;
}

bool DefaultServerUserHandlers::MuteCharacterByName(const std::string& characterName, int minutes) {
    return false;
}

bool DefaultServerUserHandlers::UnmuteCharacterByName(const std::string& characterName) {
    return false;
}

void DefaultServerUserHandlers::ChangeUserGold(const std::string& userId, int gold) {
    IPlayerCharacterData* character = TryGetPlayerCharacterByUserId(userId);
    // Changes nothing if the user has no character in play or if VerifyGold refuses the amount.
    if (character && VerifyGold(*character, gold)) {
        character->SetUserGold(GenericUtils::Increase(character->UserGold(), gold));
    }
}

void DefaultServerUserHandlers::ChangeUserCash(const std::string& userId, int cash) {
    // Works through the user's character in play, so without one the cash stays as it is.
    if (IPlayerCharacterData* character = TryGetPlayerCharacterByUserId(userId)) {
        character->SetUserCash(GenericUtils::Increase(character->UserCash(), cash));
    }
}

} // namespace Fenwyr
