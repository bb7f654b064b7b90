#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Fenwyr {

/// A chance that is shared out over the level that it works against, under an overall and a per-level cap.
struct LevelChance {
    /// 0 or less means no cap on the roll.
    float cap;
    std::span<const float> capEachLevels;

    float ByLevel(float total, int level) const;
    bool Roll(float total, int level) const;
    std::string EntriesText(float total, std::string_view format, std::string_view separator) const;
};

} // namespace Fenwyr
