#pragma once

#include "ui/framework/wrappers.hpp"

#include <string>
#include <vector>

namespace Fenwyr::UI {

/// "99+" from 99 up, "10+" to "90+" by tens from 10, else the number itself.
std::string CountBadgeText(int count);
/// The objects and the texts are shown while the count is above 0, and every text reads the badge.
void SetCountBadge(int count, const NodeList& objects, const std::vector<TextRef>& texts);

} // namespace Fenwyr::UI
