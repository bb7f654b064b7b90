#pragma once

namespace Fenwyr {

class BaseGameEntity;
class ITargetableEntity;

/// Questions about targets that the controllers and their detectors share. Each takes null.
namespace Targeting {

/// The entity itself, or the one behind a hit box.
BaseGameEntity* GameEntityOf(const ITargetableEntity* target);
/// Whether it is a monster whose definition takes no damage at all.
bool IsUnharmableMonster(const ITargetableEntity* target);
/// The layers of other players and of monsters.
int CharacterLayerMask();

} // namespace Targeting

} // namespace Fenwyr
