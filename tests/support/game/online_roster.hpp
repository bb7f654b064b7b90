/*
 * Stands in for the client's view of who is online: a test fills the set of ids and reads back
 * which were asked about.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/online_character_handlers.hpp"

#include <set>
#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// Knows which characters are online, as the server would tell.
class OnlineRoster final : public Engine::Component, public IClientOnlineCharacterHandlers {
public:
    std::set<std::string> online;
    // Keeps requests in order, repeats included; asking does not change who is online.
    std::vector<std::string> asked;

    bool IsCharacterOnline(const std::string& characterId) const override { return online.contains(characterId); }
    int GetCharacterOfflineOffsets(const std::string&) const override { return 0; }
    void RequestOnlineCharacter(const std::string& characterId) override { asked.push_back(characterId); }
    void HandleNotifyOnlineCharacter(Engine::Message&) override {}
    void ClearOnlineCharacters() override {}
};

} // namespace Fenwyr::Testing
