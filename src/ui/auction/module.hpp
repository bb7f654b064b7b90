#pragma once

namespace Fenwyr {

/// Registers the auction-house window and the create-auction screen.
void InstallUiAuction();

} // namespace Fenwyr
