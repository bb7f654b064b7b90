/*
 * Converts membership, party and guild changes to and from bytes. Each template runs on a const
 * message with a writer and on a changeable one with a reader, so both directions go through the
 * same switch. The type always goes first, since a reader picks its case by the value just
 * received. Fields that a type does not send keep what the receiving object held before.
 */
#include "records/social/social_messages.hpp"

#include "records/wire.hpp"

namespace Fenwyr {
namespace {

template <typename Message, typename Transfer>
void TransferMemberUpdate(Message& message, Transfer transfer) {
    using enum UpdateSocialMemberMessage::UpdateType;
    transfer(message.type, message.socialId);
    switch (message.type) {
    case Add:
    case Update:
        transfer(message.character);
        break;
    case Remove:
        // The id is enough, because SocialGroupData removes a member by id alone.
        transfer(message.character.id);
        break;
    case Clear:
        break;
    }
}

// Moves only what follows the type and the id; the caller must have transferred both, or a reader
// would switch on an old type.
template <typename Message, typename Transfer>
void TransferPartyChange(Message& message, Transfer transfer) {
    using enum UpdatePartyMessage::UpdateType;
    switch (message.type) {
    case Create:
        transfer(message.shareExp, message.shareItem, message.characterId);
        break;
    case ChangeLeader:
        transfer(message.characterId);
        break;
    case Setting:
        transfer(message.shareExp, message.shareItem);
        break;
    // These two are complete with the type and the id.
    case Terminate:
    case Member:
        break;
    }
}

template <typename Message, typename Transfer>
void TransferGuildUpdate(Message& message, Transfer transfer) {
    using enum UpdateGuildMessage::UpdateType;
    transfer(message.type, message.id);
    switch (message.type) {
    case Create:
        transfer(message.guildName, message.characterId);
        break;
    case ChangeLeader:
        transfer(message.characterId);
        break;
    case SetGuildMessage:
    // Both notices use the same field, so a receiver has to look at the type to know which one it
    // got.
    case SetGuildMessage2:
        transfer(message.guildMessage);
        break;
    case SetGuildRole:
        transfer(message.guildRole, message.guildRoleData);
        break;
    case SetGuildMemberRole:
        transfer(message.characterId, message.guildRole);
        break;
    case SetSkillLevel:
        transfer(message.dataId, message.level);
        break;
    case LevelExpSkillPoint:
        // The level here is the guild's; SetSkillLevel sends a skill's level in the same field.
        transfer(message.level, message.exp, message.skillPoint);
        break;
    case SetGold:
        transfer(message.gold);
        break;
    case SetScore:
        transfer(message.score);
        break;
    case SetOptions:
        transfer(message.options);
        break;
    case SetAutoAcceptRequests:
        transfer(message.autoAcceptRequests);
        break;
    case SetRank:
        transfer(message.rank);
        break;
    // Nothing follows the type and the id for these.
    case Terminate:
    case UpdateStorage:
    case Member:
        break;
    }
}

} // namespace

void UpdateSocialMemberMessage::Serialize(ByteWriter& writer) const {
    TransferMemberUpdate(*this, Wire::WritingTo(writer));
}

void UpdateSocialMemberMessage::Deserialize(ByteReader& reader) {
    TransferMemberUpdate(*this, Wire::ReadingFrom(reader));
}

void UpdateSocialMembersMessage::Serialize(ByteWriter& writer) const {
    writer.Write(id, members);
}

void UpdateSocialMembersMessage::Deserialize(ByteReader& reader) {
    reader.Read(id, members);
}

void UpdatePartyMessage::Serialize(ByteWriter& writer) const {
    writer.Write(type);
    // The id goes through WriteInt32 and comes back through ReadInt32, which the generic transfer
    // cannot call, so type and id are handled outside the template.
    writer.WriteInt32(id);
    TransferPartyChange(*this, Wire::WritingTo(writer));
}

void UpdatePartyMessage::Deserialize(ByteReader& reader) {
    reader.Read(type);
    id = reader.ReadInt32();
    TransferPartyChange(*this, Wire::ReadingFrom(reader));
}

void UpdateGuildMessage::Serialize(ByteWriter& writer) const {
    TransferGuildUpdate(*this, Wire::WritingTo(writer));
}

void UpdateGuildMessage::Deserialize(ByteReader& reader) {
    TransferGuildUpdate(*this, Wire::ReadingFrom(reader));
}

} // namespace Fenwyr
