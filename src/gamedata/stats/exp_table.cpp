#include "gamedata/stats/exp_table.hpp"

#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr {

void ExpTable::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("expTree", expTree);
}

int ExpTable::GetNextLevelExp(int level) const {
    return level >= 1 && level <= std::ssize(expTree) ? expTree[level - 1] : 0;
}

void ExpTable::GetProperCurrentByNextLevelExp(int level, int currentExp, int& properCurrentExp,
                                              int& properNextLevelExp) const {
    properCurrentExp = currentExp;
    properNextLevelExp = GetNextLevelExp(level);
    // Only past the table's last entry is there nothing more to gain, and the bar stays full: at the level of that
    // entry the experience still counts towards the next level.
    if (level > std::ssize(expTree) && level >= 3 && level - 2 < std::ssize(expTree)) {
        properNextLevelExp = expTree[level - 2];
        properCurrentExp = properNextLevelExp;
    }
    properCurrentExp = std::min(properCurrentExp, properNextLevelExp);
}

} // namespace Fenwyr
