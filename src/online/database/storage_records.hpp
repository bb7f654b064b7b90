/*
 * Lays out what is asked and answered about stored items, mails and buildings, and the flat row of
 * a player log entry. Storage is addressed by a type byte and an owner id, and buildings by
 * channel and map. Reading, claiming and deleting a mail take the same mail-and-user request, so
 * those aliases are one C++ type. Items travel as lists of CharacterItem, while building data is
 * wrapped in DbRecord even inside a list.
 */
#pragma once

#include "online/database/database_record_form.hpp"
#include "online/database/shared_records.hpp"
#include "records/buildings/building_save_data.hpp"
#include "records/character/character_item.hpp"
#include "records/social/mail.hpp"
#include "records/storage/storage_id.hpp"

// The database records of storages, mail, buildings and the player log. The storage and mail answers
// begin with a result key of their own, `NONE` on success.

namespace Fenwyr {

// StorageType has the Byte form, so the enum's values must fit in 0 to 255. The type is written
// from the global scope because the field has the same name.
struct GetStorageItemsReq {
    ::Fenwyr::StorageType StorageType = ::Fenwyr::StorageType::None;
    DbText StorageOwnerId;
    DbText ReserverId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Byte, StorageType) FENWYR_DB_FIELD(String, StorageOwnerId)
                               FENWYR_DB_FIELD(String, ReserverId));
};

// Error starts as NONE, so the code that fills the answer must set it on failure. A reader should
// look at it before the items, since an empty list alone does not tell an empty storage from a
// failed read.
struct GetStorageItemsResp {
    UITextKeys Error = UITextKeys::NONE;
    DbList<CharacterItem> StorageItems;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedKey, Error) FENWYR_DB_FIELD(List, StorageItems));
};

// The reservation flag is false unless set, so a sender that wants the reservation gone has to say
// so.
struct UpdateStorageItemsReq {
    ::Fenwyr::StorageType StorageType = ::Fenwyr::StorageType::None;
    DbText StorageOwnerId;
    DbList<CharacterItem> StorageItems;
    bool DeleteStorageReservation = false;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Byte, StorageType) FENWYR_DB_FIELD(String, StorageOwnerId)
                               FENWYR_DB_FIELD(List, StorageItems) FENWYR_DB_FIELD(Bool, DeleteStorageReservation));
};

struct MailListReq {
    DbText UserId;
    bool OnlyNewMails = false;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(Bool, OnlyNewMails));
};

// Holds the list alone, without a result key, so an empty list is all that a reader sees when
// there is nothing to show.
struct MailListResp {
    DbList<MailListEntry> List;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(List, List));
};

using UpdateReadMailStateReq = MailOfUserRecord;

using UpdateReadMailStateResp = MailStateRecord;

using UpdateClaimMailItemsStateReq = MailOfUserRecord;

using UpdateClaimMailItemsStateResp = MailStateRecord;

using UpdateDeleteMailStateReq = MailOfUserRecord;

using UpdateDeleteMailStateResp = ErrorRecord;

// The receiver has a field of its own, outside the mail's data.
struct SendMailReq {
    DbText ReceiverId;
    DbRecord<Mail> Mail;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, ReceiverId) FENWYR_DB_FIELD(Record, Mail));
};

using SendMailResp = ErrorRecord;

using GetMailReq = MailOfUserRecord;

// Unlike MailStateRecord it has no result key, and the mail uses the Record form, not the
// HasDataRecord form of PartyResp and GuildResp.
struct GetMailResp {
    DbRecord<Mail> Mail;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Record, Mail));
};

using GetMailNotificationReq = UserIdRecord;

using GetMailNotificationResp = NotificationCountRecord;

struct CreateBuildingReq {
    DbText ChannelId;
    DbText MapName;
    DbRecord<BuildingSaveData> BuildingData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, ChannelId) FENWYR_DB_FIELD(String, MapName)
                               FENWYR_DB_FIELD(Record, BuildingData));
};

// Begins like CreateBuildingReq and adds the items. These use the IsNullList form, whereas
// UpdateStorageItemsReq uses List for the same C++ type, so the two fields are not read alike.
struct UpdateBuildingReq {
    DbText ChannelId;
    DbText MapName;
    DbRecord<BuildingSaveData> BuildingData;
    DbList<CharacterItem> StorageItems;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, ChannelId) FENWYR_DB_FIELD(String, MapName)
                               FENWYR_DB_FIELD(Record, BuildingData) FENWYR_DB_FIELD(IsNullList, StorageItems));
};

// The building's id comes with its channel and map, in the same order as in the other building
// requests.
struct DeleteBuildingReq {
    DbText ChannelId;
    DbText MapName;
    DbText BuildingId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, ChannelId) FENWYR_DB_FIELD(String, MapName)
                               FENWYR_DB_FIELD(String, BuildingId));
};

struct GetBuildingsReq {
    DbText ChannelId;
    DbText MapName;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, ChannelId) FENWYR_DB_FIELD(String, MapName));
};

struct BuildingResp {
    DbRecord<BuildingSaveData> BuildingData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Record, BuildingData));
};

struct BuildingsResp {
    DbList<DbRecord<BuildingSaveData>> List;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(List, List));
};

// One flat shape serves all actions, so fields that an action does not use go out as empty text or
// zero. A Cash of 0 therefore does not tell "no cash" from "not given". The fields and the macro
// list share one order, which an added field should follow.
struct PlayerLogReq {
    DbText Action;
    DbText UserId;
    int Cash = 0;
    DbText CharacterName;
    int Gold = 0;
    DbText Name;
    int Level = 0;
    int Amount = 0;
    DbText Bonus;
    DbText Arg1;
    DbText Arg2;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Action) FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(Int32, Cash)
                               FENWYR_DB_FIELD(String, CharacterName) FENWYR_DB_FIELD(Int32, Gold)
                                   FENWYR_DB_FIELD(String, Name) FENWYR_DB_FIELD(Int32, Level)
                                       FENWYR_DB_FIELD(Int32, Amount) FENWYR_DB_FIELD(String, Bonus)
                                           FENWYR_DB_FIELD(String, Arg1) FENWYR_DB_FIELD(String, Arg2));
};

// Both numbers are packed, unlike the Int32 amounts of the player log.
struct ItemIndexAmountMap {
    int Index = 0;
    int Amount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedInt, Index) FENWYR_DB_FIELD(PackedInt, Amount));
};

} // namespace Fenwyr
