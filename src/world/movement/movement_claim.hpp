#pragma once

#include <algorithm>

namespace Fenwyr {

/// A distance that an owner claims to have covered, against what its speed allows.
class MovementClaim {
public:
    MovementClaim(float distance, float speed, float seconds)
        : _distance(distance), _allowed(std::max(kNegligible, speed * seconds)) {}

    /// The slack is what the last accepted claim left over.
    bool IsAcceptable(float slack) const { return _distance <= kNegligible || _distance <= _allowed + slack; }
    /// Negative when it has drawn on the slack.
    float Leftover() const { return _allowed - _distance; }
    /// How far a refused claim gets.
    float Granted() const { return std::min(_distance, _allowed); }

private:
    static constexpr float kNegligible = 0.001f;

    float _distance;
    float _allowed;
};

} // namespace Fenwyr
