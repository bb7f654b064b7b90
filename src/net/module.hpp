#pragma once

namespace Fenwyr {

/// Registers the network managers, their handler sets and the save system.
void InstallNet();

} // namespace Fenwyr
