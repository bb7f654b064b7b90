#pragma once

#include "engine/assets/asset.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// The experience needed to pass each level.
class ExpTable : public Engine::Asset {
public:
    /// Element i is needed to pass level i + 1.
    std::vector<int> expTree;

    void Describe(Engine::Fields& fields) override;
    /// 0 outside the table.
    int GetNextLevelExp(int level) const;
    /// The two numbers of an experience bar, which is full once the table has no next level.
    void GetProperCurrentByNextLevelExp(int level, int currentExp, int& properCurrentExp,
                                        int& properNextLevelExp) const;
};

} // namespace Fenwyr
