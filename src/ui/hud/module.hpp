#pragma once

namespace Fenwyr {

/// Registers the gameplay screen and what it shows over the world.
void InstallUiHud();

} // namespace Fenwyr
