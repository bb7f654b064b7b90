#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/base/saving/bytes.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

/// The optional parts of a whole character. `WithTransforms` is the current position and rotation.
FENWYR_FLAGS(CharacterParts, std::uint16_t, None = 0, WithTransforms = 1 << 0, WithRespawningMap = 1 << 1,
             WithEquipWeapons = 1 << 2, WithAttributes = 1 << 3, WithSkills = 1 << 4, WithSkillUsages = 1 << 5,
             WithBuffs = 1 << 6, WithEquipItems = 1 << 7, WithNonEquipItems = 1 << 8, WithSummons = 1 << 9,
             WithHotkeys = 1 << 10, WithQuests = 1 << 11, WithCurrencies = 1 << 12, WithServerCustomData = 1 << 13,
             WithPrivateCustomData = 1 << 14, WithPublicCustomData = 1 << 15, All = 65535);

/// Each of these ends by raising the static hook of its own name, with its first two arguments.
inline namespace PlayerCharacterDataExtensions {

/// The bytes do not say which parts they hold, so both ends must name the same.
void SerializeCharacterData(const IPlayerCharacterData& characterData, ByteWriter& writer,
                            CharacterParts parts = CharacterParts::All);
/// Parts that are left out keep their values. A failed read throws half-way, so read a peer's bytes into a fresh
/// record.
void DeserializeCharacterData(IPlayerCharacterData& characterData, ByteReader& reader,
                              CharacterParts parts = CharacterParts::All);

/// The current map goes with `WithTransforms`, and the respawn point is always copied. With
/// `generateNewIdForRelatesData` items, buffs and summons get new ids.
void CloneTo(const IPlayerCharacterData& from, IPlayerCharacterData& to, CharacterParts parts = CharacterParts::All,
             bool generateNewIdForRelatesData = false);

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
