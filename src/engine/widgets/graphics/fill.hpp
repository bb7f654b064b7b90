#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/base/objects/enum.hpp"

#include <cstdint>

namespace Fenwyr::Engine {

class DrawList;
struct TextureRegion;

/// How a partly filled image grows: from a side, or round its centre from the top.
FENWYR_ENUM(FillMethod, std::uint8_t, Horizontal, HorizontalFromRight, Vertical, Radial, RadialAnticlockwise);

/// The part of a rectangle that a straight fill covers.
Rect FilledPart(const Rect& rect, FillMethod method, float amount);

/// Adds the part of a picture that a clock hand sweeps in `amount` of a turn.
void AddRadialFill(DrawList& list, const Rect& rect, const TextureRegion& region, const Color& tint, float amount,
                   bool clockwise);

} // namespace Fenwyr::Engine
