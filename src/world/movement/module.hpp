#pragma once

namespace Fenwyr {

/// Registers the movement components, the posture adjustments and the ladders.
void InstallMovement();

} // namespace Fenwyr
