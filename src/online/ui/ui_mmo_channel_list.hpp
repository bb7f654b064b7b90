#pragma once

#include "online/central_protocol.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/ui_gage_value.hpp"

namespace Fenwyr {

/// One channel with its load: green below 250 users, orange below 500, red from 500 on, whatever its maximum.
class UIMmoChannelEntry final : public UISelectionEntry<ChannelEntry> {
public:
    static constexpr int kBusyConnections = 250;
    static constexpr int kFullConnections = 500;

    TextRef textId;
    TextRef textTitle;
    /// Users against the maximum.
    UIGageValue gageConnections;
    NodeRef green;
    NodeRef orange;
    NodeRef red;

    void Describe(Engine::Fields& fields) override;

protected:
    void UpdateData() override;
};

using UIMmoChannelEntrySelectionManager = UISelectionManager<ChannelEntry, UIMmoChannelEntry>;

/// The channels of the central server; selecting one keeps it for the selection of a character.
class UIMmoChannelList final : public UIBase {
public:
    Engine::Ref<UIMmoChannelEntry> uiChannelEntryPrefab;
    NodeRef uiChannelEntryContainer;

    /// Lists the actions `OnClickSelectChannel` and `AutoSelectFirstChannel`.
    void Describe(Engine::Fields& fields) override;

    UIMmoChannelEntrySelectionManager& SelectionManager() const;
    void LoadChannels();
    /// Keeps the selected channel; does nothing while none is selected.
    void OnClickSelectChannel();
    void AutoSelectFirstChannel();

protected:
    void OnShow() override;
};

} // namespace Fenwyr
