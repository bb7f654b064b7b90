#pragma once

#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// From now on, this process keeps the game messages that its player is shown.
void KeepGameMessages();
/// Whether the player has been shown this message. Each showing answers once.
bool WasTold(UITextKeys message);
/// The arguments of a filled-in message that the player has been shown, if any. Each showing answers once.
std::optional<std::vector<std::string>> WasTold(UIFormatKeys format);
/// Lets go of every showing of this message kept so far, so that only what is told after counts.
void ForgetTold(UITextKeys message);
void ForgetTold(UIFormatKeys format);
/// `WasTold`'s arguments joined by ", ", or "none".
std::string ToldArguments(UIFormatKeys format);
/// The words of the toasts that the gameplay screen shows now, oldest first.
std::vector<std::string> ToastsShown();

} // namespace Fenwyr::Testing
