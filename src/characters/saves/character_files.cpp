/*
 * Turns characters and the buffs of their summons into save files in the data folder, and reads,
 * lists and deletes them there. To save, an id becomes a checked file name, the record becomes a
 * `SaveObject` through `CharacterSurrogates`, and the encoded bytes travel in a `SaveFile` until
 * `Write` puts them on disk. Loading by id, loading buffs and loading the whole folder first
 * finish interrupted saves, then go through `ReadSave`, which checks the stored type and turns
 * read errors into a `Failure`. No state is kept here between calls.
 */
#include "characters/saves/character_files.hpp"

#include "characters/character_transfer.hpp"
#include "characters/saves/character_surrogates.hpp"
#include "core/save_entries.hpp"
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/application.hpp"

#include <filesystem>

namespace Fenwyr {
namespace {

using Engine::Failure;
using Engine::Result;
using Engine::SaveObject;

constexpr std::string_view kTag = "PlayerCharacterDataExtensions";
constexpr std::string_view kExtension = ".sav";
constexpr std::string_view kSummonBuffsSuffix = "_summon_buffs";
constexpr std::string_view kSummonBuffsType = "SummonBuffsSaveData";
constexpr std::string_view kSummonBuffsList = "summonBuffs";
/// What the names of a character's other files contain.
constexpr std::string_view kSideFileMarks[] = {"_world_", "_storage", kSummonBuffsSuffix};

// Finds a mark anywhere in the name, so it serves ids and full file names alike: "abc_storage.sav"
// is a side file, while "my_world.sav" is not, since "_world_" needs its second underscore.
bool IsSideFile(std::string_view name) {
    return std::ranges::any_of(kSideFileMarks,
                               [name](std::string_view mark) { return Engine::Text::Contains(name, mark); });
}

/// The id may come from a host. One that looks like a side file would overwrite another character's.
Result<std::string> FileNameOf(std::string_view id, std::string_view suffix = {}) {
    // The suffix goes before the extension: id "abc" with the summon suffix gives
    // "abc_summon_buffs.sav".
    std::string name = std::string(id).append(suffix).append(kExtension);
    // The mark test looks at the id alone. On the full name it would refuse the summon buffs' own
    // files, whose suffix is one of the marks.
    if (!Engine::Files::IsSafeName(name) || Engine::Text::Contains(id, "..") || IsSideFile(id)) {
        return Failure{"\"" + std::string(id) + "\" cannot be the id of a saved character"};
    }
    return name;
}

// Joins without checking, so a name built from an id has to pass through `FileNameOf` first.
std::string PathOf(std::string_view fileName) {
    return Engine::Files::Join(Engine::Application::DataFolder(), fileName);
}

/// Completes a save that a crash interrupted.
void RecoverSaves() {
    if (const Result<> recovered = Engine::Files::Recover(Engine::Application::DataFolder()); !recovered) {
        Engine::Log::Error(kTag, recovered.Reason());
    }
}

/// Gives the root object to `read`, unless there is no such file. Its type may be stored without the namespace.
template <typename Read>
Result<> ReadSave(const std::string& path, std::string_view type, Read read) {
    // `read` does not run here, so whatever it would have filled stays untouched and the caller
    // sees success.
    if (!Engine::Files::Exists(path)) {
        return {};
    }
    const auto failure = [&path](std::string_view reason) {
        return Failure{"Cannot read " + path + ": " + std::string(reason)};
    };
    const Result<SaveObject> root = SaveObject::Read(path);
    if (!root) {
        return Failure{root.Reason()};
    }
    // For the character type, both "PlayerCharacterData" and "Fenwyr.PlayerCharacterData" pass.
    // The check comes before `read`, so a save of another kind never reaches the reader.
    if (root->typeName != type && root->typeName != "Fenwyr." + std::string(type)) {
        return failure("it holds " + root->typeName);
    }
    // Only `SaveError` becomes a failure; another exception from `read` goes on to the caller.
    try {
        read(*root);
    } catch (const Engine::SaveError& error) {
        return failure(error.what());
    }
    return {};
}

/// A folder named like a save holds no character, and is not passed over in silence.
void ReportFoldersNamedLikeSaves(const std::string& folder) {
    std::error_code error;
    // The error code forms of the iterator calls do not throw for file system errors; a folder
    // that cannot be listed just ends the loop.
    for (std::filesystem::directory_iterator entry(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().native();
        std::error_code unreadable;
        if (name.ends_with(kExtension) && !IsSideFile(name) && entry->is_directory(unreadable)) {
            Engine::Log::Error(kTag, "Cannot read {}: it is a folder, not a saved character", entry->path().native());
        }
    }
}

// An encoding failure is passed on with its reason, and nothing is written.
Result<> WriteEncoded(const Result<SaveFile>& file) {
    return file ? file->Write() : Failure{file.Reason()};
}

} // namespace

Result<> SaveFile::Write() const {
    return Engine::Files::Write(PathOf(name), bytes);
}

// Makes the name before the bytes, so a refused id costs no encoding.
Result<SaveFile> SummonBuffsSaveData::Encode(std::string_view id) const {
    const Result<std::string> name = FileNameOf(id, kSummonBuffsSuffix);
    if (!name) {
        return Failure{name.Reason()};
    }
    SaveObject root("Fenwyr." + std::string(kSummonBuffsType));
    AddListValue(root, kSummonBuffsList, summonBuffs, CharacterSurrogates::WriteBuff);
    return SaveFile{*name, root.Encode()};
}

Result<> SummonBuffsSaveData::SavePersistentData(std::string_view id) const {
    return WriteEncoded(Encode(id));
}

Result<> SummonBuffsSaveData::LoadPersistentData(std::string_view id) {
    // Cleared before the id is checked, so that each early return leaves the list empty rather
    // than holding an earlier character's buffs.
    summonBuffs.clear();
    const Result<std::string> name = FileNameOf(id, kSummonBuffsSuffix);
    if (!name) {
        return Failure{name.Reason()};
    }
    RecoverSaves();
    return ReadSave(PathOf(*name), kSummonBuffsType, [this](const SaveObject& root) {
        summonBuffs = GetListValue(root, kSummonBuffsList, CharacterSurrogates::ReadBuff);
    });
}

inline namespace PlayerCharacterDataExtensions {

// Unlike `SavePersistentCharacterData`, which skips a character without an id, this answers with a
// failure, since it has no file to hand back.
Result<SaveFile> EncodePersistentCharacterData(const IPlayerCharacterData& characterData) {
    if (characterData.Id().empty()) {
        return Failure{"A character without an id has no file"};
    }
    const Result<std::string> name = FileNameOf(characterData.Id());
    if (!name) {
        return Failure{name.Reason()};
    }
    // `WriteCharacter` needs the concrete record and the caller's character must keep its own
    // time, so a clone is stamped and written. The stamp follows the cloning so that nothing
    // cloned can replace it.
    PlayerCharacterData copy;
    CloneTo(characterData, copy);
    copy.SetLastUpdate(Engine::Clock::UnixSeconds());
    return SaveFile{*name, CharacterSurrogates::WriteCharacter(copy).Encode()};
}

Result<> SavePersistentCharacterData(const IPlayerCharacterData& characterData) {
    return characterData.Id().empty() ? Result<>() : WriteEncoded(EncodePersistentCharacterData(characterData));
}

Result<> LoadPersistentCharacterData(IPlayerCharacterData& characterData, const std::string& path) {
    return ReadSave(path, CharacterSurrogates::kCharacterType, [&characterData](const SaveObject& root) {
        // `ReadCharacter` fills its target as it goes and may throw halfway. Reading into a fresh
        // record and cloning only at the end keeps a damaged file from leaving the caller with
        // half a character.
        PlayerCharacterData loaded;
        CharacterSurrogates::ReadCharacter(root, loaded);
        CloneTo(loaded, characterData);
    });
}

Result<> LoadPersistentCharacterDataById(IPlayerCharacterData& characterData, std::string_view id) {
    const Result<std::string> name = FileNameOf(id);
    if (!name) {
        return Failure{name.Reason()};
    }
    // Recovery has to precede the read, which could otherwise meet the state from before the
    // interrupted save was completed.
    RecoverSaves();
    return LoadPersistentCharacterData(characterData, PathOf(*name));
}

std::vector<std::unique_ptr<PlayerCharacterData>> LoadAllPersistentCharacterData() {
    // Done once, before listing; the loop then loads by path, which does not repeat the recovery
    // for each file.
    RecoverSaves();
    ReportFoldersNamedLikeSaves(Engine::Application::DataFolder());
    std::vector<std::unique_ptr<PlayerCharacterData>> characters;
    for (const std::string& path : Engine::Files::List(Engine::Application::DataFolder(), kExtension)) {
        const std::string name = Engine::Files::Name(path);
        // A file named just ".sav" has no id in front of the extension. Side files share the
        // extension and would fail the type check as characters.
        if (name == kExtension || IsSideFile(name)) {
            continue;
        }
        auto character = std::make_unique<PlayerCharacterData>();
        if (const Result<> loaded = LoadPersistentCharacterData(*character, path)) {
            characters.push_back(std::move(character));
        } else {
            // One bad file costs only its own character; the loop goes on to the next.
            Engine::Log::Error(kTag, loaded.Reason());
        }
    }
    return characters;
}

void DeletePersistentCharacterData(std::string_view id) {
    if (id.empty()) {
        Engine::Log::Warning(kTag, "Cannot delete character: character id is empty");
        return;
    }
    const Result<std::string> name = FileNameOf(id);
    // A refused id takes the same route as a failed deletion, so both are logged below; the caller
    // gets no result.
    const Result<> deleted = name ? Engine::Files::Delete(PathOf(*name)) : Failure{name.Reason()};
    if (!deleted) {
        Engine::Log::Error(kTag, "Cannot delete character: {}", deleted.Reason());
    }
}

void DeletePersistentCharacterData(const IPlayerCharacterData* characterData) {
    if (characterData) {
        DeletePersistentCharacterData(characterData->Id());
    } else {
        Engine::Log::Warning(kTag, "Cannot delete character: character data is empty");
    }
}

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
