/*
 * Describes a currency's fields after those of BaseGameData; the two amount bounds are added with
 * Effect::None, unlike canResetWeekly.
 */
#include "gamedata/stats/currency.hpp"

#include "engine/base/objects/fields.hpp"
#include "gamedata/base_game_data.hpp"

namespace Fenwyr {

void Currency::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("canResetWeekly", canResetWeekly);
    fields.Add("minAmount", minAmount, Engine::Effect::None);
    fields.Add("maxAmount", maxAmount, Engine::Effect::None);
}

} // namespace Fenwyr
