#pragma once

#include "records/character/small_records.hpp"

namespace Fenwyr {

/// A skill with the level that a character has learnt, and the level at which to show it.
struct UICharacterSkillData {
    CharacterSkill characterSkill;
    int targetLevel = 0;

    UICharacterSkillData() = default;
    UICharacterSkillData(CharacterSkill record, int level) : characterSkill(record), targetLevel(level) {}
    explicit UICharacterSkillData(CharacterSkill record) : UICharacterSkillData(record, record.level) {}
    UICharacterSkillData(const BaseSkill& skill, int level)
        : UICharacterSkillData(CharacterSkill::Create(skill, level)) {}
};

} // namespace Fenwyr
