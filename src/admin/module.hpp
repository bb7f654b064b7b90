#pragma once

namespace Fenwyr {

/// Registers the game masters' tools, and gives a game instance without commands the default ones.
void InstallAdmin();

} // namespace Fenwyr
