#include "online/ui/ui_mmo_channel_list.hpp"

#include "engine/base/objects/fields.hpp"
#include "online/mmo_client_instance.hpp"
#include "ui/framework/ui_list.hpp"

namespace Fenwyr {

void UIMmoChannelEntry::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, textId, textTitle, gageConnections, green, orange, red);
}

void UIMmoChannelEntry::UpdateData() {
    const ChannelEntry& channel = Data();
    UI::SetText(textId, channel.id);
    UI::SetText(textTitle, channel.title);
    UI::SetActive(green, channel.connections < kBusyConnections);
    UI::SetActive(orange, channel.connections >= kBusyConnections && channel.connections < kFullConnections);
    UI::SetActive(red, channel.connections >= kFullConnections);
    gageConnections.Update(static_cast<float>(channel.connections), static_cast<float>(channel.maxConnections));
}

void UIMmoChannelList::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, uiChannelEntryPrefab, uiChannelEntryContainer);
    fields.Action("OnClickSelectChannel", this, &UIMmoChannelList::OnClickSelectChannel);
    fields.Action("AutoSelectFirstChannel", this, &UIMmoChannelList::AutoSelectFirstChannel);
}

UIMmoChannelEntrySelectionManager& UIMmoChannelList::SelectionManager() const {
    UIMmoChannelEntrySelectionManager& manager = UIMmoChannelEntrySelectionManager::Of(*this);
    manager.selectionMode = UISelectionMode::Toggle;
    return manager;
}

void UIMmoChannelList::OnShow() {
    LoadChannels();
}

void UIMmoChannelList::LoadChannels() {
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (!client) {
        return;
    }
    const Engine::Ref<UIMmoChannelList> self(this);
    client->RequestChannels([self](const ResponseContext&, AckResponseCode, const ResponseChannelsMessage& response) {
        UIMmoChannelList* view = self.Get();
        if (!view) {
            return;
        }
        // The list is shown whatever the answer's code; an answer without channels leaves it empty.
        const std::vector<ChannelEntry> channels = response.channels.value_or(std::vector<ChannelEntry>{});
        UIList& list = UIList::Of(*view, view->uiChannelEntryPrefab, view->uiChannelEntryContainer);
        view->SelectionManager().Rebuild(
            list, channels, [](int, const ChannelEntry& channel, UIMmoChannelEntry& entry) { entry.SetData(channel); });
    });
}

void UIMmoChannelList::OnClickSelectChannel() {
    const UIMmoChannelEntry* selected = SelectionManager().SelectedUI();
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (selected && client) {
        client->SelectedChannelId = selected->Data().id;
    }
}

void UIMmoChannelList::AutoSelectFirstChannel() {
    if (MMOClientInstance* client = MMOClientInstance::Singleton()) {
        client->SelectedChannelId = "0";
    }
}

} // namespace Fenwyr
