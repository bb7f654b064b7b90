#pragma once

namespace Fenwyr::Engine {

void InstallAnimation();

} // namespace Fenwyr::Engine
