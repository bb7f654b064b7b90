#include "online/ui/ui_mmo_server_list.hpp"

#include "engine/base/objects/fields.hpp"
#include "game/front/global_dialogs.hpp"
#include "ui/framework/ui_list.hpp"

namespace Fenwyr {

void UIMmoServerEntry::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, uiTextTitle, uiTextDescription, imageIcon);
}

void UIMmoServerEntry::UpdateData() {
    const MmoNetworkSetting* setting = Data();
    UI::SetText(uiTextTitle, setting ? setting->Title() : std::string());
    UI::SetText(uiTextDescription, setting ? setting->Description() : std::string());
    UI::SetIcon(imageIcon, setting);
}

void UIMmoServerList::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, uiServerEntryPrefab, uiServerEntryContainer, onDisconnected);
    fields.Action("OnClickConnect", this, &UIMmoServerList::OnClickConnect);
}

UIMmoServerEntrySelectionManager& UIMmoServerList::SelectionManager() const {
    UIMmoServerEntrySelectionManager& manager = UIMmoServerEntrySelectionManager::Of(*this);
    manager.selectionMode = UISelectionMode::Toggle;
    return manager;
}

void UIMmoServerList::OnCreate() {
    UIBase::OnCreate();
    MMOClientInstance::OnCentralClientDisconnectedEvent.Add(this, &UIMmoServerList::OnCentralDisconnected);
}

void UIMmoServerList::OnDestroy() {
    onDisconnected.Clear();
    UIBase::OnDestroy();
}

void UIMmoServerList::OnCentralDisconnected(Engine::DisconnectReason reason, int socketError, UITextKeys message) {
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance) {
        dialogs->ShowDisconnectDialog(reason, socketError, message);
    }
    onDisconnected.Raise();
}

void UIMmoServerList::OnShow() {
    UIMmoServerEntrySelectionManager& manager = SelectionManager();
    MMOClientInstance* client = MMOClientInstance::Singleton();
    const std::vector<MmoNetworkSetting*> settings =
        client ? client->NetworkSettings() : std::vector<MmoNetworkSetting*>{};
    UIList& list = UIList::Of(*this, uiServerEntryPrefab, uiServerEntryContainer);
    manager.Rebuild(list, settings,
                    [](int, MmoNetworkSetting* setting, UIMmoServerEntry& entry) { entry.SetData(setting); });
    if (manager.Count() > 0) {
        manager.SelectAt(0);
    }
}

void UIMmoServerList::OnClickConnect() {
    const UIMmoServerEntry* selected = SelectionManager().SelectedUI();
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (!selected || !selected->Data() || !client) {
        return;
    }
    client->StartCentralClient(selected->Data()->networkAddress, selected->Data()->networkPort);
}

} // namespace Fenwyr
