/*
 * Lists the fields of factions, titles and other unlockable definitions by name, and calculates a
 * standing buff when it is first asked for.
 */
#include "game/definitions/insignia.hpp"

#include "engine/base/objects/fields.hpp"
#include "game/caches/calculated_buff.hpp"

namespace Fenwyr {

void UnlockRequirement::Describe(Engine::Fields& fields) {
    fields.Add("isLocked", isLocked);
    fields.Add("progression", progression);
}

// The level is fixed at 1, and later changes to `buff` do not reach the result. A copy made after
// the first call shares the same calculated object.
const CalculatedBuff& StandingBuff::CacheBuff() const {
    if (!_cacheBuff) {
        _cacheBuff = std::make_shared<CalculatedBuff>(&buff, 1);
    }
    return *_cacheBuff;
}

void Faction::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("isLocked", isLocked);
    fields.Add("buff", buff);
}

void UnlockableGameData::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("unlockRequirement", unlockRequirement);
}

// This does not go through UnlockableGameData::Describe, so a field added there must be added here
// as well.
void PlayerTitle::Describe(Engine::Fields& fields) {
    // A title declares its value range before the unlock requirement it shares with icons and frames.
    BaseGameData::Describe(fields);
    fields.Add("minValue", minValue, Engine::Effect::None);
    fields.Add("maxValue", maxValue, Engine::Effect::None);
    fields.Add("unlockRequirement", unlockRequirement);
    fields.Add("buff", buff);
}

} // namespace Fenwyr
