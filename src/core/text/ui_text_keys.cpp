/*
 * Tells error keys from others by name alone, so a new error key must begin with "UI_ERROR" to
 * count as one.
 */
#include "core/text/ui_text_keys.hpp"

namespace Fenwyr {

bool UITextKeysExtensions::IsError(UITextKeys uiTextKeys) {
    return Engine::EnumName(uiTextKeys).starts_with("UI_ERROR");
}

} // namespace Fenwyr
