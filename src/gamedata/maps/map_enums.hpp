#pragma once

#include "engine/base/objects/enum.hpp"

#include <cstdint>

namespace Fenwyr {

FENWYR_ENUM(PvpMode, std::uint8_t, None, Pvp, FactionPvp, GuildPvp);
FENWYR_ENUM(WarpPortalType, std::uint8_t, Default, EnterInstance);
/// What becomes of a dying player's items.
FENWYR_ENUM(PlayerItemDropMode, std::uint8_t, None, AlwaysDrop, PkPunishmentDrop);

} // namespace Fenwyr
