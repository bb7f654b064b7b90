/*
 * Runs the home menu: the play buttons record on the network manager how the game is to start,
 * then open the character list. Joining also stores the address and, for a host picked from the
 * list, its name. UIJoiningGame reads those same values when it is enabled, so they have to be set
 * before the view changes. Without a LanRpgNetworkManager the settings are skipped, though the
 * views still open.
 */
#include "ui/home/ui_scene_home.hpp"

#include "core/behaviours/input_behaviours.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/markup.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/home/home_dialogs.hpp"
#include "ui/home/ui_character_list.hpp"
#include "ui/home/ui_lan_connection.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"

namespace Fenwyr {

namespace {

using StartType = LanRpgNetworkManager::GameStartType;

LanRpgNetworkManager* Manager() {
    return dynamic_cast<LanRpgNetworkManager*>(BaseGameNetworkManager::Singleton());
}

void SetStartType(StartType startType) {
    if (LanRpgNetworkManager* manager = Manager()) {
        manager->startType = startType;
    }
}

// Both values are replaced together. Leaving out hostName clears the old one, so typing an address
// after picking a listed host does not leave that host's name on show.
void SetConnectAddress(std::string address, std::string hostName = {}) {
    if (LanRpgNetworkManager* manager = Manager()) {
        manager->networkAddress = std::move(address);
        manager->networkHostName = std::move(hostName);
    }
}

} // namespace

void UISceneHome::Describe(Engine::Fields& fields) {
    UIHistory::Describe(fields);
    FENWYR_FIELDS(fields, uiLanConnection, uiCharacterList, closeButtonName);
    fields.Action("OnClickSinglePlayer", this, &UISceneHome::OnClickSinglePlayer);
    fields.Action("OnClickMultiplayer", this, &UISceneHome::OnClickMultiplayer);
    fields.Action("OnClickHost", this, &UISceneHome::OnClickHost);
    fields.Action("OnClickJoin", this, &UISceneHome::OnClickJoin);
    fields.Action("OnClickJoinDiscovery", this, &UISceneHome::OnClickJoinDiscovery);
    fields.Action("OnClickExit", this, &UISceneHome::OnClickExit);
}

void UISceneHome::Update() {
    if (!GameInput::GetButtonDown(closeButtonName)) {
        return;
    }
    // A question is closed first; going back under it would leave it asking about a screen that is gone.
    if (UISceneGlobal* global = UISceneGlobal::Singleton(); global && global->IsAsking()) {
        // One press does one thing: it dismisses the question or goes back, not both. At depth 0
        // there is no view to return to, so the press does nothing.
        global->Dismiss();
    } else if (Depth() > 0) {
        Back();
    }
}

void UISceneHome::OpenCharacterList() {
    Next(uiCharacterList.Get());
}

void UISceneHome::OnClickSinglePlayer() {
    SetStartType(StartType::SinglePlayer);
    OpenCharacterList();
}

void UISceneHome::OnClickMultiplayer() {
    // Leaves startType as it was; OnClickHost and the two join actions set it.
    Next(uiLanConnection.Get());
}

void UISceneHome::OnClickHost() {
    SetStartType(StartType::Host);
    OpenCharacterList();
}

void UISceneHome::OnClickJoin() {
    SetStartType(StartType::Client);
    // Without the panel the manager keeps the address it already had.
    if (uiLanConnection) {
        SetConnectAddress(uiLanConnection->NetworkAddress());
    }
    OpenCharacterList();
}

void UISceneHome::OnClickJoinDiscovery() {
    const std::optional<Engine::EndPoint> endPoint =
        uiLanConnection ? uiLanConnection->GetSelectedRemoteEndPoint() : std::nullopt;
    // Tested before anything is stored, so a refused join leaves the start type and address
    // unchanged. Past this point uiLanConnection is known to exist, since the end point came from
    // it.
    if (!endPoint) {
        HomeDialogs::ShowError("UI_CHOOSE_A_GAME_FIRST", "Cannot join, no host was chosen from the list");
        return;
    }
    // The reply came from the host's discovery socket; the game itself is reached on the configured port.
    SetStartType(StartType::Client);
    SetConnectAddress(endPoint->address, uiLanConnection->SelectedHostName());
    OpenCharacterList();
}

void UISceneHome::OnClickExit() {
    Engine::Application::Quit();
}

void UIJoiningGame::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiText);
}

void UIJoiningGame::OnEnable() {
    const LanRpgNetworkManager* manager = Manager();
    // True only with a manager, so the code after the early return can use the pointer without
    // testing it again.
    const bool isJoining = manager && manager->startType == StartType::Client;
    UI::SetActive(uiText.Get(), isJoining);
    if (!isJoining) {
        return;
    }
    // The name is whatever the host's player typed, so it is shown as it stands.
    if (manager->networkHostName.empty()) {
        UI::SetFormat(uiText.Get(), UIFormatKeys::UI_FORMAT_JOINING_GAME_AT,
                      Engine::Markup::Literal(manager->networkAddress));
    } else {
        UI::SetFormat(uiText.Get(), UIFormatKeys::UI_FORMAT_JOINING_GAME_OF,
                      Engine::Markup::Literal(manager->networkHostName));
    }
}

void UIJoiningGame::OnDestroy() {
    uiText = nullptr;
}

void LanGameEnableDisableEvents::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, onEnable, onDisable);
}

void LanGameEnableDisableEvents::OnEnable() {
    // The manager is looked up anew on enabling and on disabling, so one event can be raised
    // without the other if the manager comes or goes in between.
    if (Manager()) {
        onEnable.Raise();
    }
}

void LanGameEnableDisableEvents::OnDisable() {
    if (Manager()) {
        onDisable.Raise();
    }
}

} // namespace Fenwyr
