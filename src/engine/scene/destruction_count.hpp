#pragma once

#include <cstdint>

namespace Fenwyr::Engine {

/// How many components have been destroyed in this run. A list that keeps raw pointers beside its components'
/// tokens need only ask the tokens again once this has moved.
std::uint64_t DestroyedComponentTotal();

} // namespace Fenwyr::Engine
