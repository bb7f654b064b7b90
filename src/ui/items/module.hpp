#pragma once

namespace Fenwyr {

/// Registers the views of items, the bag and the equipment.
void InstallUiItems();

} // namespace Fenwyr
