/*
 * Copies a character's stored data into a list entry and converts entries to and from bytes. The
 * full form is the short form followed by four HP and MP values. The bytes do not tell which form
 * they hold, so a reader must call the counterpart of the method that wrote them.
 */
#include "records/social/social_character_data.hpp"

#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

SocialCharacterData SocialCharacterData::Create(const IPlayerCharacterData& character) {
    // Designated initializers have to follow the order in which the struct declares its fields.
    // Fields left out, such as amount, keep their defaults.
    return {
        .id = character.Id(),
        .characterName = character.CharacterName(),
        .dataId = character.DataId(),
        .level = character.Level(),
        .factionId = character.FactionId(),
        .partyId = character.PartyId(),
        .guildId = character.GuildId(),
        .guildRole = character.GuildRole(),
        .currentHp = character.CurrentHp(),
        .currentMp = character.CurrentMp(),
        .iconDataId = character.IconDataId(),
        .frameDataId = character.FrameDataId(),
        .titleDataId = character.TitleDataId(),
    };
}

void SocialCharacterData::Serialize(ByteWriter& writer) const {
    SerializeWithoutHpMp(writer);
    writer.Write(currentHp, maxHp, currentMp, maxMp);
}

void SocialCharacterData::Deserialize(ByteReader& reader) {
    DeserializeWithoutHpMp(reader);
    reader.Read(currentHp, maxHp, currentMp, maxMp);
}

void SocialCharacterData::SerializeWithoutHpMp(ByteWriter& writer) const {
    writer.Write(id, userId, characterName, dataId, level, factionId, partyId, guildId, guildRole);
    writer.Write(iconDataId, frameDataId, titleDataId, amount);
}

void SocialCharacterData::DeserializeWithoutHpMp(ByteReader& reader) {
    reader.Read(id, userId, characterName, dataId, level, factionId, partyId, guildId, guildRole);
    reader.Read(iconDataId, frameDataId, titleDataId, amount);
}

} // namespace Fenwyr
