#pragma once

namespace Fenwyr {

void InstallHome();

} // namespace Fenwyr
