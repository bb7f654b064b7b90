#pragma once

namespace Fenwyr {

/// Registers the guides, the maps, auto-play and the timers that end the game.
void InstallGuides();

} // namespace Fenwyr
