/*
 * Defines the shared blank records here because each class is still incomplete inside its own
 * body.
 */
#include "records/character/small_records.hpp"

namespace Fenwyr {

const CharacterAttribute CharacterAttribute::Empty;
const CharacterCurrency CharacterCurrency::Empty;
const CharacterSkill CharacterSkill::Empty;
const CharacterHotkey CharacterHotkey::Empty;

} // namespace Fenwyr
