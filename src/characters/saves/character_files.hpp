#pragma once

#include "engine/base/result.hpp"
#include "records/character/player_character_data.hpp"

#include <memory>

namespace Fenwyr {

/// A file of the data folder that is ready to be written, alone or in an `Engine::Files::Group`.
struct SaveFile {
    std::string name;
    std::string bytes;

    /// Replaces the file in one step.
    Engine::Result<> Write() const;
};

/// The buffs of a local character's summons, which have a file of their own.
struct SummonBuffsSaveData {
    std::vector<CharacterBuff> summonBuffs;

    Engine::Result<SaveFile> Encode(std::string_view id) const;
    Engine::Result<> SavePersistentData(std::string_view id) const;
    /// A missing file is no failure; it and a failure both leave no buffs.
    Engine::Result<> LoadPersistentData(std::string_view id);
};

/// The characters of this device, one file each. Every operation refuses an id that could lead out of the data folder.
inline namespace PlayerCharacterDataExtensions {

/// The file is stamped with the present time; the character is not.
Engine::Result<SaveFile> EncodePersistentCharacterData(const IPlayerCharacterData& characterData);
/// A character without an id is not saved, and that is no failure.
Engine::Result<> SavePersistentCharacterData(const IPlayerCharacterData& characterData);

// A missing file is no failure; it and a failure both leave the character as it was.
Engine::Result<> LoadPersistentCharacterData(IPlayerCharacterData& characterData, const std::string& path);
Engine::Result<> LoadPersistentCharacterDataById(IPlayerCharacterData& characterData, std::string_view id);
/// A file that cannot be read is logged and left as it is.
std::vector<std::unique_ptr<PlayerCharacterData>> LoadAllPersistentCharacterData();

// The character's other files stay.
void DeletePersistentCharacterData(std::string_view id);
void DeletePersistentCharacterData(const IPlayerCharacterData* characterData);

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
