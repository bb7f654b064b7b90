#pragma once

#include "engine/base/saving/save_object.hpp"
#include "records/character/player_character_data.hpp"

namespace Fenwyr {

/// How save files hold a character and its records. A read throws `Engine::SaveError` for a missing required entry.
namespace CharacterSurrogates {

/// The class on which "GetObjectData" and "SetObjectData" are raised, with the character and its save object.
inline constexpr std::string_view kHookClass = "PlayerCharacterSerializationSurrogate";
inline constexpr std::string_view kCharacterType = "PlayerCharacterData";

Engine::SaveObject WriteCharacter(const PlayerCharacterData& character);
/// `character` is a fresh record.
void ReadCharacter(const Engine::SaveObject& info, PlayerCharacterData& character);

// For the other files that hold such records. A record without an id gets a new one.
Engine::SaveObject WriteItem(const CharacterItem& item);
CharacterItem ReadItem(const Engine::SaveObject& info);
Engine::SaveObject WriteBuff(const CharacterBuff& buff);
CharacterBuff ReadBuff(const Engine::SaveObject& info);

} // namespace CharacterSurrogates

} // namespace Fenwyr
