#pragma once

#include "engine/assets/picture.hpp"

namespace Fenwyr::Engine {

/// Smooth noise that tiles, different in each colour channel, for ripples and clouds.
Picture MakeNoisePicture();

} // namespace Fenwyr::Engine
