#pragma once

namespace Fenwyr {

/// Registers the components that a player's template may carry.
void InstallPlayerComponents();

} // namespace Fenwyr
