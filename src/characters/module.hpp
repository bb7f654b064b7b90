#pragma once

namespace Fenwyr {

/// Registers the authored types of player characters.
void InstallCharacters();

} // namespace Fenwyr
