#pragma once

#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <string>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class IPlayerCharacterData;

/// What party, guild and friend lists know of one character.
struct SocialCharacterData {
    std::string id;
    std::string userId;
    std::string characterName;
    int dataId = 0;
    int level = 0;
    int factionId = 0;
    int partyId = 0;
    int guildId = 0;
    std::uint8_t guildRole = 0;
    int currentHp = 0;
    int maxHp = 0;
    int currentMp = 0;
    int maxMp = 0;
    int iconDataId = 0;
    int frameDataId = 0;
    int titleDataId = 0;
    /// A number that the list carrying the entry gives its meaning, such as a ranking's score.
    int amount = 0;

    /// Leaves the maxima 0, since stored data has no computed stats. The user id is never filled in.
    static SocialCharacterData Create(const IPlayerCharacterData& character);
    static SocialCharacterData Create(const BasePlayerCharacterEntity& character);

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
    void SerializeWithoutHpMp(ByteWriter& writer) const;
    void DeserializeWithoutHpMp(ByteReader& reader);

    bool operator==(const SocialCharacterData&) const = default;
};

} // namespace Fenwyr
