#pragma once

#include "core/text/ui_text_keys.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

/// Raising and resetting attributes and skills, on the server. Where `itemIndex` is 0 or more, one of that inventory
/// item pays; otherwise the points must be there, and the caller spends them afterwards.
inline namespace PlayerCharacterDataExtensions {

bool AddAttribute(IPlayerCharacterData& characterData, UITextKeys& gameMessage, int dataId, int amount = 1,
                  int itemIndex = -1);
/// Gives the points back.
bool ResetAttributes(IPlayerCharacterData& characterData, int itemIndex = -1);

/// Adds levels or, for a skill with a `baseChance`, reads a book. The player is told the outcome; a failed reading
/// still answers true, with `UI_FAIL`.
bool AddSkill(IPlayerCharacterData& characterData, UITextKeys& gameMessageType, int dataId, int level = 1,
              int itemIndex = -1);
/// Gives nothing back.
void ResetSkill(IPlayerCharacterData& characterData, int skillId);
/// Leaves one skill point for each character level.
bool ResetSkills(IPlayerCharacterData& characterData, int itemIndex = -1);

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
