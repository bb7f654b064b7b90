#pragma once

#include "engine/base/math/math.hpp"

#include <span>

namespace Fenwyr::Engine {

/// How much the motion at `positions[index]` counts at a point of the blend plane: 1 on its own position, falling to 0
/// at each other one. The weights of all the motions still have to be scaled to add up to 1.
float BlendWeight(std::span<const Vector2> positions, std::size_t index, const Vector2& point);

} // namespace Fenwyr::Engine
