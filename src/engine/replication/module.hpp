#pragma once

namespace Fenwyr::Engine {

/// Makes the replication components known to authored data.
void InstallReplication();

} // namespace Fenwyr::Engine
