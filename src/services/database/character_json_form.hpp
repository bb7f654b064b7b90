#pragma once

#include "records/buildings/building_save_data.hpp"
#include "records/character/player_character_data.hpp"
#include "services/database/database_json_forms.hpp"

// The JSON forms of whole characters and buildings: their public properties under their own names, every list
// always written.

namespace Fenwyr {

FENWYR_DB_JSON_FORM(Vec3, x, y, z);
FENWYR_DB_JSON_FORM(EquipWeapons, rightHand, leftHand);
FENWYR_DB_JSON_FORM(CharacterAttribute, dataId, amount);
FENWYR_DB_JSON_FORM(CharacterSkill, dataId, level);
FENWYR_DB_JSON_FORM(CharacterSkillUsage, type, dataId, coolDownRemainsDuration);
FENWYR_DB_JSON_FORM(CharacterSummon, id, type, dataId, summonRemainsDuration, objectId, level, exp, currentHp,
                    currentMp);
FENWYR_DB_JSON_FORM(CharacterHotkey, hotkeyId, type, relateId);
template <typename Value>
struct DbJsonForm<CharacterDataValue<Value>>
    : DbJsonMembers::PlainForm<CharacterDataValue<Value>, DbJsonForm<CharacterDataValue<Value>>> {
    template <typename Self, typename Visitor>
    static void VisitMembers(Self& self, const Visitor& visit) {
        FENWYR_JSON_MEMBERS(hashedKey, value)
    }
};

/// A quest: its kills travel as an object keyed by the monster's data id in decimal.
template <>
struct DbJsonForm<CharacterQuest> {
    static Engine::Json ToJson(const CharacterQuest& quest);
    static bool FromJson(const Engine::Json& json, CharacterQuest& quest);
};

template <>
struct DbJsonForm<PlayerCharacterData> {
    static Engine::Json ToJson(const PlayerCharacterData& character);
    static bool FromJson(const Engine::Json& json, PlayerCharacterData& character);
};

template <>
struct DbJsonForm<BuildingSaveData> {
    static Engine::Json ToJson(const BuildingSaveData& building);
    static bool FromJson(const Engine::Json& json, BuildingSaveData& building);
};

} // namespace Fenwyr
