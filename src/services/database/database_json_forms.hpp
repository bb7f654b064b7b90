#pragma once

#include "online/database/database_record_form.hpp"
#include "records/social/social_character_data.hpp"

#include <string>
#include <type_traits>

// The JSON forms of the records that travel inside database records. Their members keep their own names.

namespace Fenwyr {
namespace DbJsonMembers {

/// Writes or reads the plain members that a form lists: texts and numbers.
struct Writer {
    Engine::Json& object;

    template <typename T>
    void operator()(const char* name, const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            object.Set(name, Engine::Json(value));
        } else {
            static_assert(std::is_integral_v<T>);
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

} // namespace DbJsonMembers

template <>
struct DbJsonForm<SocialCharacterData>
    : DbJsonMembers::PlainForm<SocialCharacterData, DbJsonMembers::VisitSocialCharacter> {};

} // namespace Fenwyr
