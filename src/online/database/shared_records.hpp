#pragma once

#include "online/database/database_record_form.hpp"
#include "records/social/mail.hpp"

// The shapes that several database records have alike. Each record is a name for one of them.

namespace Fenwyr {

/// A user's id alone.
struct UserIdRecord {
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId));
};

/// A user's id and access token.
struct UserTokenRecord {
    DbText UserId;
    DbText AccessToken;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(String, AccessToken));
};

/// Whether a check passed.
struct PassRecord {
    bool IsPass = false;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Bool, IsPass));
};

/// How many entries a search found.
struct FoundAmountRecord {
    std::int64_t FoundAmount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int64, FoundAmount));
};

/// A change to one of a user's amounts.
struct UserAmountChangeRecord {
    DbText UserId;
    int ChangeAmount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(Int32, ChangeAmount));
};

/// A character's id alone.
struct CharacterIdRecord {
    DbText CharacterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterId));
};

/// A character's name alone.
struct CharacterNameRecord {
    DbText CharacterName;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterName));
};

/// How many notices wait.
struct NotificationCountRecord {
    int NotificationCount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, NotificationCount));
};

/// A guild's id, in four bytes.
struct GuildIdRecord {
    int GuildId = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId));
};

/// A guild's id, packed.
struct PackedGuildIdRecord {
    int GuildId = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedInt, GuildId));
};

/// A request to join a guild.
struct GuildRequestRecord {
    int GuildId = 0;
    DbText RequesterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedInt, GuildId) FENWYR_DB_FIELD(String, RequesterId));
};

/// A mail and the user who has it.
struct MailOfUserRecord {
    DbText MailId;
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, MailId) FENWYR_DB_FIELD(String, UserId));
};

/// How a change of a mail ended, and the mail as it now is.
struct MailStateRecord {
    UITextKeys Error = UITextKeys::NONE;
    DbRecord<Mail> Mail;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedKey, Error) FENWYR_DB_FIELD(Record, Mail));
};

/// How an operation ended.
struct ErrorRecord {
    UITextKeys Error = UITextKeys::NONE;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedKey, Error));
};

} // namespace Fenwyr
