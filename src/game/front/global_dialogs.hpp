#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/replication/connection.hpp"

#include <functional>
#include <string>

namespace Fenwyr {

namespace Engine {
enum class InputContentType : int;
} // namespace Engine

/// A message with the buttons that it offers, and what each does besides closing it.
struct MessageDialog {
    std::string title;
    std::string description;
    bool showButtonOkay = true;
    bool showButtonYes = false;
    bool showButtonNo = false;
    bool showButtonCancel = false;
    std::function<void()> onClickOkay;
    std::function<void()> onClickYes;
    std::function<void()> onClickNo;
    std::function<void()> onClickCancel;
};

/// A question whose answer is typed in hiding.
struct PasswordDialog {
    std::string title;
    std::string description;
    std::function<void(const std::string&)> onConfirm;
    std::string defaultText;
    Engine::InputContentType contentType{};
    /// 0 for none.
    int characterLimit = 0;
    std::string placeholder;
};

/// The dialogs that can open over any scene.
class IGlobalDialogs {
public:
    /// Filled by the global screen while it exists.
    static inline Engine::Ref<IGlobalDialogs> Instance;

    virtual ~IGlobalDialogs() = default;

    virtual void ShowMessageDialog(MessageDialog dialog) = 0;
    virtual void ShowPasswordDialog(PasswordDialog dialog) = 0;
    /// Shows `message` when it is an error, and otherwise a text for the reason.
    virtual void ShowDisconnectDialog(Engine::DisconnectReason reason, int socketError, UITextKeys message) = 0;
};

} // namespace Fenwyr
