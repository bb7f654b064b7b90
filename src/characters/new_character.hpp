#pragma once

#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

class NewCharacterSetting;

inline namespace PlayerCharacterDataExtensions {

/// Fills a fresh record from its class and the game's start values. An unknown class leaves it untouched.
void SetNewPlayerCharacterData(IPlayerCharacterData& character, const std::string& characterName, int dataId,
                               int entityId, int factionId);
/// The same with start values of the caller's.
void SetNewPlayerCharacterData(IPlayerCharacterData& character, const NewCharacterSetting& start,
                               const std::string& characterName, int dataId, int entityId, int factionId);

/// Brings a stored character into line with today's game data, refunding the points of what it loses.
void ValidateCharacterData(IPlayerCharacterData& character);

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
