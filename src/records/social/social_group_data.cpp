/*
 * Keeps the members of a group in a map by character id, applies membership messages to it and
 * converts the group to and from bytes. UpdateSocialGroupMember passes each message on to the
 * virtual member methods, so an override in a derived class takes part. The overloads for an
 * entity build an entry first and then follow the same path.
 */
#include "records/social/social_group_data.hpp"

#include "records/social/social_messages.hpp"

namespace Fenwyr {

SocialGroupData::SocialGroupData(int id, std::string_view leaderId) : id(id), leaderId(leaderId) {
    // Uses the member leaderId, a string that is initialised by now; the parameter of the same
    // name is only a view and does not convert to one implicitly.
    SocialGroupData::AddMember(SocialCharacterData{.id = this->leaderId});
}

SocialCharacterData SocialGroupData::CreateMemberData(const BasePlayerCharacterEntity& playerCharacterEntity) {
    return SocialCharacterData::Create(playerCharacterEntity);
}

void SocialGroupData::AddMember(const SocialCharacterData& memberData) {
    if (SocialCharacterData* member = _members.Find(memberData.id)) {
        // The other fields stay: a member with guildRole 3 who is added again with guildRole 0
        // keeps the 3.
        member->characterName = memberData.characterName;
        member->dataId = memberData.dataId;
        member->level = memberData.level;
    } else {
        _members.emplace(memberData.id, memberData);
    }
}

void SocialGroupData::AddMember(const BasePlayerCharacterEntity& playerCharacterEntity) {
    AddMember(CreateMemberData(playerCharacterEntity));
}

void SocialGroupData::UpdateMember(const SocialCharacterData& memberData) {
    if (SocialCharacterData* member = _members.Find(memberData.id)) {
        *member = memberData;
    }
}

void SocialGroupData::UpdateMember(const BasePlayerCharacterEntity& playerCharacterEntity) {
    UpdateMember(CreateMemberData(playerCharacterEntity));
}

bool SocialGroupData::RemoveMember(std::string_view characterId) {
    return _members.erase(characterId) > 0;
}

void SocialGroupData::ClearMembers() {
    // The leaderId stays, so GetLeader gives an empty entry until that character is added again.
    _members.clear();
}

void SocialGroupData::SetLeader(std::string_view characterId) {
    if (IsMember(characterId)) {
        leaderId = characterId;
    }
}

bool SocialGroupData::UpdateSocialGroupMember(const UpdateSocialMemberMessage& message) {
    using enum UpdateSocialMemberMessage::UpdateType;
    if (message.socialId != id) {
        return false;
    }
    switch (message.type) {
    case Add:
        AddMember(message.character);
        break;
    case Update:
        UpdateMember(message.character);
        break;
    case Remove:
        RemoveMember(message.character.id);
        break;
    case Clear:
        ClearMembers();
        break;
    }
    // True means that the message was for this group, even if nothing changed, as when an update
    // names someone who is not a member.
    return true;
}

std::vector<std::string> SocialGroupData::GetMemberIds() const {
    std::vector<std::string> ids;
    for (const auto& [characterId, member] : _members) {
        ids.push_back(characterId);
    }
    return ids;
}

std::vector<SocialCharacterData> SocialGroupData::GetMembers() const {
    std::vector<SocialCharacterData> members;
    for (const auto& [characterId, member] : _members) {
        members.push_back(member);
    }
    return members;
}

const SocialCharacterData* SocialGroupData::TryGetMember(std::string_view characterId) const {
    return _members.Find(characterId);
}

SocialCharacterData SocialGroupData::GetMember(std::string_view characterId) const {
    return _members.ValueOr(characterId);
}

void SocialGroupData::Serialize(ByteWriter& writer) const {
    writer.WriteInt32(id);
    writer.Write(leaderId, _members);
}

void SocialGroupData::Deserialize(ByteReader& reader) {
    id = reader.ReadInt32();
    reader.Read(leaderId, _members);
}

PartyData::PartyData(int id, bool shareExp, bool shareItem, std::string_view leaderId)
    : SocialGroupData(id, leaderId), shareExp(shareExp), shareItem(shareItem) {}

PartyData::PartyData(int id, bool shareExp, bool shareItem, const SocialCharacterData& leader)
    : PartyData(id, shareExp, shareItem, leader.id) {
    // The delegated constructor has already added an entry with this id, so AddMember finds it and
    // fills in only the name, class and level.
    SocialGroupData::AddMember(leader);
}

void PartyData::Setting(bool shareExp, bool shareItem) {
    // The parameters hide the fields, so without "this->" each would be assigned to itself.
    this->shareExp = shareExp;
    this->shareItem = shareItem;
}

void PartyData::Serialize(ByteWriter& writer) const {
    SocialGroupData::Serialize(writer);
    writer.Write(shareExp, shareItem);
}

void PartyData::Deserialize(ByteReader& reader) {
    // The base part comes first in the bytes, as in Serialize.
    SocialGroupData::Deserialize(reader);
    reader.Read(shareExp, shareItem);
}

} // namespace Fenwyr
