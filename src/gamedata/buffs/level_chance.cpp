/*
 * Turns a summed chance into the chance against one level, rolls it, or lists it level by level;
 * the roll and the list both take their values from ByLevel.
 */
#include "gamedata/buffs/level_chance.hpp"

#include "core/text/shown.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/text/text.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Fenwyr {

float LevelChance::ByLevel(float total, int level) const {
    const float capped = cap > 0.0f ? std::min(total, cap) : total;
    float value = std::min(capped / static_cast<float>(level), 1.0f);
    // Levels past the end of the list use its last entry: with caps of 0.8 and 0.3, level 5 is
    // held to 0.3. The level check keeps the index from wrapping below zero.
    if (!capEachLevels.empty() && level >= 1) {
        value = std::min(value, capEachLevels[std::min<std::size_t>(level, capEachLevels.size()) - 1]);
    }
    return value;
}

bool LevelChance::Roll(float total, int level) const {
    const float chance = ByLevel(total, level);
    // The first test keeps a draw of exactly 0 from passing a zero chance.
    return chance > 0.0f && Engine::Random::Value() <= chance;
}

std::string LevelChance::EntriesText(float total, std::string_view format, std::string_view separator) const {
    const float capped = std::min(cap, total);
    std::vector<std::string> entries;
    // A capped total of 2.5 gives levels 1 to 3, at 100, 100 and 83.33 percent; a total of exactly
    // 2 stops after level 2.
    for (int level = 1; capped > static_cast<float>(level - 1); ++level) {
        const float percent = ByLevel(capped, level) * 100.0f;
        entries.push_back(Engine::Text::Format(format, Shown::N0(level), Shown::N2(percent)));
    }
    return Engine::Text::Join(entries, separator);
}

} // namespace Fenwyr
