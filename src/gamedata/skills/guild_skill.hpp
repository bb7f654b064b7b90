#pragma once

#include "engine/base/objects/enum.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/skills/skill_requirement.hpp"
#include "gamedata/stats/incremental.hpp"

#include <algorithm>
#include <cstdint>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class IPlayerCharacterData;

FENWYR_ENUM(GuildSkillType, std::uint8_t, Active, Passive);

/// A skill that a guild learns: it raises the guild's capacities and buffs its members, lastingly or when triggered.
class GuildSkill : public BaseGameData, public SkillProgression {
public:
    GuildSkillType skillType = GuildSkillType::Active;
    IncrementalFloat coolDownDuration;
    IncrementalInt increaseMaxMember;
    IncrementalInt increaseExpCapacity;
    IncrementalInt increaseYangCapacity;
    IncrementalInt increaseWoodCapacity;
    IncrementalInt increaseStoneCapacity;
    Buff buff;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    bool IsActive() const { return skillType == GuildSkillType::Active; }
    int GetIncreaseMaxMember(int level) const { return increaseMaxMember.GetAmount(level); }
    int GetIncreaseMaxExp(int level) const { return increaseExpCapacity.GetAmount(level); }
    int GetIncreaseMaxYang(int level) const { return increaseYangCapacity.GetAmount(level); }
    int GetIncreaseMaxWood(int level) const { return increaseWoodCapacity.GetAmount(level); }
    int GetIncreaseMaxStone(int level) const { return increaseStoneCapacity.GetAmount(level); }
    float GetCoolDownDuration(int level) const { return std::max(0.0f, coolDownDuration.GetAmount(level)); }
    /// Level, points, gold and experience are the guild's; skills, currencies and items the asking member's.
    bool CanLevelUp(IPlayerCharacterData* character, int level) const;
};

} // namespace Fenwyr
