#pragma once

namespace Fenwyr::Engine {

/// Makes every frame begin by reading the devices, and closing the window quit the program.
void InstallInput();

} // namespace Fenwyr::Engine
