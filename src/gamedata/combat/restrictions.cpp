/*
 * Lists the flags of both restriction types under the keys by which their fields are described.
 * MovementRestriction::None relies on the member defaults, all false, so a flag added with a true
 * default would make None restrict something.
 */
#include "gamedata/combat/restrictions.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr {

const MovementRestriction MovementRestriction::None;

void MovementRestriction::Describe(Engine::Fields& fields) {
    fields.Add("jumpRestricted", jumpRestricted);
    fields.Add("dashRestricted", dashRestricted);
    fields.Add("turnRestricted", turnRestricted);
}

void ActionRestriction::Describe(Engine::Fields& fields) {
    fields.Add("restrictedWhileAirborne", restrictedWhileAirborne);
    fields.Add("restrictedWhileCrouching", restrictedWhileCrouching);
    fields.Add("restrictedWhileCrouchMoving", restrictedWhileCrouchMoving);
    fields.Add("restrictedWhileCrawling", restrictedWhileCrawling);
    fields.Add("restrictedWhileCrawlMoving", restrictedWhileCrawlMoving);
}

} // namespace Fenwyr
