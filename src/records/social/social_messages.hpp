#pragma once

#include "engine/base/objects/enum.hpp"
#include "records/social/guild_data.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Fenwyr {

/// One change among the members of a party or guild.
struct UpdateSocialMemberMessage {
    FENWYR_MEMBER_ENUM(UpdateType, std::uint8_t, Add, Update, Remove, Clear);

    UpdateType type = UpdateType::Add;
    int socialId = 0;
    /// A removal carries only the id.
    SocialCharacterData character;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// All members of a party, guild or friend list at once.
struct UpdateSocialMembersMessage {
    int id = 0;
    std::vector<SocialCharacterData> members;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// One change of a party; only the fields that its type needs are sent.
struct UpdatePartyMessage {
    FENWYR_MEMBER_ENUM(UpdateType, std::uint8_t, Create, ChangeLeader, Setting, Terminate, Member);

    UpdateType type = UpdateType::Create;
    int id = 0;
    bool shareExp = false;
    bool shareItem = false;
    /// The leader.
    std::string characterId;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// One change of a guild; only the fields that its type needs are sent.
struct UpdateGuildMessage {
    FENWYR_MEMBER_ENUM(UpdateType, std::uint8_t, Create, ChangeLeader, SetGuildMessage, SetGuildMessage2, SetGuildRole,
                       SetGuildMemberRole, SetSkillLevel, LevelExpSkillPoint, Terminate, SetGold, SetScore, SetOptions,
                       SetAutoAcceptRequests, SetRank, UpdateStorage, Member);

    UpdateType type = UpdateType::Create;
    int id = 0;
    std::string guildName;
    /// Carries either notice.
    std::string guildMessage;
    std::string characterId;
    std::uint8_t guildRole = 0;
    GuildRoleData guildRoleData;
    /// The guild's level, or that of the skill `dataId`.
    int level = 0;
    int exp = 0;
    int skillPoint = 0;
    int gold = 0;
    int score = 0;
    std::string options;
    bool autoAcceptRequests = false;
    int rank = 0;
    int dataId = 0;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

} // namespace Fenwyr
