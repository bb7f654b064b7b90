#pragma once

#include "core/text/ui_text_keys.hpp"

namespace Fenwyr {

/// Sets the message and answers false.
inline bool Refuse(UITextKeys& gameMessage, UITextKeys reason) {
    gameMessage = reason;
    return false;
}

} // namespace Fenwyr
