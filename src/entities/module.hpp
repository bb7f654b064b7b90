#pragma once

namespace Fenwyr {

/// Registers the authored types of characters, their components and combat.
void InstallEntities();

} // namespace Fenwyr
