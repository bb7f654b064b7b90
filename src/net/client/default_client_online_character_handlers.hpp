#pragma once

#include "game/handlers/online_character_handlers.hpp"
#include "net/network_service.hpp"

#include <string>
#include <unordered_map>

namespace Fenwyr {

/// Asks the server when characters were last seen, and remembers its answers.
class DefaultClientOnlineCharacterHandlers : public NetworkService, public IClientOnlineCharacterHandlers {
public:
    /// A character that was seen within so many seconds is online.
    static constexpr int OnlineDuration = 5;
    /// The least seconds between two questions about one character.
    static constexpr float RequestDuration = 3.75f;

    /// What is reported for a character that nothing is known of: long enough to read as long gone.
    int DefaultOfflineOffsets = 0;

    bool IsCharacterOnline(const std::string& characterId) const override;
    int GetCharacterOfflineOffsets(const std::string& characterId) const override;
    void RequestOnlineCharacter(const std::string& characterId) override;
    void HandleNotifyOnlineCharacter(Engine::Message& message) override;
    void ClearOnlineCharacters() override;

protected:
    void OnCreate() override;

private:
    /// When this client last asked about each character, in unscaled seconds.
    std::unordered_map<std::string, double> _onlineRequestTimes;
    /// The seconds since the server last saw each character online, as it last answered.
    std::unordered_map<std::string, int> _onlineCharacterIds;
};

} // namespace Fenwyr
