#pragma once

namespace Fenwyr {

/// Registers the clients of the services that the server roles use, such as the database.
void InstallServices();

} // namespace Fenwyr
