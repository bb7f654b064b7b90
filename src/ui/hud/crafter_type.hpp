#pragma once

#include "engine/base/objects/enum.hpp"

#include <cstdint>

namespace Fenwyr {

/// Who makes the item of a craft view.
FENWYR_ENUM(CrafterType, std::uint8_t, Character, Npc, Workbench);

} // namespace Fenwyr
