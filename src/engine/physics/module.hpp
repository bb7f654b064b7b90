#pragma once

namespace Fenwyr::Engine {

/// Registers the colliders and bodies, and makes every fixed step simulate and then raise trigger and contact events.
void InstallPhysics();

} // namespace Fenwyr::Engine
