#pragma once

namespace Fenwyr {

/// Registers the engine's authored types and hooks its modules into the frame.
void InstallEngine();

} // namespace Fenwyr
