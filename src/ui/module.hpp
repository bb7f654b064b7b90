#pragma once

namespace Fenwyr {

/// Registers every view class.
void InstallUi();

} // namespace Fenwyr
