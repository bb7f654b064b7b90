#pragma once

namespace Fenwyr {

/// Makes the guild war a part of every game network manager, with its map rules, monsters and dialog condition.
void InstallGuildWar();

} // namespace Fenwyr
