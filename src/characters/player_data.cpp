/*
 * Finds hotkeys and quests, clears group membership and tells the time that mutes are measured by,
 * working directly on the character record passed in.
 */
#include "characters/player_data.hpp"

#include "engine/base/tasks/clock.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr {

inline namespace PlayerCharacterDataExtensions {

int IndexOfHotkey(const IPlayerCharacterData& data, std::string_view hotkeyId) {
    return IndexOf(data.Hotkeys(), hotkeyId);
}

int IndexOfQuest(const IPlayerCharacterData& data, int dataId) {
    return IndexOf(data.Quests(), dataId);
}

bool IsMuting(const IPlayerCharacterData& character) {
    // A time of 0 means no mute, and a mute is already over in the very second it names.
    return character.UnmuteTime() > 0 && character.UnmuteTime() > ServerSeconds();
}

void ClearParty(IPlayerCharacterData& character) {
    character.SetPartyId(0);
}

void ClearGuild(IPlayerCharacterData& character) {
    character.SetGuildId(0);
    character.SetGuildRole(0);
    character.SetSharedGuildExp(0);
}

std::int64_t ServerSeconds() {
    // The division drops the fraction, so 1999 milliseconds are second 1.
    return GameAccess::ServerTimestamp().value_or(Engine::Clock::UnixMilliseconds()) / 1000;
}

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
