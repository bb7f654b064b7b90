#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/base/saving/bytes.hpp"

#include <string>

namespace Fenwyr {

/// An invitation to join a guild, as the invited player sees it.
struct GuildInvitationData {
    std::string InviterId;
    std::string InviterName;
    int InviterLevel = 0;
    int GuildId = 0;
    std::string GuildName;
    int GuildLevel = 0;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// An invitation to join a party, as the invited player sees it.
struct PartyInvitationData {
    std::string InviterId;
    std::string InviterName;
    int InviterLevel = 0;
    int PartyId = 0;
    bool ShareExp = false;
    bool ShareItem = false;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// The optional fields that a `GuildListEntry` carries.
FENWYR_FLAGS(GuildListFieldOptions, int, None = 0, GuildMessage = 1, GuildMessage2 = 2, Score = 4, Options = 8,
             AutoAcceptRequests = 16, Rank = 32, CurrentMembers = 64, MaxMembers = 128, All = 255);

/// One line of the list of guilds.
struct GuildListEntry {
    int Id = 0;
    std::string GuildName;
    int Level = 0;
    GuildListFieldOptions FieldOptions = GuildListFieldOptions::None;
    std::string GuildMessage;
    std::string GuildMessage2;
    int Score = 0;
    std::string Options;
    bool AutoAcceptRequests = false;
    int Rank = 0;
    int CurrentMembers = 0;
    int MaxMembers = 0;

    void Serialize(ByteWriter& writer) const;
    /// Fields that are not flagged keep their values.
    void Deserialize(ByteReader& reader);
};

} // namespace Fenwyr
