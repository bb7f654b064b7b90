#pragma once

namespace Fenwyr {

/// Registers the views of a character: its panel, amounts, buffs, skills, hotkeys and looks.
void InstallUiCharacter();

} // namespace Fenwyr
