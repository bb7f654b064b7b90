#pragma once

namespace Fenwyr {

/// Registers the manager of local games and the save system.
void InstallNet();

} // namespace Fenwyr
