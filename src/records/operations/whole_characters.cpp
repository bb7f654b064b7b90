/*
 * Handles characters as a whole: it creates new ones from templates, passes their serialization on
 * to the transfer functions and marks their cached stats as outdated. Both creation methods share
 * CreateFromTemplate and differ in where the result goes and whether new ids are generated.
 */
#include "characters/character_transfer.hpp"
#include "game/caches/character_data_cache.hpp"
#include "records/character/character_creation_data.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

// The templates are grouped by entityId first and by dataId within that, the reverse of the
// parameter order. The map keeps ownership of the result.
const PlayerCharacterData* FindTemplate(const CharacterCreationData& creation, int dataId, int entityId) {
    const auto* byClass = creation.AvailableCharacters.Find(entityId);
    return byClass ? byClass->ValueOr(dataId).get() : nullptr;
}

bool CreateFromTemplate(const CharacterCreationData& creation, const CharacterCreationChoice& choice,
                        bool generateNewIds, PlayerCharacterData& data) {
    const PlayerCharacterData* source = FindTemplate(creation, choice.dataId, choice.entityId);
    if (!source) {
        return false;
    }
    // The clone comes first because it copies all parts; the player's choices set before it could
    // be overwritten by the template's values.
    CloneTo(*source, data, CharacterParts::All, generateNewIds);
    data.SetId(choice.id);
    data.SetUserId(choice.userId);
    data.SetCharacterName(choice.characterName);
    data.SetFactionId(choice.factionId);
    data.SetPublicBools(choice.publicBools);
    data.SetPublicInts(choice.publicInts);
    data.SetPublicFloats(choice.publicFloats);
    return true;
}

} // namespace

void CharacterData::MarkToMakeCaches() {
    // A cache that is made later starts out marked.
    if (_statCache) {
        CharacterDataCacheManager::MarkToMakeCaches(*this);
    }
}

void PlayerCharacterData::Serialize(ByteWriter& writer) const {
    SerializeCharacterData(*this, writer);
}

void PlayerCharacterData::Deserialize(ByteReader& reader) {
    DeserializeCharacterData(*this, reader);
}

// Needs both a template and a listed faction. The two methods below look for the template only.
bool CharacterCreationData::CanCreateCharacter(int dataId, int entityId, int factionId) const {
    return FindTemplate(*this, dataId, entityId) && std::ranges::count(AvailableFactionIds, factionId) > 0;
}

// Gives null when no template matches, and keeps the template's inner ids, unlike
// SetCreateCharacterData, which asks for new ones.
std::unique_ptr<PlayerCharacterData>
CharacterCreationData::GetCreateCharacterData(const CharacterCreationChoice& choice) const {
    auto data = std::make_unique<PlayerCharacterData>();
    return CreateFromTemplate(*this, choice, false, *data) ? std::move(data) : nullptr;
}

bool CharacterCreationData::SetCreateCharacterData(PlayerCharacterData& data,
                                                   const CharacterCreationChoice& choice) const {
    return CreateFromTemplate(*this, choice, true, data);
}

} // namespace Fenwyr
