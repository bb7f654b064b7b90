/*
 * Lists the hosts that answer the local-network discovery and supplies the address to join, typed
 * or picked. While the panel is enabled it listens for replies; each valid one is stored by host
 * id and the rows are rebuilt. The record and the end point go into two maps under the same id,
 * which have to be filled together, because a selected row carries only the record and its id
 * leads to the end point. Found hosts stay in the maps when the panel is disabled and are cleared
 * on destruction.
 */
#include "ui/home/ui_lan_connection.hpp"

#include "core/text/shown.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "engine/replication/network_discovery.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/game_instance.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UIDiscoveryEntry::Describe(Engine::Fields& fields) {
    UISelectionEntryBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyName, formatKeyLevel, uiTextName, uiTextLevel);
}

void UIDiscoveryEntry::UpdateData() {
    // The name is whatever the host's player typed, so it is shown as it stands.
    UI::SetFormat(uiTextName, formatKeyName, Engine::Markup::Literal(_data.characterName));
    UI::SetFormat(uiTextLevel, formatKeyLevel, Shown::N0(_data.level));
}

void UIDiscoveryEntry::OnDestroy() {
    UISelectionEntryBase::OnDestroy();
    uiTextName = nullptr;
    uiTextLevel = nullptr;
}

void UILanConnection::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, inputNetworkAddress, listEmptyObject, discoveryEntryPrefab, discoveryEntryContainer);
}

// Empty without a game instance or its network setting; the port below falls back to 0 in the same
// cases.
std::string UILanConnection::DefaultNetworkAddress() {
    const GameInstance* instance = GameInstance::Singleton();
    return instance && instance->networkSetting ? instance->networkSetting->networkAddress : std::string();
}

int UILanConnection::DefaultNetworkPort() {
    const GameInstance* instance = GameInstance::Singleton();
    return instance && instance->networkSetting ? instance->networkSetting->networkPort : 0;
}

std::string UILanConnection::NetworkAddress() const {
    // An input field that is present wins even when its text is empty; the configured address is
    // used only where there is no field.
    return inputNetworkAddress ? inputNetworkAddress->GetText() : DefaultNetworkAddress();
}

std::optional<Engine::EndPoint> UILanConnection::GetSelectedRemoteEndPoint() const {
    // A const method cannot go through CacheSelectionManager, so it reads the field, which stays
    // null until the manager is first needed. That counts as nothing selected.
    const UIDiscoveryEntry* selected = _selectionManager ? _selectionManager->SelectedUI() : nullptr;
    if (!selected) {
        return std::nullopt;
    }
    // Returns a copy of the end point, so a later reply that overwrites the map entry does not
    // change what the caller holds.
    const Engine::EndPoint* endPoint = _remoteEndPoints.Find(selected->Data().id);
    return endPoint ? std::optional<Engine::EndPoint>(*endPoint) : std::nullopt;
}

std::string UILanConnection::SelectedHostName() const {
    const UIDiscoveryEntry* selected = _selectionManager ? _selectionManager->SelectedUI() : nullptr;
    return selected ? selected->Data().characterName : std::string();
}

UIList& UILanConnection::CacheList() {
    return UIList::Of(_list, *this, discoveryEntryPrefab.Get(), discoveryEntryContainer.Get());
}

UIDiscoveryEntrySelectionManager& UILanConnection::CacheSelectionManager() {
    UIDiscoveryEntrySelectionManager& manager = UIDiscoveryEntrySelectionManager::Of(_selectionManager, *this);
    manager.selectionMode = UISelectionMode::Toggle;
    return manager;
}

Engine::NetworkDiscovery* UILanConnection::CacheDiscovery() {
    // The lookup is repeated on each call until it succeeds, so a network manager that appears
    // later is still found. Until then each call logs the warning.
    if (!_discovery) {
        if (auto* manager = dynamic_cast<LanRpgNetworkManager*>(BaseGameNetworkManager::Singleton())) {
            _discovery = &manager->CacheDiscovery();
        }
    }
    if (!_discovery) {
        Engine::Log::Warning("UIDiscoveryConnection", "networkManager or its discovery is empty");
    }
    return _discovery.Get();
}

void UILanConnection::OnEnable() {
    UI::SetInput(inputNetworkAddress, DefaultNetworkAddress());
    if (Engine::NetworkDiscovery* discovery = CacheDiscovery()) {
        // The handler is added before the client starts, so no reply can come in without a
        // listener.
        discovery->onReceivedBroadcast.Add(this, &UILanConnection::OnReceivedBroadcast);
        discovery->StartClient();
    }
    // Hosts found during an earlier enabling still count, so the empty notice may stay hidden
    // before any new reply.
    UI::SetActive(listEmptyObject, _discoveries.empty());
}

void UILanConnection::OnDisable() {
    if (Engine::NetworkDiscovery* discovery = CacheDiscovery()) {
        discovery->onReceivedBroadcast.Remove(this, &UILanConnection::OnReceivedBroadcast);
        discovery->StopClient();
    }
}

void UILanConnection::OnDestroy() {
    UIBase::OnDestroy();
    inputNetworkAddress = nullptr;
    listEmptyObject = nullptr;
    discoveryEntryPrefab = nullptr;
    discoveryEntryContainer = nullptr;
    _discoveries.clear();
    _remoteEndPoints.clear();
    _list = nullptr;
    _selectionManager = nullptr;
    _discovery = nullptr;
}

void UILanConnection::OnReceivedBroadcast(const Engine::EndPoint& remoteEndPoint, const std::string& data) {
    // Anybody on the network may answer, so a reply that is no host's record leaves the list alone.
    std::optional<DiscoveryData> discovery = DiscoveryData::FromJson(data);
    if (!discovery || discovery->id.empty()) {
        Engine::Log::Warning("UIDiscoveryConnection", "Ignored a discovery reply from {}:{} that names no host",
                             remoteEndPoint.address, remoteEndPoint.port);
        return;
    }
    // Copied because the move on the next line may empty the id inside the record, and the second
    // map still needs it.
    const std::string id = discovery->id;
    // A known id overwrites its entry: a host that answers at level 3 and later at level 4 keeps
    // one row, now showing 4, and its end point is refreshed too.
    _discoveries[id] = std::move(*discovery);
    _remoteEndPoints[id] = remoteEndPoint;
    UpdateList();
}

void UILanConnection::UpdateList() {
    UIDiscoveryEntrySelectionManager& manager = CacheSelectionManager();
    // Hosts answer every second, so a rebuild must not take the player's choice back to the first host.
    const UIDiscoveryEntry* selected = manager.SelectedUI();
    // The id is copied as text, not kept as a row pointer, because the rows are about to be filled
    // anew and the same row may then show another host.
    const std::string selectedId = selected ? selected->Data().id : std::string();
    manager.Clear();
    std::vector<DiscoveryData> values;
    values.reserve(_discoveries.size());
    for (const auto& [id, discovery] : _discoveries) {
        values.push_back(discovery);
    }
    CacheList().Generate(values, [&](int, const DiscoveryData& discovery, Engine::Node* entry) {
        UIDiscoveryEntry* ui = entry ? entry->FindComponent<UIDiscoveryEntry>() : nullptr;
        if (!ui) {
            return;
        }
        ui->SetData(discovery);
        ui->Show();
        manager.Add(ui);
        // With hosts a and b listed and b selected, a reply from c gives rows for a, b and c, and
        // b is selected again. An empty selectedId means that there was no choice to restore.
        if (!selectedId.empty() && discovery.id == selectedId) {
            manager.Select(ui);
        }
    });
    UI::SetActive(listEmptyObject, _discoveries.empty());
}

} // namespace Fenwyr
