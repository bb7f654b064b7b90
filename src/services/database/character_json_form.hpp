#pragma once

#include "records/buildings/building_save_data.hpp"
#include "records/character/player_character_data.hpp"
#include "services/database/database_json_forms.hpp"

// The JSON forms of whole characters and buildings: their public properties under their own names, every list
// always written.

namespace Fenwyr {
namespace DbJsonMembers {

inline constexpr auto VisitVector3 = [](auto& vector, const auto& visit) {
    visit("x", vector.x);
    visit("y", vector.y);
    visit("z", vector.z);
};

inline constexpr auto VisitEquipWeapons = [](auto& weapons, const auto& visit) {
    visit("rightHand", weapons.rightHand);
    visit("leftHand", weapons.leftHand);
};

inline constexpr auto VisitAttribute = [](auto& attribute, const auto& visit) {
    visit("dataId", attribute.dataId);
    visit("amount", attribute.amount);
};

inline constexpr auto VisitSkill = [](auto& skill, const auto& visit) {
    visit("dataId", skill.dataId);
    visit("level", skill.level);
};

inline constexpr auto VisitSkillUsage = [](auto& usage, const auto& visit) {
    visit("type", usage.type);
    visit("dataId", usage.dataId);
    visit("coolDownRemainsDuration", usage.coolDownRemainsDuration);
};

inline constexpr auto VisitSummon = [](auto& summon, const auto& visit) {
    visit("id", summon.id);
    visit("type", summon.type);
    visit("dataId", summon.dataId);
    visit("summonRemainsDuration", summon.summonRemainsDuration);
    visit("objectId", summon.objectId);
    visit("level", summon.level);
    visit("exp", summon.exp);
    visit("currentHp", summon.currentHp);
    visit("currentMp", summon.currentMp);
};

inline constexpr auto VisitHotkey = [](auto& hotkey, const auto& visit) {
    visit("hotkeyId", hotkey.hotkeyId);
    visit("type", hotkey.type);
    visit("relateId", hotkey.relateId);
};

inline constexpr auto VisitDataValue = [](auto& entry, const auto& visit) {
    visit("hashedKey", entry.hashedKey);
    visit("value", entry.value);
};

} // namespace DbJsonMembers

template <>
struct DbJsonForm<Vec3> : DbJsonMembers::PlainForm<Vec3, DbJsonMembers::VisitVector3> {};
template <>
struct DbJsonForm<EquipWeapons> : DbJsonMembers::PlainForm<EquipWeapons, DbJsonMembers::VisitEquipWeapons> {};
template <>
struct DbJsonForm<CharacterAttribute> : DbJsonMembers::PlainForm<CharacterAttribute, DbJsonMembers::VisitAttribute> {};
template <>
struct DbJsonForm<CharacterSkill> : DbJsonMembers::PlainForm<CharacterSkill, DbJsonMembers::VisitSkill> {};
template <>
struct DbJsonForm<CharacterSkillUsage> : DbJsonMembers::PlainForm<CharacterSkillUsage, DbJsonMembers::VisitSkillUsage> {
};
template <>
struct DbJsonForm<CharacterSummon> : DbJsonMembers::PlainForm<CharacterSummon, DbJsonMembers::VisitSummon> {};
template <>
struct DbJsonForm<CharacterHotkey> : DbJsonMembers::PlainForm<CharacterHotkey, DbJsonMembers::VisitHotkey> {};
template <typename Value>
struct DbJsonForm<CharacterDataValue<Value>>
    : DbJsonMembers::PlainForm<CharacterDataValue<Value>, DbJsonMembers::VisitDataValue> {};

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
