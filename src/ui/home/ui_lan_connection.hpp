#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/replication/transport/datagram_socket.hpp"
#include "net/host/discovery_data.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"

#include <string>

namespace Fenwyr {

namespace Engine {
class NetworkDiscovery;
}

/// One host that answered the local-network discovery.
class UIDiscoveryEntry final : public UISelectionEntry<DiscoveryData> {
public:
    UILocaleKeySetting formatKeyName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    TextRef uiTextName;
    TextRef uiTextLevel;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    void OnDestroy() override;
};

using UIDiscoveryEntrySelectionManager = UISelectionManager<DiscoveryData, UIDiscoveryEntry>;

/// The way to a local-network game: a typed host address, and the hosts that answer the discovery as they come.
class UILanConnection final : public UIBase {
public:
    InputFieldRef inputNetworkAddress;
    /// Shown while no host has answered.
    NodeRef listEmptyObject;
    Engine::Ref<UIDiscoveryEntry> discoveryEntryPrefab;
    NodeRef discoveryEntryContainer;

    void Describe(Engine::Fields& fields) override;

    static std::string DefaultNetworkAddress();
    static int DefaultNetworkPort();
    /// As typed; the configured address without an input field.
    std::string NetworkAddress() const;
    /// Nothing while no found host is selected.
    std::optional<Engine::EndPoint> GetSelectedRemoteEndPoint() const;
    /// The name the selected host is listed under; empty while none is selected.
    std::string SelectedHostName() const;

    /// A reply that is no record or has no id is ignored.
    void OnReceivedBroadcast(const Engine::EndPoint& remoteEndPoint, const std::string& data);
    void UpdateList();

    UIDiscoveryEntrySelectionManager& CacheSelectionManager();
    /// The hosts found so far, by their id.
    const Engine::OrderedMap<std::string, DiscoveryData>& Discoveries() const { return _discoveries; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    UIList& CacheList();
    /// Null, with a warning, where the running manager has no discovery.
    Engine::NetworkDiscovery* CacheDiscovery();

    Engine::OrderedMap<std::string, DiscoveryData> _discoveries;
    Engine::OrderedMap<std::string, Engine::EndPoint> _remoteEndPoints;
    Engine::Ref<UIList> _list;
    Engine::Ref<UIDiscoveryEntrySelectionManager> _selectionManager;
    Engine::Ref<Engine::NetworkDiscovery> _discovery;
};

} // namespace Fenwyr
