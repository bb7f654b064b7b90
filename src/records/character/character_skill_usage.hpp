#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/base/saving/bytes.hpp"

#include <cstdint>

namespace Fenwyr {

class BaseCharacterEntity;
class BaseSkill;
class GuildSkill;
class IUsableItem;

FENWYR_ENUM(SkillUsageType, std::uint8_t, Skill, GuildSkill, UsableItem);

/// The running cooldown of a skill, a guild skill or a usable item.
struct CharacterSkillUsage {
    static const CharacterSkillUsage Empty;

    SkillUsageType type = SkillUsageType::Skill;
    int dataId = 0;
    float coolDownRemainsDuration = 0.0f;

    static CharacterSkillUsage Create(SkillUsageType type, int dataId) { return {type, dataId, 0.0f}; }
    CharacterSkillUsage Clone() const { return *this; }

    // The source; each is null for the other types and for an unregistered id.
    BaseSkill* GetSkill() const;
    GuildSkill* GetGuildSkill() const;
    IUsableItem* GetUsableItem() const;

    /// Starts the cooldown. For a skill the character also pays its HP and MP, which may kill it.
    void Use(BaseCharacterEntity& character, int level);
    void Update(float deltaTime);
    bool ShouldRemove() const { return coolDownRemainsDuration <= 0.0f; }

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);

    bool operator==(const CharacterSkillUsage&) const = default;
};

} // namespace Fenwyr
