#pragma once

#include "core/text/ui_text_keys.hpp"

#include <functional>
#include <string_view>

namespace Fenwyr::HomeDialogs {

/// The global error dialog with the text of `message`, and the warning in the log.
void ShowError(UITextKeys message, std::string_view warning);
void ShowError(std::string_view messageKey, std::string_view warning);
/// Tells a host that others on the network cannot find the game, since `discoveryPort` is taken, and how they can
/// still join it by this computer's address.
void TellHostIsUnlisted(int discoveryPort);
/// Asks a yes-or-cancel question; without a global screen nothing is asked and nothing is done.
void Confirm(std::string_view titleKey, std::string_view descriptionKey, std::function<void()> onYes);

} // namespace Fenwyr::HomeDialogs
