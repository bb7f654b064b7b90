#pragma once

namespace Fenwyr {

/// Makes the auction house a part of every game network manager: its requests are registered with the manager's
/// messages and its settings are read when a server starts.
void InstallAuctionHouse();

} // namespace Fenwyr
