#pragma once

namespace Fenwyr {

/// Registers the NPC dialog, the quest views and the quest notes.
void InstallStory();

} // namespace Fenwyr
