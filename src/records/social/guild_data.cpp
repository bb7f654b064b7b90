/*
 * Keeps a guild's members, roles, experience, gold and skills consistent as they change. Member
 * data lives in the base class and roles in a separate map, so each change of membership updates
 * both. Role changes pass through SetMemberRole, which depends on leaderId being current. Skill
 * changes drop the cached bonuses, and gained experience turns into levels and skill points.
 */
#include "records/social/guild_data.hpp"

#include "core/generic_utils.hpp"
#include "engine/base/objects/fields.hpp"

#include <algorithm>
#include <utility>

namespace Fenwyr {

void GuildRoleData::Describe(Engine::Fields& fields) {
    fields.Add("roleName", roleName);
    fields.Add("canInvite", canInvite);
    fields.Add("canKick", canKick);
    fields.Add("canUseStorage", canUseStorage);
    fields.Add("shareExpPercentage", shareExpPercentage);
}

// Reading takes the fields in this same order, so a new field has to go into both methods at the
// same place.
void GuildRoleData::Serialize(ByteWriter& writer) const {
    writer.Write(roleName, canInvite, canKick, canUseStorage, shareExpPercentage);
}

void GuildRoleData::Deserialize(ByteReader& reader) {
    reader.Read(roleName, canInvite, canKick, canUseStorage, shareExpPercentage);
}

GuildData::GuildData(int id, std::string_view guildName, std::string_view leaderId, std::vector<GuildRoleData> roles)
    : SocialGroupData(id, leaderId), guildName(guildName), _roles(std::move(roles)) {
    SetMemberRole(leaderId, LeaderRole);
}

GuildData::GuildData(int id, std::string_view guildName, const SocialCharacterData& leader,
                     std::vector<GuildRoleData> roles)
    : GuildData(id, guildName, leader.id, std::move(roles)) {
    // The delegated constructor has already set leaderId, which is what lets SetMemberRole grant
    // the leader's role here.
    AddMember(leader, LeaderRole);
}

void GuildData::AddMember(const SocialCharacterData& memberData) {
    AddMember(memberData, DefaultRoleOf(memberData.id));
}

void GuildData::AddMember(const SocialCharacterData& memberData, std::uint8_t guildRole) {
    // The member has to be in the group first, because SetMemberRole ignores anyone who is not.
    SocialGroupData::AddMember(memberData);
    SetMemberRole(memberData.id, guildRole);
}

void GuildData::AddMember(const BasePlayerCharacterEntity& playerCharacterEntity, std::uint8_t guildRole) {
    AddMember(CreateMemberData(playerCharacterEntity), guildRole);
}

void GuildData::UpdateMember(const SocialCharacterData& memberData, std::uint8_t guildRole) {
    SocialGroupData::UpdateMember(memberData);
    SetMemberRole(memberData.id, guildRole);
}

bool GuildData::RemoveMember(std::string_view characterId) {
    _memberRoles.erase(characterId);
    return SocialGroupData::RemoveMember(characterId);
}

void GuildData::ClearMembers() {
    _memberRoles.clear();
    SocialGroupData::ClearMembers();
}

void GuildData::SetLeader(std::string_view characterId) {
    if (IsMember(characterId)) {
        // leaderId changes before the roles do. Otherwise SetMemberRole would still see the new
        // leader as an ordinary member and give them the lowest role. Naming the current leader
        // again does no harm: they drop to the lowest role and get the leader's back at once.
        const std::string oldLeaderId = std::exchange(leaderId, std::string(characterId));
        SetMemberRole(oldLeaderId, LowestMemberRole());
        SetMemberRole(leaderId, LeaderRole);
    }
}

std::vector<SocialCharacterData> GuildData::GetSortedMembers(std::vector<std::uint8_t>& memberRoles) const {
    std::vector<SocialCharacterData> members = GetSortedMembers();
    memberRoles.clear();
    for (const SocialCharacterData& member : members) {
        // The leader is recognised by id and not by the stored role, and a member without a stored
        // role is listed with the lowest.
        memberRoles.push_back(IsLeader(member.id) ? LeaderRole : _memberRoles.ValueOr(member.id, LowestMemberRole()));
    }
    return members;
}

void GuildData::SetMemberRole(std::string_view characterId, std::uint8_t guildRole) {
    if (IsMember(characterId)) {
        // With three roles, an ordinary member given 1 or 2 keeps it, while 0 or 5 ends up as 2,
        // the lowest.
        const bool isTakenAsGiven = IsRoleAvailable(guildRole) && guildRole != LeaderRole;
        _memberRoles[std::string(characterId)] = isTakenAsGiven ? guildRole : DefaultRoleOf(characterId);
    }
}

// Although const, this can write to the mutable role map, so calls on one guild from several
// threads need a lock.
std::uint8_t GuildData::GetMemberRole(std::string_view characterId) const {
    std::uint8_t* stored = _memberRoles.Find(characterId);
    if (!stored) {
        return DefaultRoleOf(characterId);
    }
    if (*stored == LeaderRole && !IsLeader(characterId)) {
        *stored = LowestMemberRole();
    }
    return *stored;
}

// Unlike GetMemberRole, this neither mends the stored role nor fills in a default.
std::optional<std::uint8_t> GuildData::TryGetMemberRole(std::string_view characterId) const {
    const std::uint8_t* stored = _memberRoles.Find(characterId);
    return stored ? std::optional(*stored) : std::nullopt;
}

std::uint8_t GuildData::LowestMemberRole() const {
    // Five roles give 4, and 300 give 255. The lower bound of 1 keeps ordinary members off the
    // leader's role 0 even when there are no roles or just one; the signed size lets an empty list
    // reach -1 before the clamp.
    return static_cast<std::uint8_t>(std::clamp<std::ptrdiff_t>(std::ssize(_roles) - 1, 1, UINT8_MAX));
}

GuildRoleData GuildData::GetRole(std::uint8_t guildRole) const {
    if (IsRoleAvailable(guildRole)) {
        return _roles[guildRole];
    }
    // The leader's role is 0, so this is reached only when the guild has no roles at all.
    if (guildRole == LeaderRole) {
        return {.roleName = "Master", .canInvite = true, .canKick = true, .canUseStorage = true};
    }
    return {.roleName = "Member"};
}

void GuildData::SetRole(std::uint8_t guildRole, const GuildRoleData& role) {
    // A role that does not exist is ignored and not added.
    if (IsRoleAvailable(guildRole)) {
        _roles[guildRole] = role;
    }
}

std::optional<int> GuildData::TryGetSkillLevel(int dataId) const {
    const int* learnt = _skillLevels.Find(dataId);
    return learnt ? std::optional(*learnt) : std::nullopt;
}

void GuildData::AddSkillLevel(int dataId) {
    SetSkillLevel(dataId, GenericUtils::Increase(GetSkillLevel(dataId), 1));
    skillPoint = GenericUtils::Increase(skillPoint, -1);
}

void GuildData::SetSkillLevel(int dataId, int level) {
    _skillLevels[dataId] = level;
    // The bonuses were worked out from the old levels, so they are dropped and IsCached turns
    // false.
    _bonuses.reset();
}

int GuildData::GetNextLevelExp(std::span<const int> expTree, int level) {
    // Level 1 reads the first entry. With a table of two entries, level 3 gives 0, which
    // IncreaseGuildExp takes as the end.
    return level < 1 || level > std::ssize(expTree) ? 0 : expTree[level - 1];
}

bool GuildData::IncreaseGuildExp(std::span<const int> expTree, int increasingExp) {
    exp = GenericUtils::Increase(exp, increasingExp);
    const int oldLevel = level;
    // One gain can raise several levels. With a table of 100 and 200, a guild at level 1 with 50
    // experience that gains 300 holds 350; it pays 100, then 200, and ends at level 3 with 50 left
    // and two more skill points. Past the table the rest simply stays in exp.
    for (int next = GetNextLevelExp(expTree, level); next > 0 && exp >= next; next = GetNextLevelExp(expTree, level)) {
        exp -= next;
        ++level;
        skillPoint = GenericUtils::Increase(skillPoint, 1);
    }
    return level != oldLevel;
}

bool GuildData::IncreaseGuildGold(int amount) {
    gold = GenericUtils::Increase(gold, amount);
    return true;
}

void GuildData::Serialize(ByteWriter& writer) const {
    SocialGroupData::Serialize(writer);
    writer.Write(guildName, level, exp, skillPoint, guildMessage, guildMessage2, score, gold, options);
    writer.Write(autoAcceptRequests, rank, _roles, _memberRoles, _skillLevels);
}

void GuildData::Deserialize(ByteReader& reader) {
    // The skill levels are about to be replaced, so bonuses from the old ones must not remain.
    _bonuses.reset();
    SocialGroupData::Deserialize(reader);
    // The order has to match Serialize field by field, after the base class's part.
    reader.Read(guildName, level, exp, skillPoint, guildMessage, guildMessage2, score, gold, options);
    reader.Read(autoAcceptRequests, rank, _roles, _memberRoles, _skillLevels);
}

std::uint8_t GuildData::DefaultRoleOf(std::string_view characterId) const {
    return IsLeader(characterId) ? LeaderRole : LowestMemberRole();
}

} // namespace Fenwyr
