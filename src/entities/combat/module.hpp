#pragma once

namespace Fenwyr {

/// Registers the action components, deliveries, damage and buff entities, monster behaviour and character sounds.
void InstallCombat();

} // namespace Fenwyr
