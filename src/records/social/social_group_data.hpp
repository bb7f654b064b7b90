#pragma once

#include "engine/base/ordered_map.hpp"
#include "records/social/social_character_data.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

class SocialSystemSetting;
struct UpdateSocialMemberMessage;

/// What a party and a guild have in common: members in joining order, one of whom leads.
class SocialGroupData {
public:
    int id = 0;
    std::string leaderId;

    SocialGroupData() = default;
    explicit SocialGroupData(int id) : id(id) {}
    /// The leader joins with an entry that holds only its id.
    SocialGroupData(int id, std::string_view leaderId);
    SocialGroupData(const SocialGroupData&) = default;
    SocialGroupData(SocialGroupData&&) = default;
    SocialGroupData& operator=(const SocialGroupData&) = default;
    SocialGroupData& operator=(SocialGroupData&&) noexcept = default;
    virtual ~SocialGroupData() = default;

    static SocialSystemSetting& SystemSetting();
    static SocialCharacterData CreateMemberData(const BasePlayerCharacterEntity& playerCharacterEntity);

    /// Of someone who is a member already, only the name, class and level are taken over.
    virtual void AddMember(const SocialCharacterData& memberData);
    void AddMember(const BasePlayerCharacterEntity& playerCharacterEntity);
    /// Replaces a member's whole entry; ignores anyone else.
    virtual void UpdateMember(const SocialCharacterData& memberData);
    void UpdateMember(const BasePlayerCharacterEntity& playerCharacterEntity);
    virtual bool RemoveMember(std::string_view characterId);
    virtual void ClearMembers();
    /// Ignores anyone who is not a member.
    virtual void SetLeader(std::string_view characterId);
    /// False, and nothing changes, when the message is about another group.
    bool UpdateSocialGroupMember(const UpdateSocialMemberMessage& message);

    bool IsMember(std::string_view characterId) const { return TryGetMember(characterId) != nullptr; }
    bool ContainsMemberId(std::string_view characterId) const { return IsMember(characterId); }
    bool IsLeader(std::string_view characterId) const { return characterId == leaderId; }
    int CountMember() const { return static_cast<int>(_members.size()); }
    std::vector<std::string> GetMemberIds() const;
    std::vector<SocialCharacterData> GetMembers() const;
    /// The leader, then the members that this client knows to be online, then the rest.
    std::vector<SocialCharacterData> GetSortedMembers() const;
    /// Valid until the members change.
    const SocialCharacterData* TryGetMember(std::string_view characterId) const;
    /// An empty entry for anyone who is not a member.
    SocialCharacterData GetMember(std::string_view characterId) const;
    SocialCharacterData GetLeader() const { return GetMember(leaderId); }

    virtual void Serialize(ByteWriter& writer) const;
    virtual void Deserialize(ByteReader& reader);

private:
    Engine::OrderedMap<std::string, SocialCharacterData> _members;
};

/// A party and what its members share.
class PartyData : public SocialGroupData {
public:
    bool shareExp = false;
    bool shareItem = false;

    PartyData() = default;
    PartyData(int id, bool shareExp, bool shareItem, std::string_view leaderId);
    PartyData(int id, bool shareExp, bool shareItem, const SocialCharacterData& leader);

    void Setting(bool shareExp, bool shareItem);
    int MaxMember() const;
    bool CanInvite(std::string_view characterId) const;
    bool CanKick(std::string_view characterId) const;

    void Serialize(ByteWriter& writer) const override;
    void Deserialize(ByteReader& reader) override;
};

} // namespace Fenwyr
