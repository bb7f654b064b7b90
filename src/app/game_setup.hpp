#pragma once

namespace Fenwyr {

/// Registers the authored types and the hooks of the rules and the front.
void InstallGame();

} // namespace Fenwyr
