#pragma once

namespace Fenwyr {

/// Registers the party views, the social rows and the guild role and skill views.
void InstallSocialGroups();

} // namespace Fenwyr
