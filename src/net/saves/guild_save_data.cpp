/*
 * Converts the guilds of one host's world to a tree of save objects and back. Writing goes from
 * the root through each guild to its roles, members and skill levels, and reading mirrors it with
 * the same entry names, so a name has to change on both sides at once. Entries read with Get are
 * required, and a missing one makes the whole read throw; those read with TryGet fall back to a
 * default.
 */
#include "net/saves/guild_save_data.hpp"

#include "core/save_entries.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

Engine::SaveObject RoleObject(const GuildRoleData& role) {
    Engine::SaveObject info("GuildRoleData");
    info.Add("roleName", role.roleName);
    info.Add("canInvite", role.canInvite);
    info.Add("canKick", role.canKick);
    info.Add("canUseStorage", role.canUseStorage);
    info.Add("shareExpPercentage", role.shareExpPercentage);
    return info;
}

// Only the name is required. A missing permission reads as denied and a missing share as 0. The
// values are passed by position, so their order has to follow that of GuildRoleData.
GuildRoleData ReadRole(const Engine::SaveObject& info) {
    return {info.Get<std::string>("roleName"), info.TryGet<bool>("canInvite").value_or(false),
            info.TryGet<bool>("canKick").value_or(false), info.TryGet<bool>("canUseStorage").value_or(false),
            info.TryGet<std::uint8_t>("shareExpPercentage").value_or(0)};
}

/// A member as the guild list shows it while the member is away; what is live, such as hit points, is left out.
Engine::SaveObject MemberObject(const GuildData& guild, const SocialCharacterData& member) {
    Engine::SaveObject info("GuildMemberData");
    info.Add("id", member.id);
    info.Add("userId", member.userId);
    info.Add("characterName", member.characterName);
    info.Add("dataId", member.dataId);
    info.Add("level", member.level);
    info.Add("factionId", member.factionId);
    info.Add("iconDataId", member.iconDataId);
    info.Add("frameDataId", member.frameDataId);
    info.Add("titleDataId", member.titleDataId);
    // The role is kept by the guild, under the member's id, and not in the member's own data; this
    // is why the guild is passed in.
    info.Add("guildRole", guild.GetMemberRole(member.id));
    return info;
}

// Carries the role beside the member's data until ReadGuild hands both to the guild.
struct SavedMember {
    SocialCharacterData data;
    std::uint8_t guildRole = 0;
};

// Only the id and the role are required, as the member could not be placed in the guild without
// them. The rest is for display and falls back to empty text or 0.
SavedMember ReadMember(const Engine::SaveObject& info) {
    SavedMember member;
    SocialCharacterData& data = member.data;
    data.id = info.Get<std::string>("id");
    data.userId = info.TryGet<std::string>("userId").value_or("");
    data.characterName = info.TryGet<std::string>("characterName").value_or("");
    data.dataId = info.TryGet<int>("dataId").value_or(0);
    data.level = info.TryGet<int>("level").value_or(0);
    data.factionId = info.TryGet<int>("factionId").value_or(0);
    data.iconDataId = info.TryGet<int>("iconDataId").value_or(0);
    data.frameDataId = info.TryGet<int>("frameDataId").value_or(0);
    data.titleDataId = info.TryGet<int>("titleDataId").value_or(0);
    member.guildRole = info.Get<std::uint8_t>("guildRole");
    return member;
}

Engine::SaveObject GuildObject(const GuildData& guild) {
    Engine::SaveObject info("GuildData");
    info.Add("id", guild.id);
    info.Add("leaderId", guild.leaderId);
    info.Add("guildName", guild.guildName);
    info.Add("level", guild.level);
    info.Add("exp", guild.exp);
    info.Add("skillPoint", guild.skillPoint);
    info.Add("guildMessage", guild.guildMessage);
    info.Add("guildMessage2", guild.guildMessage2);
    info.Add("gold", guild.gold);
    info.Add("score", guild.score);
    info.Add("options", guild.options);
    info.Add("autoAcceptRequests", guild.autoAcceptRequests);
    info.Add("rank", guild.rank);
    AddListValue(info, "roles", guild.GetRoles(), RoleObject);
    AddListValue(info, "members", guild.GetMembers(),
                 [&](const SocialCharacterData& member) { return MemberObject(guild, member); });
    // Copied into the map type that save objects store; ReadGuild asks for the same type.
    Engine::SaveIntMap skillLevels;
    for (const auto& [dataId, level] : guild.GetSkillLevels()) {
        skillLevels.emplace_back(dataId, level);
    }
    info.Add("skillLevels", std::move(skillLevels));
    return info;
}

// Id, name, leader and roles go to the constructor, so the roles are in place before members are
// added with theirs. A missing level reads as 1, unlike the other numbers, which start at 0.
GuildData ReadGuild(const Engine::SaveObject& info) {
    GuildData guild(info.Get<int>("id"), info.Get<std::string>("guildName"), info.Get<std::string>("leaderId"),
                    GetListValue(info, "roles", ReadRole));
    guild.level = info.TryGet<int>("level").value_or(1);
    guild.exp = info.TryGet<int>("exp").value_or(0);
    guild.skillPoint = info.TryGet<int>("skillPoint").value_or(0);
    guild.guildMessage = info.TryGet<std::string>("guildMessage").value_or("");
    guild.guildMessage2 = info.TryGet<std::string>("guildMessage2").value_or("");
    guild.gold = info.TryGet<int>("gold").value_or(0);
    guild.score = info.TryGet<int>("score").value_or(0);
    guild.options = info.TryGet<std::string>("options").value_or("");
    guild.autoAcceptRequests = info.TryGet<bool>("autoAcceptRequests").value_or(false);
    guild.rank = info.TryGet<int>("rank").value_or(0);
    for (const SavedMember& member : GetListValue(info, "members", ReadMember)) {
        // The leader is a member from the start, with its id alone; the saved entry replaces that.
        guild.AddMember(member.data, member.guildRole);
        guild.UpdateMember(member.data, member.guildRole);
    }
    // A guild saved without this entry gives an empty map, and the loop does nothing.
    for (const auto& [dataId, level] : info.TryGet<Engine::SaveIntMap>("skillLevels").value_or(Engine::SaveIntMap())) {
        guild.SetSkillLevel(dataId, level);
    }
    return guild;
}

} // namespace

std::string GuildSaveData::FileName(std::string_view hostId) {
    return std::string(hostId) + "_world_guilds.sav";
}

// The last id is raised to the highest id among the guilds, in case the stored one is missing or
// too low: a stored 3 with guilds 2 and 7 gives 7, while a stored 9 with the same guilds stays 9.
GuildSaveData GuildSaveData::FromSaveObject(const Engine::SaveObject& root) {
    GuildSaveData data{root.TryGet<int>("lastGuildId").value_or(0), GetListValue(root, "guilds", ReadGuild)};
    for (const GuildData& guild : data.guilds) {
        data.lastGuildId = std::max(data.lastGuildId, guild.id);
    }
    return data;
}

// Stores the last id as given, without comparing it to the guilds. The pointers must not be null,
// since each is dereferenced.
Engine::SaveObject GuildSaveData::ToSaveObject(int lastGuildId, std::span<GuildData* const> guilds) {
    Engine::SaveObject root{std::string(kRootType)};
    root.Add("lastGuildId", lastGuildId);
    AddListValue(root, "guilds", guilds, [](const GuildData* guild) { return GuildObject(*guild); });
    return root;
}

} // namespace Fenwyr
