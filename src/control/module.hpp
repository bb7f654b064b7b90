#pragma once

namespace Fenwyr {

/// Registers the player controllers, cameras and touch controls, and lets the rules read their input.
void InstallControl();

} // namespace Fenwyr
