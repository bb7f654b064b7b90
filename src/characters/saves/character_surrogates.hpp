#pragma once

#include "engine/base/saving/save_object.hpp"
#include "records/character/player_character_data.hpp"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Fenwyr {

/// How save files hold a character and its records. A read throws `Engine::SaveError` for a missing required entry.
namespace CharacterSurrogates {

/// The class on which "GetObjectData" is raised with the character, its save object and the `SaveContext`, and
/// "SetObjectData" with those and the `SurrogateSelector` too.
inline constexpr std::string_view kHookClass = "PlayerCharacterSerializationSurrogate";
/// The class on which "AddAllCharacterRelatesDataSurrogate" is raised with the `SurrogateSelector`.
inline constexpr std::string_view kHelpersClass = "PlayerCharacterDataExtensions";
inline constexpr std::string_view kCharacterType = "PlayerCharacterData";

/// What the surrogates are told of the save under way. Every character is written to and read from a file of its
/// own, so there is nothing more to tell.
struct SaveContext {};

/// The save forms of a character and its records, by type name. Hooks that keep records of their own in a character's
/// file add forms for them, and find every form here when they read.
class SurrogateSelector {
public:
    /// A record goes in and comes out as itself; the character goes in as a `const PlayerCharacterData*` and comes
    /// out as a `std::shared_ptr<PlayerCharacterData>`.
    struct Surrogate {
        std::function<Engine::SaveObject(const std::any& record)> getObjectData;
        /// Throws `Engine::SaveError` as the character's own reading does.
        std::function<std::any(const Engine::SaveObject& info)> setObjectData;
    };

    /// Replaces the form that the type had.
    void AddSurrogate(std::string typeName, Surrogate surrogate);
    /// Null for a type without a form.
    const Surrogate* GetSurrogate(std::string_view typeName) const;

private:
    std::map<std::string, Surrogate, std::less<>> _surrogates;
};

/// Adds the forms of the character and of the records that it holds, then raises the hook of the same name.
void AddAllCharacterRelatesDataSurrogate(SurrogateSelector& surrogateSelector);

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
