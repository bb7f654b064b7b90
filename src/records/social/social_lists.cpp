/*
 * Converts invitations and guild list lines to and from bytes. An invitation has a fixed set of
 * fields, while a guild line carries only the optional fields that its flags name. One template
 * serves both directions of a guild line, so their order and conditions cannot drift apart.
 */
#include "records/social/social_lists.hpp"

#include "records/wire.hpp"

namespace Fenwyr {
namespace {

template <typename Entry, typename Transfer>
void TransferEntry(Entry& entry, Transfer transfer) {
    // The flags go before the optional fields, because a reader tests the flags that it has just
    // received. With FieldOptions 5, which is 1 + 4, only GuildMessage and Score follow.
    transfer(entry.Id, entry.GuildName, entry.Level, entry.FieldOptions);
    // Takes the field by auto& so that it binds to a const field when writing and to a changeable
    // one when reading.
    const auto transferIfFlagged = [&](GuildListFieldOptions option, auto& field) {
        if (HasFlag(entry.FieldOptions, option)) {
            transfer(field);
        }
    };
    transferIfFlagged(GuildListFieldOptions::GuildMessage, entry.GuildMessage);
    transferIfFlagged(GuildListFieldOptions::GuildMessage2, entry.GuildMessage2);
    transferIfFlagged(GuildListFieldOptions::Score, entry.Score);
    transferIfFlagged(GuildListFieldOptions::Options, entry.Options);
    transferIfFlagged(GuildListFieldOptions::AutoAcceptRequests, entry.AutoAcceptRequests);
    transferIfFlagged(GuildListFieldOptions::Rank, entry.Rank);
    transferIfFlagged(GuildListFieldOptions::CurrentMembers, entry.CurrentMembers);
    transferIfFlagged(GuildListFieldOptions::MaxMembers, entry.MaxMembers);
}

} // namespace

void GuildInvitationData::Serialize(ByteWriter& writer) const {
    writer.Write(InviterId, InviterName, InviterLevel, GuildId, GuildName, GuildLevel);
}

void GuildInvitationData::Deserialize(ByteReader& reader) {
    reader.Read(InviterId, InviterName, InviterLevel, GuildId, GuildName, GuildLevel);
}

void PartyInvitationData::Serialize(ByteWriter& writer) const {
    writer.Write(InviterId, InviterName, InviterLevel, PartyId, ShareExp, ShareItem);
}

void PartyInvitationData::Deserialize(ByteReader& reader) {
    reader.Read(InviterId, InviterName, InviterLevel, PartyId, ShareExp, ShareItem);
}

void GuildListEntry::Serialize(ByteWriter& writer) const {
    TransferEntry(*this, Wire::WritingTo(writer));
}

void GuildListEntry::Deserialize(ByteReader& reader) {
    TransferEntry(*this, Wire::ReadingFrom(reader));
}

} // namespace Fenwyr
