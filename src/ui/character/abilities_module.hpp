#pragma once

namespace Fenwyr {

/// Registers the views of what a character does and keeps: skills, hotkeys, summons, looks and storages.
void InstallUiCharacterAbilities();

} // namespace Fenwyr
