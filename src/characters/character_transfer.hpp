#pragma once

#include "engine/base/bytes.hpp"
#include "engine/base/enum.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

/// The optional parts of a whole character. `Transforms` is the current position and rotation.
FENWYR_FLAGS(CharacterParts, std::uint16_t, None = 0, Transforms = 1 << 0, RespawningMap = 1 << 1,
             EquipWeapons = 1 << 2, Attributes = 1 << 3, Skills = 1 << 4, SkillUsages = 1 << 5, Buffs = 1 << 6,
             EquipItems = 1 << 7, NonEquipItems = 1 << 8, Summons = 1 << 9, Hotkeys = 1 << 10, Quests = 1 << 11,
             Currencies = 1 << 12, ServerCustomData = 1 << 13, PrivateCustomData = 1 << 14, PublicCustomData = 1 << 15,
             All = 65535);

/// Each of these ends by raising the static hook of its own name, with its first two arguments.
inline namespace PlayerCharacterDataExtensions {

/// The bytes do not say which parts they hold, so both ends must name the same.
void SerializeCharacterData(const IPlayerCharacterData& characterData, ByteWriter& writer,
                            CharacterParts parts = CharacterParts::All);
/// Parts that are left out keep their values. A failed read throws half-way, so read a peer's bytes into a fresh
/// record.
void DeserializeCharacterData(IPlayerCharacterData& characterData, ByteReader& reader,
                              CharacterParts parts = CharacterParts::All);

/// The current map goes with `Transforms`, and the respawn point is always copied. With `generateNewIdForRelatesData`
/// items, buffs and summons get new ids.
void CloneTo(const IPlayerCharacterData& from, IPlayerCharacterData& to, CharacterParts parts = CharacterParts::All,
             bool generateNewIdForRelatesData = false);

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
