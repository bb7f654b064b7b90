#pragma once

#include <string>
#include <vector>

namespace Fenwyr {

/// Reserves loot for some characters during the game's loot lock duration.
class LootLock {
public:
    /// Starts the lock now. Without looters it keeps nobody out.
    void Start(const std::vector<std::string>& looters);
    /// Character ids, each once, in the order given.
    const std::vector<std::string>& Looters() const { return _looters; }
    bool IsRunning() const;
    bool Admits(const std::string& characterId) const;
    /// How long it keeps others out yet; none once it has run out.
    float SecondsLeft() const;

private:
    float Age() const;

    std::vector<std::string> _looters;
    double _dropTime = 0.0;
};

} // namespace Fenwyr
