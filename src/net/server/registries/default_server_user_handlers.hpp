#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "game/handlers/user_handlers.hpp"
#include "net/player_character_handle.hpp"

namespace Fenwyr {

/// Knows who plays on which connection. Of two characters with the same name, a lookup finds the one that came first.
/// There are no accounts behind it, so it can neither ban nor mute.
class DefaultServerUserHandlers : public Engine::Component, public IServerUserHandlers {
public:
    int PlayerCharactersCount() const override;
    std::vector<IPlayerCharacterData*> GetPlayerCharacters() const override;
    IPlayerCharacterData* TryGetPlayerCharacter(Engine::ConnectionId connectionId) const override;
    std::optional<Engine::ConnectionId> TryGetConnectionId(std::string_view characterId) const override;
    IPlayerCharacterData* TryGetPlayerCharacterById(std::string_view characterId) const override;
    IPlayerCharacterData* TryGetPlayerCharacterByUserId(std::string_view userId) const override;
    IPlayerCharacterData* TryGetPlayerCharacterByName(std::string_view name) const override;
    bool AddPlayerCharacter(Engine::ConnectionId connectionId, IPlayerCharacterData& character) override;
    std::optional<RemovedPlayerCharacter> RemovePlayerCharacter(Engine::ConnectionId connectionId) override;
    void ClearUsersAndPlayerCharacters() override;
    int UserIdsCount() const override;
    std::vector<std::string> GetUserIds() const override;
    std::optional<std::string> TryGetUserId(Engine::ConnectionId connectionId) const override;
    bool AddUserId(Engine::ConnectionId connectionId, const std::string& userId) override;
    std::optional<std::string> RemoveUserId(Engine::ConnectionId connectionId) override;
    bool BanUserByCharacterName(const std::string& characterName, int days) override;
    bool UnbanUserByCharacterName(const std::string& characterName) override;
    bool MuteCharacterByName(const std::string& characterName, int minutes) override;
    bool UnmuteCharacterByName(const std::string& characterName) override;
    void ChangeUserGold(const std::string& userId, int gold) override;
    void ChangeUserCash(const std::string& userId, int cash) override;

private:
    /// The keys are those that the character had when it was added.
    struct Player {
        PlayerCharacterHandle character;
        std::string id;
        std::string userId;
        std::string name;
    };

    IPlayerCharacterData* Find(std::string Player::* key, std::string_view value) const;

    Engine::OrderedMap<ConnectionId, Player> _players;
    Engine::OrderedMap<ConnectionId, std::string> _userIds;
};

} // namespace Fenwyr
