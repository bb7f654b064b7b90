#pragma once

#include "core/text/ui_text_keys.hpp"

#include <optional>
#include <string_view>

namespace Fenwyr {

/// The text key behind a name in `UIBase::titles`.
std::optional<UITextKeys> StockTitleKey(std::string_view name);

} // namespace Fenwyr
