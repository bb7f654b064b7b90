#pragma once

namespace Fenwyr {

/// Registers the online client: the central and map connections, their screens and the server roles' shared parts.
void InstallOnline();

} // namespace Fenwyr
