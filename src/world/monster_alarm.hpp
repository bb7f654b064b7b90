#pragma once

namespace Fenwyr {

class BaseCharacterEntity;
class DamageableEntity;

/// Server: the ordinary monsters near a character, its allies excepted, turn their groups on the target.
void RaiseMonsterAlarm(const BaseCharacterEntity& character, float distance, const DamageableEntity& target);

} // namespace Fenwyr
