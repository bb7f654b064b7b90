#pragma once

#include "online/database/database_record_form.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/small_records.hpp"
#include "records/social/guild_data.hpp"
#include "records/social/mail.hpp"
#include "records/social/social_character_data.hpp"
#include "records/social/social_group_data.hpp"
#include "records/social/social_lists.hpp"

#include <charconv>
#include <string>
#include <type_traits>
#include <vector>

// The JSON forms of the records that travel inside database records. Their members keep their own names.

namespace Fenwyr {
namespace DbJsonMembers {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

/// Writes or reads the plain members that a form lists: texts and numbers.
struct Writer {
    Engine::Json& object;

    template <typename T>
    void operator()(const char* name, const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            object.Set(name, Engine::Json(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            object.Set(name, Engine::Json(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            object.Set(name, Engine::Json(value));
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            Engine::Json array = Engine::Json::Array();
            for (const int item : value) {
                array.Push(Engine::Json(item));
            }
            object.Set(name, std::move(array));
        } else if constexpr (HasDbJsonForm<T>) {
            object.Set(name, DbJsonForm<T>::ToJson(value));
        } else if constexpr (IsVector<T>::value) {
            Engine::Json array = Engine::Json::Array();
            for (const auto& item : value) {
                array.Push(DbJsonForm<typename T::value_type>::ToJson(item));
            }
            object.Set(name, std::move(array));
        } else {
            static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
            object.Set(name, Engine::Json(static_cast<std::int64_t>(value)));
        }
    }
};

struct Reader {
    const Engine::Json& object;
    bool& isWhole;

    template <typename T>
    void operator()(const char* name, T& value) const {
        const Engine::Json* member = object.Find(name);
        if (!member || member->IsNull()) {
            return;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (member->IsString()) {
                value = member->String();
                return;
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (const std::optional<bool> flag = member->AsBool()) {
                value = *flag;
                return;
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (const std::optional<double> number = member->AsDouble()) {
                value = static_cast<T>(*number);
                return;
            }
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            if (member->IsArray()) {
                value.clear();
                for (const Engine::Json& item : member->Items()) {
                    const std::optional<int> number = item.AsInt();
                    if (!number) {
                        isWhole = false;
                        return;
                    }
                    value.push_back(*number);
                }
                return;
            }
        } else if constexpr (HasDbJsonForm<T>) {
            isWhole = DbJsonForm<T>::FromJson(*member, value) && isWhole;
            return;
        } else if constexpr (IsVector<T>::value) {
            if (member->IsArray()) {
                value.clear();
                for (const Engine::Json& item : member->Items()) {
                    isWhole = DbJsonForm<typename T::value_type>::FromJson(item, value.emplace_back()) && isWhole;
                }
                return;
            }
        } else if (const std::optional<std::int64_t> number = member->AsInt64()) {
            value = static_cast<T>(*number);
            return;
        }
        isWhole = false;
    }
};

/// A form made from a function that hands every member to a visitor.
template <typename T, auto Visit>
struct PlainForm {
    static Engine::Json ToJson(const T& value) {
        Engine::Json object = Engine::Json::Object();
        Visit(value, Writer{object});
        return object;
    }
    static bool FromJson(const Engine::Json& json, T& value) {
        value = T{};
        if (!json.IsObject()) {
            return false;
        }
        bool isWhole = true;
        Visit(value, Reader{json, isWhole});
        return isWhole;
    }
};

inline constexpr auto VisitSocialCharacter = [](auto& entry, const auto& visit) {
    visit("id", entry.id);
    visit("userId", entry.userId);
    visit("characterName", entry.characterName);
    visit("dataId", entry.dataId);
    visit("level", entry.level);
    visit("factionId", entry.factionId);
    visit("partyId", entry.partyId);
    visit("guildId", entry.guildId);
    visit("guildRole", entry.guildRole);
    visit("currentHp", entry.currentHp);
    visit("maxHp", entry.maxHp);
    visit("currentMp", entry.currentMp);
    visit("maxMp", entry.maxMp);
    visit("iconDataId", entry.iconDataId);
    visit("frameDataId", entry.frameDataId);
    visit("titleDataId", entry.titleDataId);
    visit("amount", entry.amount);
};

inline constexpr auto VisitCharacterItem = [](auto& item, const auto& visit) {
    visit("id", item.id);
    visit("dataId", item.dataId);
    visit("level", item.level);
    visit("amount", item.amount);
    visit("equipSlotIndex", item.equipSlotIndex);
    visit("durability", item.durability);
    visit("exp", item.exp);
    visit("lockRemainsDuration", item.lockRemainsDuration);
    visit("expireTime", item.expireTime);
    visit("randomSeed", item.randomSeed);
    visit("ammoDataId", item.ammoDataId);
    visit("ammo", item.ammo);
    visit("sockets", item.sockets);
    visit("version", item.version);
};

inline constexpr auto VisitCharacterBuff = [](auto& buff, const auto& visit) {
    visit("id", buff.id);
    visit("type", buff.type);
    visit("dataId", buff.dataId);
    visit("level", buff.level);
    visit("buffRemainsDuration", buff.buffRemainsDuration);
};

inline constexpr auto VisitGuildRole = [](auto& role, const auto& visit) {
    visit("roleName", role.roleName);
    visit("canInvite", role.canInvite);
    visit("canKick", role.canKick);
    visit("canUseStorage", role.canUseStorage);
    visit("shareExpPercentage", role.shareExpPercentage);
};

inline constexpr auto VisitCurrency = [](auto& currency, const auto& visit) {
    visit("dataId", currency.dataId);
    visit("amount", currency.amount);
};

inline constexpr auto VisitMail = [](auto& mail, const auto& visit) {
    visit("Id", mail.Id);
    visit("EventId", mail.EventId);
    visit("SenderId", mail.SenderId);
    visit("SenderName", mail.SenderName);
    visit("ReceiverId", mail.ReceiverId);
    visit("Title", mail.Title);
    visit("Content", mail.Content);
    visit("Gold", mail.Gold);
    visit("Cash", mail.Cash);
    visit("Currencies", mail.Currencies);
    visit("Items", mail.Items);
    visit("IsRead", mail.IsRead);
    visit("ReadTimestamp", mail.ReadTimestamp);
    visit("IsClaim", mail.IsClaim);
    visit("ClaimTimestamp", mail.ClaimTimestamp);
    visit("IsDelete", mail.IsDelete);
    visit("DeleteTimestamp", mail.DeleteTimestamp);
    visit("SentTimestamp", mail.SentTimestamp);
};

inline constexpr auto VisitMailListEntry = [](auto& entry, const auto& visit) {
    visit("Id", entry.Id);
    visit("SenderName", entry.SenderName);
    visit("Title", entry.Title);
    visit("IsRead", entry.IsRead);
    visit("IsClaim", entry.IsClaim);
    visit("SentTimestamp", entry.SentTimestamp);
};

inline constexpr auto VisitGuildListEntry = [](auto& entry, const auto& visit) {
    visit("Id", entry.Id);
    visit("GuildName", entry.GuildName);
    visit("Level", entry.Level);
    visit("FieldOptions", entry.FieldOptions);
    visit("GuildMessage", entry.GuildMessage);
    visit("GuildMessage2", entry.GuildMessage2);
    visit("Score", entry.Score);
    visit("Options", entry.Options);
    visit("AutoAcceptRequests", entry.AutoAcceptRequests);
    visit("Rank", entry.Rank);
    visit("CurrentMembers", entry.CurrentMembers);
    visit("MaxMembers", entry.MaxMembers);
};

/// A guild's own values, between its members and its roles.
inline constexpr auto VisitGuildValues = [](auto& guild, const auto& visit) {
    visit("guildName", guild.guildName);
    visit("level", guild.level);
    visit("exp", guild.exp);
    visit("skillPoint", guild.skillPoint);
    visit("guildMessage", guild.guildMessage);
    visit("guildMessage2", guild.guildMessage2);
    visit("gold", guild.gold);
    visit("score", guild.score);
    visit("options", guild.options);
    visit("autoAcceptRequests", guild.autoAcceptRequests);
    visit("rank", guild.rank);
};

} // namespace DbJsonMembers

template <>
struct DbJsonForm<CharacterCurrency> : DbJsonMembers::PlainForm<CharacterCurrency, DbJsonMembers::VisitCurrency> {};
template <>
struct DbJsonForm<MailListEntry> : DbJsonMembers::PlainForm<MailListEntry, DbJsonMembers::VisitMailListEntry> {};
template <>
struct DbJsonForm<GuildListEntry> : DbJsonMembers::PlainForm<GuildListEntry, DbJsonMembers::VisitGuildListEntry> {};

template <>
struct DbJsonForm<SocialCharacterData>
    : DbJsonMembers::PlainForm<SocialCharacterData, DbJsonMembers::VisitSocialCharacter> {};
template <>
struct DbJsonForm<CharacterItem> : DbJsonMembers::PlainForm<CharacterItem, DbJsonMembers::VisitCharacterItem> {};
template <>
struct DbJsonForm<CharacterBuff> : DbJsonMembers::PlainForm<CharacterBuff, DbJsonMembers::VisitCharacterBuff> {};
template <>
struct DbJsonForm<GuildRoleData> : DbJsonMembers::PlainForm<GuildRoleData, DbJsonMembers::VisitGuildRole> {};

template <>
struct DbJsonForm<Mail> : DbJsonMembers::PlainForm<Mail, DbJsonMembers::VisitMail> {};

/// A guild: its group members, its progress and notices, its roles, each member's role and its skill levels.
template <>
struct DbJsonForm<GuildData> {
    static Engine::Json ToJson(const GuildData& guild) {
        Engine::Json members = Engine::Json::Object();
        Engine::Json memberRoles = Engine::Json::Object();
        for (const SocialCharacterData& member : guild.GetMembers()) {
            members.Set(member.id, DbJsonForm<SocialCharacterData>::ToJson(member));
            memberRoles.Set(member.id, Engine::Json(guild.GetMemberRole(member.id)));
        }
        Engine::Json roles = Engine::Json::Array();
        for (const GuildRoleData& role : guild.GetRoles()) {
            roles.Push(DbJsonForm<GuildRoleData>::ToJson(role));
        }
        Engine::Json skillLevels = Engine::Json::Object();
        for (const auto& [dataId, level] : guild.GetSkillLevels()) {
            skillLevels.Set(std::to_string(dataId), Engine::Json(level));
        }
        Engine::Json object = Engine::Json::Object({{"id", Engine::Json(guild.id)},
                                                    {"leaderId", Engine::Json(guild.leaderId)},
                                                    {"members", std::move(members)}});
        DbJsonMembers::VisitGuildValues(guild, DbJsonMembers::Writer{object});
        object.Set("roles", std::move(roles));
        object.Set("memberRoles", std::move(memberRoles));
        object.Set("skillLevels", std::move(skillLevels));
        return object;
    }

    static bool FromJson(const Engine::Json& json, GuildData& guild) {
        guild = GuildData{};
        if (!json.IsObject()) {
            return false;
        }
        bool isWhole = true;
        const DbJsonMembers::Reader read{json, isWhole};
        int id = 0;
        std::string leaderId;
        std::vector<GuildRoleData> roles;
        read("id", id);
        read("leaderId", leaderId);
        read("roles", roles);
        if (!leaderId.empty()) {
            guild = GuildData(id, "", leaderId, std::move(roles));
        } else {
            guild = GuildData(id, "", "", std::move(roles));
            guild.RemoveMember("");
        }
        DbJsonMembers::VisitGuildValues(guild, read);
        const Engine::Json& memberRoles = json["memberRoles"];
        if (const Engine::Json* members = json.Find("members"); members && members->IsObject()) {
            for (const Engine::JsonMember& member : members->Members()) {
                SocialCharacterData entry;
                isWhole = DbJsonForm<SocialCharacterData>::FromJson(member.value, entry) && isWhole;
                entry.id = member.key;
                const std::optional<int> role = memberRoles[member.key].AsInt();
                guild.AddMember(entry, static_cast<std::uint8_t>(role.value_or(guild.LowestMemberRole())));
            }
        }
        if (const Engine::Json* skills = json.Find("skillLevels"); skills && skills->IsObject()) {
            for (const Engine::JsonMember& skill : skills->Members()) {
                const std::optional<int> level = skill.value.AsInt();
                int dataId = 0;
                const char* end = skill.key.data() + skill.key.size();
                if (!level || std::from_chars(skill.key.data(), end, dataId).ptr != end) {
                    isWhole = false;
                    continue;
                }
                guild.SetSkillLevel(dataId, *level);
            }
        }
        return isWhole;
    }
};

/// A party: its id, leader, members keyed by character id, and its two sharing flags.
template <>
struct DbJsonForm<PartyData> {
    static Engine::Json ToJson(const PartyData& party) {
        Engine::Json members = Engine::Json::Object();
        for (const SocialCharacterData& member : party.GetMembers()) {
            members.Set(member.id, DbJsonForm<SocialCharacterData>::ToJson(member));
        }
        return Engine::Json::Object({{"id", Engine::Json(party.id)},
                                     {"leaderId", Engine::Json(party.leaderId)},
                                     {"members", std::move(members)},
                                     {"shareExp", Engine::Json(party.shareExp)},
                                     {"shareItem", Engine::Json(party.shareItem)}});
    }
    static bool FromJson(const Engine::Json& json, PartyData& party) {
        party = PartyData{};
        if (!json.IsObject()) {
            return false;
        }
        bool isWhole = true;
        const DbJsonMembers::Reader read{json, isWhole};
        read("id", party.id);
        read("leaderId", party.leaderId);
        read("shareExp", party.shareExp);
        read("shareItem", party.shareItem);
        if (const Engine::Json* members = json.Find("members"); members && members->IsObject()) {
            for (const Engine::JsonMember& member : members->Members()) {
                SocialCharacterData entry;
                isWhole = DbJsonForm<SocialCharacterData>::FromJson(member.value, entry) && isWhole;
                entry.id = member.key;
                party.AddMember(entry);
            }
        }
        return isWhole;
    }
};

} // namespace Fenwyr
