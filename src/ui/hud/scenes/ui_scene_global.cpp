/*
 * Hands each request for a message, an input, a password or a reward to the window set for it, and
 * drops the request when that window is missing. OnCreate makes the first instance the shared one,
 * reached through Singleton() and IGlobalDialogs::Instance, so it has to run before a caller can
 * get a dialog. A disconnect is turned into a title and a text and then goes the way of any other
 * message. IsAsking and Dismiss cover the question windows but leave the reward window alone.
 */
#include "ui/hud/scenes/ui_scene_global.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/scene/scenes.hpp"
#include "ui/framework/dialogs/ui_message_dialog.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/ui_rewarding.hpp"

namespace Fenwyr {
namespace {

Engine::Ref<UISceneGlobal> s_singleton;

/// What a player is told when the connection ended for this reason and the server gave none.
std::string DisconnectText(Engine::DisconnectReason reason) {
    using Engine::DisconnectReason;
    switch (reason) {
    case DisconnectReason::ConnectionFailed:
        return LanguageManager::GetText(UITextKeys::UI_ERROR_CONNECTION_FAILED);
    case DisconnectReason::Timeout:
        return LanguageManager::GetText(UITextKeys::UI_ERROR_CONNECTION_TIMEOUT);
    case DisconnectReason::HostUnreachable:
        return LanguageManager::GetText(UITextKeys::UI_ERROR_HOST_UNREACHABLE);
    case DisconnectReason::RemoteClosed:
        return LanguageManager::GetText(UITextKeys::UI_ERROR_REMOTE_CONNECTION_CLOSE);
    case DisconnectReason::ClosedByThisPeer:
        return LanguageManager::GetText(UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    case DisconnectReason::Rejected:
        return LanguageManager::GetText(UITextKeys::UI_ERROR_CONNECTION_REJECTED);
    case DisconnectReason::InvalidProtocol:
        return LanguageManager::GetText(UITextKeys::UI_ERROR_INVALID_PROTOCOL);
    // A reason without a case of its own still gets a text, with the literal passed along as the
    // fallback.
    default:
        return LanguageManager::GetText(UITextKeys::UI_UNKNOW_GAME_DATA_TITLE, "Unknow");
    }
}

} // namespace

UISceneGlobal* UISceneGlobal::Singleton() {
    return s_singleton.Get();
}

void UISceneGlobal::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiMessageDialog, uiInputDialog, uiPasswordDialog, uiRewarding);
}

void UISceneGlobal::ShowMessageDialog(MessageDialog dialog) {
    if (uiMessageDialog) {
        uiMessageDialog->Show(std::move(dialog));
    }
}

void UISceneGlobal::ShowInputDialog(TextInputDialog dialog) {
    dialog.placeholder.clear();
    if (uiInputDialog) {
        uiInputDialog->Show(std::move(dialog));
    }
}

void UISceneGlobal::ShowInputDialog(IntegerInputDialog dialog) {
    if (uiInputDialog) {
        uiInputDialog->Show(std::move(dialog));
    }
}

void UISceneGlobal::ShowInputDialog(DecimalInputDialog dialog) {
    if (uiInputDialog) {
        uiInputDialog->Show(std::move(dialog));
    }
}

void UISceneGlobal::ShowPasswordDialog(PasswordDialog dialog) {
    if (uiPasswordDialog) {
        uiPasswordDialog->Show(std::move(dialog));
    }
}

// A message that counts as an error wins over the reason, so the server's own explanation is shown
// when there is one. The dialog opens on the registered instance, not on this one, and nothing
// happens while none is registered.
void UISceneGlobal::ShowDisconnectDialog(Engine::DisconnectReason reason, int /*socketError*/, UITextKeys message) {
    UISceneGlobal* global = Singleton();
    if (!global) {
        return;
    }
    std::string description = IsError(message) ? LanguageManager::GetText(message) : DisconnectText(reason);
    global->ShowMessageDialog(
        {.title = LanguageManager::GetText(UITextKeys::UI_LABEL_DISCONNECTED), .description = std::move(description)});
}

void UISceneGlobal::ShowRewardDialog(UIRewardingData rewardData) {
    if (uiRewarding) {
        uiRewarding->SetData(std::move(rewardData));
        uiRewarding->Show();
    }
}

bool UISceneGlobal::IsAsking() const {
    return UI::IsVisible(uiMessageDialog) || UI::IsVisible(uiInputDialog) || UI::IsVisible(uiPasswordDialog);
}

void UISceneGlobal::Dismiss() {
    UI::SetVisible(uiMessageDialog, false);
    UI::SetVisible(uiInputDialog, false);
    UI::SetVisible(uiPasswordDialog, false);
}

void UISceneGlobal::OnCreate() {
    // A later copy, such as one in a scene that is loaded again, removes its whole node and
    // returns before it can replace the registered instance.
    if (s_singleton && s_singleton.Get() != this) {
        Engine::Destroy(GetNode());
        return;
    }
    s_singleton = this;
    IGlobalDialogs::Instance = this;
    // The topmost ancestor is kept, because a kept child would still go down with a parent that
    // the load destroys.
    Engine::Node* top = &GetNode();
    while (top->Parent()) {
        top = top->Parent();
    }
    Engine::Scenes::KeepAcrossLoads(*top);
    // After this both fields may name the same window, so IsAsking and Dismiss can reach it twice,
    // which changes nothing.
    if (!uiPasswordDialog) {
        uiPasswordDialog = uiInputDialog;
    }
}

} // namespace Fenwyr
