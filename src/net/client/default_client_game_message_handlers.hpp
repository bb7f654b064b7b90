/*
 * Declares the component that receives the server's pushed messages through the client's game
 * message interface. The party and guild handlers change the groups held in GameInstance before
 * they announce them, while the others only pass on what they read. The component has no fields of
 * its own, so what it applies lives outside it, and the hubs must have their listeners in place
 * before a message arrives for them to hear it.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/game_message_handlers.hpp"

namespace Fenwyr {

/// Applies what the server pushes to this client's party, guild and storage, and tells the hubs.
class DefaultClientGameMessageHandlers : public Engine::Component, public IClientGameMessageHandlers {
public:
    void HandleGameMessage(Engine::Message& message) override;
    void HandleFormattedGameMessage(Engine::Message& message) override;
    void HandleUpdatePartyMember(Engine::Message& message) override;
    void HandleUpdateParty(Engine::Message& message) override;
    void HandleUpdateGuildMember(Engine::Message& message) override;
    void HandleUpdateGuild(Engine::Message& message) override;
    void HandleNotifyRewardExp(Engine::Message& message) override;
    void HandleNotifyRewardGold(Engine::Message& message) override;
    void HandleNotifyRewardItem(Engine::Message& message) override;
    void HandleNotifyRewardCurrency(Engine::Message& message) override;
    void HandleNotifyStorageOpened(Engine::Message& message) override;
    void HandleNotifyStorageClosed(Engine::Message& message) override;
    void HandleNotifyStorageItems(Engine::Message& message) override;
    void HandleNotifyPartyInvitation(Engine::Message& message) override;
    void HandleNotifyGuildInvitation(Engine::Message& message) override;
};

} // namespace Fenwyr
