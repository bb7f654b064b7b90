#pragma once

namespace Fenwyr {

/// Registers the authored types and the hooks of the rules and the front, once: later calls do nothing.
void InstallGame();

} // namespace Fenwyr
