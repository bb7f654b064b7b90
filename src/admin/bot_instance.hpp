#pragma once

#include "engine/base/tasks/task.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

class MmoNetworkSetting;
class UIAutoPlay;
class UIChatHandler;
class UIDead;
class UIMmoChannelList;
class UIMmoCharacterList;
class UIMmoLogin;

/// The lines that the test player chooses from when it chats.
std::vector<std::string> BotChatLines();

/// A player that needs nobody at the screen: it logs in with the user name and password of the command line, enters
/// the game with its first character, fights on its own and gets up where it fell.
class BotInstance final : public Engine::Component {
public:
    std::string botUsername;
    /// Typed into the login screen and nowhere else; no log line carries it.
    std::string botPassword;
    Engine::Ref<MmoNetworkSetting> mmoNetworkSetting;
    Engine::Ref<UIMmoLogin> uIMmoLogin;
    Engine::Ref<UIMmoChannelList> uIMmoChannelList;
    Engine::Ref<UIMmoCharacterList> uIMmoCharacterList;
    ButtonRef startButton;
    ButtonRef selectChannelButton;
    Engine::Ref<UIAutoPlay> autoPlay;
    Engine::Ref<UIChatHandler> chatHandler;
    Engine::Ref<UIDead> uiDead;
    std::vector<std::string> chatMessages;

    /// Lists the actions `PerformRandomAction`, `MoveRandomly`, `StartAutoFarm`, `TeleportMap`, `ChangeLevel`,
    /// `SendRandomChatMessage` and `PurchaseAuctionHouse`.
    void Describe(Engine::Fields& fields) override;

    void PerformRandomAction();
    void MoveRandomly();
    void StartAutoFarm();
    void TeleportMap();
    void ChangeLevel();
    void SendRandomChatMessage();
    void PurchaseAuctionHouse();

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Task<> Login();
    Engine::Task<> Play();
    /// Takes up every chat view and chooses the last one on the local channel.
    void FindChatHandler();
    void FindDeathScreen();
    void Log(std::string_view what) const;

    Engine::Task<> _routine;
};

} // namespace Fenwyr
