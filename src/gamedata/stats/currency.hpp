#pragma once

#include "gamedata/base_game_data.hpp"

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// A currency beside gold.
class Currency : public BaseGameData {
public:
    /// Takes part in the weekly leaderboard reset.
    bool canResetWeekly = false;
    /// Bounds for authors.
    int minAmount = 0;
    int maxAmount = 0;

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr
