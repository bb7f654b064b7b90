/*
 * Pins the exact bytes of the game's records against hand-written hex, so a change in field order,
 * number width or packing shows up here. ExpectWireForm compares a record with its hex text, and
 * ReadFrom turns hex back into a record, in some tests on top of an older one. Signed packed
 * numbers are zigzagged first (1 becomes 2, -1 becomes 1), texts begin with a two-byte length plus
 * one, and fixed-width numbers put their lowest byte first.
 */
#include "core/dev_ext_utils.hpp"
#include "records/buildings/building_save_data.hpp"
#include "records/character/sync_lists.hpp"
#include "records/character/unlockable_content.hpp"
#include "records/social/chat_message.hpp"
#include "records/social/mail.hpp"
#include "records/social/social_lists.hpp"
#include "records/social/social_messages.hpp"
#include "records/storage/storage_id.hpp"
#include "support/wire_form.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using Testing::BytesOf;
using Testing::ExpectWireForm;
using Testing::ReadFrom;

TEST(WireForms, CharacterRecords) {
    // 255 zigzags to 510, which needs two bytes: f2 0e stands for 240 + 256 * (f2 - f1) + 0e, that
    // is 240 + 256 + 14.
    ExpectWireForm(CharacterAttribute{1, 255}, "02 f20e");
    ExpectWireForm(CharacterCurrency{2, -3}, "04 05");
    ExpectWireForm(CharacterSkill{3, 4}, "06 08");
    ExpectWireForm(CharacterDataBoolean{7, true}, "0e 01");
    ExpectWireForm(CharacterDataInt32{7, -1}, "0e 01");
    ExpectWireForm(CharacterDataFloat32{7, 1.0f}, "0e 0000803f");
    ExpectWireForm(CharacterHotkey{"1", HotkeyType::Item, "ab"}, "020031 02 03006162");
    ExpectWireForm(CharacterBuff{"a", BuffType::StatusEffect, 5, 2, 2.0f}, "020061 04 0a 04 00000040");
    ExpectWireForm(CharacterSkillUsage{SkillUsageType::UsableItem, 5, 2.0f}, "02 0a 00000040");
    // Type None ends the record, so the 5 is not written. Below, Skill carries the float 2.0 and
    // PetItem leaves it out.
    ExpectWireForm(CharacterSummon{"a", SummonType::None, 5}, "020061 00");
    ExpectWireForm(CharacterSummon{"a", SummonType::Skill, 5, 2.0f, 9, 1, 2, 3, 4},
                   "020061 01 0a 00000040 09 02040608");
    ExpectWireForm(CharacterSummon{"a", SummonType::PetItem, 5, 2.0f, 9, 1, 2, 3, 4}, "020061 02 0a 09 02040608");
    // Both lists start with a one-byte count. The tasks 8:1 and 6:2 become 10 02 and 0c 04, and
    // the completed 0 and 2 become 00 04.
    ExpectWireForm(CharacterQuest{5, 1, true, 3, false, {{8, 1}, {6, 2}}, {0, 2}},
                   "0a 01 01 0006 00 02 1002 0c04 02 0004");
    ExpectWireForm(UnlockableContent{UnlockableContentType::Title, 15, 2, true}, "02 1e 04 01");
    // Either lack makes a slot empty: the first item has no amount, the second no dataId. An empty
    // slot is the flag 10 and the id alone, so the 5 and the 1 are not sent.
    ExpectWireForm(EquipWeapons{{.id = "a", .dataId = 5}, {.amount = 1}}, "10 020061 10 0000");
    ExpectWireForm(StorageCharacterItem{StorageType::Guild, "7"}, "02 020037 10 0000");
}

TEST(WireForms, AnEmptySlotClearsAllButTheVersionAndOtherFormsKeepWhatTheyLeaveOut) {
    const CharacterItem old{.id = "old", .dataId = 1, .amount = 9, .ammo = 3, .sockets = {4}, .version = 2};
    EXPECT_EQ(ReadFrom("10 020061", old), (CharacterItem{.id = "a", .version = 2}));

    // The leading 00 announces no optional parts, so ammo 3 and the socket stay from the old item,
    // while 0a, 02, 06 and the final 01 set dataId 5, level 1, amount 3 and version 1.
    const CharacterItem junk = ReadFrom("00 020061 0000 0a 02 06 00 00000000 01", old);
    EXPECT_EQ(junk, (CharacterItem{
                        .id = "a", .dataId = 5, .level = 1, .amount = 3, .ammo = 3, .sockets = {4}, .version = 1}));
}

TEST(WireForms, MailAndChat) {
    const Mail mail{
        .Id = "a", .Title = "b", .Gold = 1, .Cash = 2, .Currencies = {{3, 4}}, .IsClaim = true, .SentTimestamp = 5};
    // Currencies travel as text: {3, 4} becomes "3:4;", four characters, hence the length 05 00.
    ExpectWireForm(mail, "020061 0000 0000 0000 0000 020062 0000 02 04 0500333a343b 0000 00 0000 01 0000 00 0000 000a");
    ExpectWireForm(MailListEntry{"a", "b", "c", true, false, 5}, "020061 020062 020063 01 00 000a");

    ChatMessage line{
        .message = "a", .senderName = "b", .guildName = "g", .channelId = 3, .timestamp = 1, .factionId = 2};
    // The guild name and channelId 3 are set but absent here. They appear below, as 020067 and 06,
    // once the channel is Guild and guildId is 12.
    ExpectWireForm(line, "00 020061 0000 0000 020062 0000 0000 0000 00 00 0002 04");
    line.channel = ChatChannel::Guild;
    line.guildId = 12;
    ExpectWireForm(line, "04 020061 0000 0000 020062 0000 0000 0000 18 020067 06 00 0002 04");

    ExpectWireForm(GameMessage{UITextKeys::UI_TITLE_ROMANIAN}, "f1eb");
    ExpectWireForm(FormattedGameMessage{UIFormatKeys::UI_FORMAT_LEVEL, {"a"}}, "09 01000000 020061");
}

TEST(WireForms, SocialRecords) {
    const SocialCharacterData member{"a", "u", "n", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    // The wire order differs from the field order: 11 to 14 (16181a1c) come before 7 to 10
    // (0e101214). The 6 is written without zigzag.
    const std::string memberBytes = "020061 020075 02006e 020406080a 06 16181a1c 0e101214";
    ExpectWireForm(UpdateSocialMembersMessage{1, {member}}, "02 01000000" + memberBytes);
    using MemberUpdate = UpdateSocialMemberMessage::UpdateType;
    ExpectWireForm(UpdateSocialMemberMessage{MemberUpdate::Update, 1, member}, "01 02" + memberBytes);
    ExpectWireForm(UpdateSocialMemberMessage{MemberUpdate::Remove, 1, member}, "02 02 020061");
    ExpectWireForm(UpdateSocialMemberMessage{MemberUpdate::Clear, 1, member}, "03 02");

    // Party and guild share this beginning: 300 in four fixed bytes, the leader's id, then one
    // member. That member is the leader, entered under the same id with the other fields still
    // blank.
    const std::string group = "2c010000 020061 01000000 020061 020061 0000 0000 0000000000 00 00000000 00000000";
    ExpectWireForm(PartyData(300, true, false, "a"), group + "01 00");
    GuildData guild(300, "g", "a", {{"r", true, false, true, 9}});
    guild.gold = 4;
    guild.score = 5;
    guild.SetSkillLevel(6, 7);
    ExpectWireForm(guild, group + "020067 02 00 00 0000 0000 0a 08 0000 00 00 01000000 020072 010001 09"
                                  "01000000 020061 00 01000000 0c0e");

    ExpectWireForm(GuildInvitationData{"a", "b", 1, 2, "c", 3}, "020061 020062 02 04 020063 06");
    ExpectWireForm(PartyInvitationData{"a", "b", 1, 2, false, true}, "020061 020062 02 04 00 01");
    GuildListEntry entry{1, "g", 2, GuildListFieldOptions::All, "a", "b", 3, "c", true, 4, 5, 6};
    ExpectWireForm(entry, "02 020067 04 f20e 020061 020062 06 020063 01 08 0a 0c");
    // The options value tells a reader which fields follow. These two flags make 4 + 64 = 68,
    // zigzagged to 136 (88), and then just the score 3 and the member count 5 are written.
    entry.FieldOptions = GuildListFieldOptions::Score | GuildListFieldOptions::CurrentMembers;
    ExpectWireForm(entry, "02 020067 04 88 06 0a");
}

TEST(WireForms, GroupUpdatesCarryOnlyWhatTheirTypeNeeds) {
    // The position in this list is the numeric value of the update type, so its order must follow
    // the enum. An empty text marks a type that sends nothing beyond the group id.
    const char* const partyFields[] = {"01 00 020061", "020061", "01 00", "", ""};
    UpdatePartyMessage party{.id = 300, .shareExp = true, .characterId = "a"};
    for (int type = 0; type < std::ssize(partyFields); ++type) {
        party.type = static_cast<UpdatePartyMessage::UpdateType>(type);
        ExpectWireForm(party, fmt::format("{:02x} 2c010000 {}", type, partyFields[type]));
    }

    const char* const guildFields[] = {"020067 020061",
                                       "020061",
                                       "02006d",
                                       "02006d",
                                       "03 020072 01000009",
                                       "020061 03",
                                       "0e 02",
                                       "02 04 06",
                                       "",
                                       "08",
                                       "0a",
                                       "02006f",
                                       "01",
                                       "0c",
                                       "",
                                       ""};
    UpdateGuildMessage guild{{}, 300, "g", "m", "a", 3, {"r", true, false, false, 9}, 1, 2, 3, 4, 5, "o", true, 6, 7};
    for (int type = 0; type < std::ssize(guildFields); ++type) {
        guild.type = static_cast<UpdateGuildMessage::UpdateType>(type);
        ExpectWireForm(guild, fmt::format("{:02x} f268 {}", type, guildFields[type]));
    }
}

TEST(WireForms, ABuildingHasFixedWidthNumbersAndRoomForAddOns) {
    BuildingSaveData building;
    building.SetId("a");
    building.SetEntityId(-1);
    building.SetCurrentHp(5);
    building.SetIsLocked(true);
    building.SetPosition({1, 2, 3});
    building.SetExtraData("x");
    const std::string bytes = "020061 0000 ffffffff 05000000 00000000 01 0000 0000803f 00000040 00004040"
                              "00000000 00000000 00000000 0000 0000 020078 00";
    BuildingSaveData copy;
    CloneTo(building, copy);
    ExpectWireForm(copy, bytes);

    constexpr std::string_view kClass = BuildingSaveDataExtensions::ClassType;
    // The added methods run after the record's own fields, and the reading one must take exactly
    // what the writing one put there. The plain form is compared first, because from here on a
    // building's bytes end in 07.
    DevExtUtils::AddStaticMethod(kClass, "SerializeBuildingSaveData",
                                 [](const IBuildingSaveData&, ByteWriter& writer) { writer.WriteByte(7); });
    DevExtUtils::AddStaticMethod(kClass, "DeserializeBuildingSaveData",
                                 [](IBuildingSaveData&, ByteReader& reader) { reader.ReadByte(); });
    ExpectWireForm(building, bytes + "07");
}

TEST(WireForms, CountsThatCannotBeTrueAreRefused) {
    EXPECT_THROW(ReadFrom<FormattedGameMessage>("09 ffffff7f"), Engine::MalformedBytes);
    EXPECT_THROW(ReadFrom<UpdateSocialMembersMessage>("02 ffffffff"), Engine::MalformedBytes);
    // The count 00000010 is 268,435,456 members, with two bytes left to hold them.
    EXPECT_THROW(ReadFrom<PartyData>("01000000 0000 00000010 0000"), Engine::MalformedBytes);
    // Here the length is right but the currency text is "3:x", whose amount is not a number.
    EXPECT_THROW(ReadFrom<Mail>("0000 0000 0000 0000 0000 0000 0000 00 00 0400333a78"), Engine::MalformedBytes);
    // This one fails while writing: 256 entries exceed 255, the most that a one-byte count can
    // hold.
    EXPECT_THROW(BytesOf(CharacterQuest{.completedTasks = std::vector<int>(256)}), std::length_error);
}

} // namespace
} // namespace Fenwyr
