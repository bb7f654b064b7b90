#pragma once

#include "online/mmo_client_instance.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

/// One central server of the list.
class UIMmoServerEntry final : public UISelectionEntry<MmoNetworkSetting*> {
public:
    TextRef uiTextTitle;
    TextRef uiTextDescription;
    ImageRef imageIcon;

    void Describe(Engine::Fields& fields) override;

protected:
    void UpdateData() override;
};

using UIMmoServerEntrySelectionManager = UISelectionManager<MmoNetworkSetting*, UIMmoServerEntry>;

/// The central servers that the online client offers; connect goes to the selected one.
class UIMmoServerList final : public UIBase {
public:
    Engine::Ref<UIMmoServerEntry> uiServerEntryPrefab;
    NodeRef uiServerEntryContainer;
    /// The connection to central could not be made or was lost, which the disconnect dialog has told.
    Engine::Event<> onDisconnected;

    /// Lists the action `OnClickConnect`.
    void Describe(Engine::Fields& fields) override;

    UIMmoServerEntrySelectionManager& SelectionManager() const;
    /// Does nothing while no server is selected.
    void OnClickConnect();

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    void OnCentralDisconnected(Engine::DisconnectReason reason, int socketError, UITextKeys message);
};

} // namespace Fenwyr
