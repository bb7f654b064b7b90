#pragma once

namespace Fenwyr {

/// Registers the start-up download, the patches, and the sound and graphics settings. Stored graphics choices are
/// applied as soon as the first scene has been read.
void InstallClient();

} // namespace Fenwyr
