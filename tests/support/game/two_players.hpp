#pragma once

#include "engine/replication/game_network_manager.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/proving_ground.hpp"
#include "support/peer.hpp"

namespace Fenwyr::Testing {

/// The proving ground with a host, and beside it a guest in a second process. Both keep their game messages.
/// Add content before making it.
class TwoPlayers {
public:
    TwoPlayers();

    /// Each acts, and then lets the news travel both ways.
    void HostDoes(const std::function<void()>& action);
    void GuestDoes(void (*action)());
    /// Whether the guest has been shown the message.
    bool GuestWasTold(UITextKeys message);

    Peer peer;
    BasePlayerCharacterEntity& hero;
    /// The host's copy.
    BasePlayerCharacterEntity& guest;
};

/// On either peer, the player who is not its own.
BasePlayerCharacterEntity& TheOtherPlayer();

/// This peer's spawned objects of a class, oldest first.
template <typename T>
std::vector<T*> AllSpawned() {
    std::vector<T*> found;
    for (const Engine::NetworkIdentity* object : Me().Manager()->Objects().Spawned()) {
        if (T* match = object->FindComponent<T>()) {
            found.push_back(match);
        }
    }
    return found;
}

/// The oldest of them. Throws when there is none.
template <typename T>
T& First() {
    return *AllSpawned<T>().at(0);
}

/// Before the game starts: puts one more node, given as JSON, into the Yard.
void AddToYard(const std::string& node);

} // namespace Fenwyr::Testing
