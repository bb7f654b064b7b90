#pragma once

namespace Fenwyr {

/// Registers the player menu, mail, friends, faction and guild views.
void InstallSocialViews();

} // namespace Fenwyr
