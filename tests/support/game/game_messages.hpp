#pragma once

#include "core/text/ui_text_keys.hpp"

namespace Fenwyr::Testing {

/// From now on, this process keeps the game messages that its player is shown.
void KeepGameMessages();
/// Whether the player has been shown this message. Each showing answers once.
bool WasTold(UITextKeys message);

} // namespace Fenwyr::Testing
