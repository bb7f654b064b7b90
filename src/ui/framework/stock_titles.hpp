#pragma once

#include <optional>
#include <string_view>

namespace Fenwyr {

/// The text key behind a name in `UIBase::titles`.
std::optional<std::string_view> StockTitleKey(std::string_view name);

} // namespace Fenwyr
