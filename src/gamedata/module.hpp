#pragma once

namespace Fenwyr {

/// Registers the authored types of game data and installs the built-in stat hooks.
void InstallGameData();

} // namespace Fenwyr
