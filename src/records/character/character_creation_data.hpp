#pragma once

#include "engine/base/ordered_map.hpp"
#include "records/character/player_character_data.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Fenwyr {

/// What a player picked on the creation screen, with the ids that the new character gets.
struct CharacterCreationChoice {
    std::string id;
    std::string userId;
    std::string characterName;
    int dataId = 0;
    int entityId = 0;
    int factionId = 0;
    std::vector<CharacterDataBoolean> publicBools;
    std::vector<CharacterDataInt32> publicInts;
    std::vector<CharacterDataFloat32> publicFloats;
};

/// The characters and factions that creation offers.
struct CharacterCreationData {
    /// The template characters by entity id, then by class data id.
    Engine::OrderedMap<int, Engine::OrderedMap<int, std::shared_ptr<PlayerCharacterData>>> AvailableCharacters;
    std::vector<int> AvailableFactionIds;

    bool CanCreateCharacter(int dataId, int entityId, int factionId) const;
    /// A copy of the template whose records keep their ids; null when there is no such template.
    std::unique_ptr<PlayerCharacterData> GetCreateCharacterData(const CharacterCreationChoice& choice) const;
    /// The same onto `data`, with fresh record ids; false, changing nothing, when there is no such template.
    bool SetCreateCharacterData(PlayerCharacterData& data, const CharacterCreationChoice& choice) const;
};

} // namespace Fenwyr
