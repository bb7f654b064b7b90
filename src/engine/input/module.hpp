#pragma once

namespace Fenwyr::Engine {

/// Makes every frame begin by reading the devices.
void InstallInput();

} // namespace Fenwyr::Engine
