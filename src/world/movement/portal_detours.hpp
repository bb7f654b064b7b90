#pragma once

#include "engine/base/math/math.hpp"

#include <vector>

namespace Fenwyr {

class BaseGameEntity;

/// Whether portals that send on whoever walks in would send this walker: a player's character, or what one drives.
bool IsSentOnByPortals(const BaseGameEntity& walker);

/// Bends a walk from `start` along the corners of `path` round every portal that sends on whoever walks in, so that a
/// body of this radius passes it by. A walk that ends in such a portal, or starts beside one, goes into it as before.
/// Where the ground gives no way round, the walk ends short of the portal.
void KeepWalkClearOfPortals(const Vector3& start, float radius, std::vector<Vector3>& path);

} // namespace Fenwyr
