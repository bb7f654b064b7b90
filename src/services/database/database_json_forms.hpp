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

/// Hands each listed member of `self` to `visit` under its own name, in order.
#define FENWYR_JSON_MEMBERS(...) FENWYR_FOR_EACH(FENWYR_JSON_MEMBER, __VA_ARGS__)
#define FENWYR_JSON_MEMBER(name) visit(#name, self.name);

/// The JSON form of a record: an object of the listed members under their own names, in order. Inside namespace
/// `Fenwyr`:
///
///     FENWYR_DB_JSON_FORM(CharacterCurrency, dataId, amount);
#define FENWYR_DB_JSON_FORM(Type, ...)                                                                                 \
    template <>                                                                                                        \
    struct DbJsonForm<Type> : DbJsonMembers::PlainForm<Type, DbJsonForm<Type>> {                                       \
        template <typename Self, typename Visitor>                                                                     \
        static void VisitMembers(Self& self, const Visitor& visit) {                                                   \
            FENWYR_JSON_MEMBERS(__VA_ARGS__)                                                                           \
        }                                                                                                              \
    }

/// `macro(argument)` for each argument, for lists of up to 64.
#define FENWYR_FOR_EACH(macro, ...) __VA_OPT__(FENWYR_EXPAND(FENWYR_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define FENWYR_FOR_EACH_STEP(macro, first, ...)                                                                        \
    macro(first) __VA_OPT__(FENWYR_FOR_EACH_AGAIN FENWYR_PARENS(macro, __VA_ARGS__))
#define FENWYR_FOR_EACH_AGAIN() FENWYR_FOR_EACH_STEP
#define FENWYR_PARENS ()
#define FENWYR_EXPAND(...) FENWYR_EXPAND_16(FENWYR_EXPAND_16(FENWYR_EXPAND_16(FENWYR_EXPAND_16(__VA_ARGS__))))
#define FENWYR_EXPAND_16(...) FENWYR_EXPAND_4(FENWYR_EXPAND_4(FENWYR_EXPAND_4(FENWYR_EXPAND_4(__VA_ARGS__))))
#define FENWYR_EXPAND_4(...) FENWYR_EXPAND_1(FENWYR_EXPAND_1(FENWYR_EXPAND_1(FENWYR_EXPAND_1(__VA_ARGS__))))
#define FENWYR_EXPAND_1(...) __VA_ARGS__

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
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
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

/// The form of a record whose `Form::VisitMembers` hands every member to a visitor: an object of those members.
template <typename T, typename Form>
struct PlainForm {
    static Engine::Json ToJson(const T& value) {
        Engine::Json object = Engine::Json::Object();
        Form::VisitMembers(value, Writer{object});
        return object;
    }
    static bool FromJson(const Engine::Json& json, T& value) {
        value = T{};
        if (!json.IsObject()) {
            return false;
        }
        bool isWhole = true;
        Form::VisitMembers(value, Reader{json, isWhole});
        return isWhole;
    }

private:
    PlainForm() = default;
    friend Form;
};

/// A guild's own values, between its members and its roles.
inline constexpr auto VisitGuildValues = [](auto& self, const auto& visit) {
    FENWYR_JSON_MEMBERS(guildName, level, exp, skillPoint, guildMessage, guildMessage2, gold, score, options,
                        autoAcceptRequests, rank)
};

} // namespace DbJsonMembers

FENWYR_DB_JSON_FORM(CharacterCurrency, dataId, amount);
FENWYR_DB_JSON_FORM(MailListEntry, Id, SenderName, Title, IsRead, IsClaim, SentTimestamp);
FENWYR_DB_JSON_FORM(GuildListEntry, Id, GuildName, Level, FieldOptions, GuildMessage, GuildMessage2, Score, Options,
                    AutoAcceptRequests, Rank, CurrentMembers, MaxMembers);
FENWYR_DB_JSON_FORM(SocialCharacterData, id, userId, characterName, dataId, level, factionId, partyId, guildId,
                    guildRole, currentHp, maxHp, currentMp, maxMp, iconDataId, frameDataId, titleDataId, amount);
FENWYR_DB_JSON_FORM(CharacterItem, id, dataId, level, amount, equipSlotIndex, durability, exp, lockRemainsDuration,
                    expireTime, randomSeed, ammoDataId, ammo, sockets, version);
FENWYR_DB_JSON_FORM(CharacterBuff, id, type, dataId, level, buffRemainsDuration);
FENWYR_DB_JSON_FORM(GuildRoleData, roleName, canInvite, canKick, canUseStorage, shareExpPercentage);
FENWYR_DB_JSON_FORM(Mail, Id, EventId, SenderId, SenderName, ReceiverId, Title, Content, Gold, Cash, Currencies, Items,
                    IsRead, ReadTimestamp, IsClaim, ClaimTimestamp, IsDelete, DeleteTimestamp, SentTimestamp);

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
        // The members are those of the answer, each with its whole entry, the leader's included.
        guild = GuildData(id, "", "", std::move(roles));
        guild.RemoveMember("");
        guild.leaderId = std::move(leaderId);
        DbJsonMembers::VisitGuildValues(guild, read);
        const Engine::Json& memberRoles = json["memberRoles"];
        if (const Engine::Json* members = json.Find("members"); members && members->IsObject()) {
            for (const Engine::JsonMember& member : members->Members()) {
                SocialCharacterData entry;
                isWhole = DbJsonForm<SocialCharacterData>::FromJson(member.value, entry) && isWhole;
                entry.id = member.key;
                if (const std::optional<int> role = memberRoles[member.key].AsInt()) {
                    guild.AddMember(entry, static_cast<std::uint8_t>(*role));
                } else {
                    guild.AddMember(entry);
                }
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
