#pragma once

#include "ui/framework/views/ui_history.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>

namespace Fenwyr {

class UICharacterList;
class UILanConnection;

/// The front of the games without accounts: alone, as a host or as a guest. Each way leads to the character list,
/// whose start button then starts the game so.
class UISceneHome final : public UIHistory {
public:
    Engine::Ref<UILanConnection> uiLanConnection;
    Engine::Ref<UICharacterList> uiCharacterList;
    /// Goes one view back, as the back buttons do.
    std::string closeButtonName = "CloseUI";

    /// Lists the actions of the six buttons.
    void Describe(Engine::Fields& fields) override;

    void OnClickSinglePlayer();
    void OnClickMultiplayer();
    void OnClickHost();
    void OnClickJoin();
    /// Stays on the local-network panel while no found host is selected.
    void OnClickJoinDiscovery();
    void OnClickExit();

private:
    void Update() override;
    void OpenCharacterList();
};

/// Tells a guest, on the screens where it picks or makes its character, whose game it is about to join: the name the
/// game was listed under, or the address typed. Hidden for every other way to play.
class UIJoiningGame final : public Engine::Component {
public:
    TextRef uiText;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDestroy() override;
};

/// Raises its events on enabling and disabling, but only in a game without accounts.
class LanGameEnableDisableEvents final : public Engine::Component {
public:
    Engine::Event<> onEnable;
    Engine::Event<> onDisable;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fenwyr
