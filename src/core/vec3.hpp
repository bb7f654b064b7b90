#pragma once

#include "engine/base/math/math.hpp"

namespace Fenwyr {

/// A stored or sent position or rotation. The engine's vector already travels as three floats.
using Vec3 = Vector3;

} // namespace Fenwyr
