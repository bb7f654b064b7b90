#pragma once

#include "game/handlers/character_handlers.hpp"
#include "net/network_service.hpp"

#include <string>
#include <unordered_map>

namespace Fenwyr {

/// Answers when a character was last online, and runs every respawn.
class DefaultServerCharacterHandlers : public NetworkService, public IServerCharacterHandlers {
public:
    void HandleRequestOnlineCharacter(Engine::Message& message) override;
    void MarkOnlineCharacter(const std::string& characterId) override;
    void ClearOnlineCharacters() override;
    void Respawn(int option, IPlayerCharacterData& character) override;
    RespawnPoint ChooseRespawnPoint(int option, const IPlayerCharacterData& character) const override;

private:
    /// When each character was last marked online, in unscaled seconds, by character id.
    std::unordered_map<std::string, double> _onlineCharacterIds;
};

} // namespace Fenwyr
