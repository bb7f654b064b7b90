#pragma once

namespace Fenwyr {

/// Registers the game instance, the rules and the small definitions, and adds the instance's own hooks.
void InstallGameRules();

} // namespace Fenwyr
