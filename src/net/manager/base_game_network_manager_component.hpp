#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/base/saving/bytes.hpp"
#include "engine/scene/component.hpp"

#include <string>

namespace Fenwyr {

namespace Engine {
class ClientTransportHandler;
}

class BaseGameNetworkManager;

/// Objects may appear once every value is true. Whoever needs more time keeps a key of its own false.
using ReadyStates = Engine::OrderedMap<std::string, bool>;

/// An add-on that sits on the network manager's node from its creation, and is called right after each hook of the same
/// name.
class BaseGameNetworkManagerComponent : public Engine::Component {
public:
    virtual void RegisterMessages(BaseGameNetworkManager& manager) {}
    virtual void Clean(BaseGameNetworkManager& manager) {}
    virtual void OnStartServer(BaseGameNetworkManager& manager) {}
    virtual void OnStopServer(BaseGameNetworkManager& manager) {}
    virtual void OnStartClient(BaseGameNetworkManager& manager, Engine::ClientTransportHandler& client) {}
    virtual void OnStopClient(BaseGameNetworkManager& manager) {}
    virtual void InitPrefabs(BaseGameNetworkManager& manager) {}
    virtual void OnClientOnlineSceneLoaded(BaseGameNetworkManager& manager) {}
    virtual void OnServerOnlineSceneLoaded(BaseGameNetworkManager& manager) {}
    virtual void ReadMapInfoExtra(BaseGameNetworkManager& manager, ByteReader& reader) {}
    virtual void WriteMapInfoExtra(BaseGameNetworkManager& manager, ByteWriter& writer) {}
    virtual void UpdateReadyToInstantiateObjectsStates(BaseGameNetworkManager& manager, ReadyStates& states) {}
    virtual void UpdateServerReadyToInstantiateObjectsStates(BaseGameNetworkManager& manager, ReadyStates& states) {}
    virtual void UpdateClientReadyToInstantiateObjectsStates(BaseGameNetworkManager& manager, ReadyStates& states) {}
};

} // namespace Fenwyr
