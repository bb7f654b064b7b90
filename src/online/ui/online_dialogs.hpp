#pragma once

#include "core/text/ui_text_keys.hpp"

namespace Fenwyr::OnlineDialogs {

/// The global message dialog with the error title, the key's text and only the OK button; nothing without one.
void ShowError(UITextKeys message);

} // namespace Fenwyr::OnlineDialogs
