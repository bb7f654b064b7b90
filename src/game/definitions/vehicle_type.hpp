#pragma once

#include "gamedata/base_game_data.hpp"

namespace Fenwyr {

/// Names a kind of vehicle.
class VehicleType : public BaseGameData {};

} // namespace Fenwyr
