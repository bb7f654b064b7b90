#pragma once

#include "records/social/social_group_data.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Fields;
} // namespace Engine

/// The name and rights of one rank within a guild.
struct GuildRoleData {
    std::string roleName;
    bool canInvite = false;
    bool canKick = false;
    bool canUseStorage = false;
    /// The part of a member's gained experience that goes to the guild.
    std::uint8_t shareExpPercentage = 0;

    void Describe(Engine::Fields& fields);
    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);

    bool operator==(const GuildRoleData&) const = default;
};

/// A guild: its members with their roles, its progress, treasury and notices, and its learnt skills.
class GuildData : public SocialGroupData {
public:
    static constexpr std::uint8_t LeaderRole = 0;

    std::string guildName;
    int level = 1;
    /// Experience within the level.
    int exp = 0;
    int skillPoint = 0;
    std::string guildMessage;
    std::string guildMessage2;
    int gold = 0;
    int score = 0;
    std::string options;
    bool autoAcceptRequests = false;
    int rank = 0;

    GuildData() = default;
    /// The first role is the leader's and the last the lowest.
    GuildData(int id, std::string_view guildName, std::string_view leaderId, std::vector<GuildRoleData> roles);
    GuildData(int id, std::string_view guildName, const SocialCharacterData& leader, std::vector<GuildRoleData> roles);

    using SocialGroupData::AddMember;
    using SocialGroupData::GetSortedMembers;
    using SocialGroupData::UpdateMember;
    /// Gives anyone but the leader the lowest role.
    void AddMember(const SocialCharacterData& memberData) override;
    void AddMember(const SocialCharacterData& memberData, std::uint8_t guildRole);
    void AddMember(const BasePlayerCharacterEntity& playerCharacterEntity, std::uint8_t guildRole);
    void UpdateMember(const SocialCharacterData& memberData, std::uint8_t guildRole);
    bool RemoveMember(std::string_view characterId) override;
    void ClearMembers() override;
    /// The old leader drops to the lowest role.
    void SetLeader(std::string_view characterId) override;
    /// Also gives each member's role, in the same order.
    std::vector<SocialCharacterData> GetSortedMembers(std::vector<std::uint8_t>& memberRoles) const;

    /// A role that does not exist, or the leader's for anyone else, becomes the member's default role.
    void SetMemberRole(std::string_view characterId, std::uint8_t guildRole);
    /// Never the leader's role for anyone else; a member stored with it is given the lowest role.
    std::uint8_t GetMemberRole(std::string_view characterId) const;
    /// The role as it is stored.
    std::optional<std::uint8_t> TryGetMemberRole(std::string_view characterId) const;
    std::uint8_t LowestMemberRole() const;
    bool IsRoleAvailable(std::uint8_t guildRole) const { return guildRole < _roles.size(); }
    const std::vector<GuildRoleData>& GetRoles() const { return _roles; }
    /// A role that does not exist reads as "Master" with all rights for the leader's, else as "Member" with none.
    GuildRoleData GetRole(std::uint8_t guildRole) const;
    void SetRole(std::uint8_t guildRole, const GuildRoleData& role);
    bool CanInvite(std::string_view characterId) const { return GetRole(GetMemberRole(characterId)).canInvite; }
    bool CanKick(std::string_view characterId) const { return GetRole(GetMemberRole(characterId)).canKick; }
    bool CanUseStorage(std::string_view characterId) const { return GetRole(GetMemberRole(characterId)).canUseStorage; }

    const Engine::OrderedMap<int, int>& GetSkillLevels() const { return _skillLevels; }
    std::optional<int> TryGetSkillLevel(int dataId) const;
    int GetSkillLevel(int dataId) const { return TryGetSkillLevel(dataId).value_or(0); }
    /// As `GetSkillLevel`, but 0 for a skill that is not registered.
    int GetGuildSkillLevel(int dataId) const;
    bool IsSkillReachedMaxLevel(int dataId) const;
    /// Spends a skill point without asking whether there is one.
    void AddSkillLevel(int dataId);
    void SetSkillLevel(int dataId, int level);

    // What the learnt skills add.
    int IncreaseMaxMember() const { return MakeCaches().maxMember; }
    int IncreaseExpCapacity() const { return MakeCaches().expCapacity; }
    int IncreaseYangCapacity() const { return MakeCaches().yangCapacity; }
    int IncreaseStoneCapacity() const { return MakeCaches().stoneCapacity; }
    int IncreaseWoodCapacity() const { return MakeCaches().woodCapacity; }
    bool IsCached() const { return _bonuses.has_value(); }
    int MaxMember() const;

    /// 0 for a level outside the table.
    static int GetNextLevelExp(std::span<const int> expTree, int level);
    /// Whether the guild gained a level; each level gives a skill point.
    bool IncreaseGuildExp(std::span<const int> expTree, int increasingExp);
    bool IncreaseGuildGold(int amount);

    void Serialize(ByteWriter& writer) const override;
    void Deserialize(ByteReader& reader) override;

private:
    struct SkillBonuses {
        int maxMember = 0;
        int expCapacity = 0;
        int yangCapacity = 0;
        int stoneCapacity = 0;
        int woodCapacity = 0;
    };

    const SkillBonuses& MakeCaches() const;
    std::uint8_t DefaultRoleOf(std::string_view characterId) const;

    std::vector<GuildRoleData> _roles;
    /// Mended on reading: a member who is not the leader never keeps the leader's role.
    mutable Engine::OrderedMap<std::string, std::uint8_t> _memberRoles;
    Engine::OrderedMap<int, int> _skillLevels;
    mutable std::optional<SkillBonuses> _bonuses;
};

} // namespace Fenwyr
