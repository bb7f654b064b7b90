#pragma once

#include "records/character/character_summon.hpp"

namespace Fenwyr {

/// Supplies and runs the creatures of summons of the type `Custom`.
class ICustomSummonManager {
public:
    virtual ~ICustomSummonManager() = default;

    virtual SummonTemplate GetPrefab() = 0;
    virtual void UnSummon(const CharacterSummon& summon) = 0;
    virtual void Update(const CharacterSummon& summon, float deltaTime) = 0;
};

} // namespace Fenwyr
