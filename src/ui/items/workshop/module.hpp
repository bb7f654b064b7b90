#pragma once

namespace Fenwyr {

/// Registers the windows of the workshop, crafting and shops.
void InstallUiWorkshopAndShops();

} // namespace Fenwyr
