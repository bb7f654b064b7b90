#pragma once

namespace Fenwyr {

/// Registers the world's entities, the parts of buildings and the time of day.
void InstallWorld();

} // namespace Fenwyr
