#pragma once

namespace Fenwyr {

/// Registers the authored types of this folder.
void InstallModels();

} // namespace Fenwyr
