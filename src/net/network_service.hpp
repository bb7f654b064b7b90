#pragma once

#include "engine/replication/network_manager.hpp"

namespace Fenwyr {

/// A handler set that sends through the network manager on its own node.
class NetworkService : public Engine::Component {
protected:
    void OnCreate() override { _manager = FindComponent<Engine::NetworkManager>(); }

    Engine::ServerTransportHandler& Server() const { return _manager->Server(); }
    Engine::ClientTransportHandler& Client() const { return _manager->Client(); }

private:
    Engine::NetworkManager* _manager = nullptr;
};

} // namespace Fenwyr
