#pragma once

namespace Fenwyr::Engine {

/// Registers the sound components and mixes once a frame.
void InstallAudio();

} // namespace Fenwyr::Engine
