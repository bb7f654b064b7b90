#pragma once

#include "engine/scene/component.hpp"
#include "game/front/global_dialogs.hpp"
#include "ui/framework/dialogs/ui_input_dialog.hpp"

namespace Fenwyr {

class UIMessageDialog;
class UIRewarding;
struct UIRewardingData;

/// Holds the dialogs that can open over any scene. The first one lasts for the whole run.
class UISceneGlobal final : public Engine::Component, public IGlobalDialogs {
public:
    Engine::Ref<UIMessageDialog> uiMessageDialog;
    Engine::Ref<UIInputDialog> uiInputDialog;
    /// `uiInputDialog` when left empty.
    Engine::Ref<UIInputDialog> uiPasswordDialog;
    Engine::Ref<UIRewarding> uiRewarding;

    /// Null when there is none.
    static UISceneGlobal* Singleton();

    void Describe(Engine::Fields& fields) override;

    void ShowMessageDialog(MessageDialog dialog) override;
    void ShowInputDialog(TextInputDialog dialog);
    void ShowInputDialog(IntegerInputDialog dialog);
    void ShowInputDialog(DecimalInputDialog dialog);
    void ShowPasswordDialog(PasswordDialog dialog) override;
    void ShowDisconnectDialog(Engine::DisconnectReason reason, int socketError, UITextKeys message) override;
    void ShowRewardDialog(UIRewardingData rewardData);

    /// Whether the message, input or password dialog is open.
    bool IsAsking() const;
    /// Closes those dialogs unanswered, as their cancel would.
    void Dismiss();

private:
    void OnCreate() override;
};

} // namespace Fenwyr
