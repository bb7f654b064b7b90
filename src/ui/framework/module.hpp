#pragma once

namespace Fenwyr {

/// Registers the components that all screens are made of.
void InstallUiFramework();

} // namespace Fenwyr
