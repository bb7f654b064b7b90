#pragma once

#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr {

/// Custom values are read and written on their lists: `GetValue(player.PrivateInts(), key)`, `SetValue`, `IndexOf`.
inline namespace PlayerCharacterDataExtensions {

/// The class on which the static hooks of these operations are raised.
inline std::string ClassType = "PlayerCharacterDataExtensions";

// The first matching index, or -1.
int IndexOfHotkey(const IPlayerCharacterData& data, std::string_view hotkeyId);
int IndexOfQuest(const IPlayerCharacterData& data, int dataId);

bool IsMuting(const IPlayerCharacterData& character);
void ClearParty(IPlayerCharacterData& character);
void ClearGuild(IPlayerCharacterData& character);

/// The server's Unix seconds, or this machine's without a network manager.
std::int64_t ServerSeconds();

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
