#pragma once

#include "core/amount_map.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/character_stats.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class ExpTable;

/// A kind of character, a player class or a monster, with what it has at each level.
class BaseCharacter : public BaseGameData {
public:
    ExpTable* expTable = nullptr;
    CharacterStatsIncremental stats;
    std::vector<AttributeIncremental> attributes;
    std::vector<ResistanceIncremental> resistances;
    std::vector<ArmorIncremental> armors;
    std::vector<StatusEffectResistanceIncremental> statusEffectResistances;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;

    /// `expTable`, or else the game instance's.
    ExpTable* GetExpTable() const;
    virtual const SkillLevelMap& CacheSkillLevels() const = 0;
    CharacterStats GetCharacterStats(int level) const;
    AttributeMap GetCharacterAttributes(int level) const;
    ElementMap GetCharacterResistances(int level) const;
    ElementMap GetCharacterArmors(int level) const;
    StatusEffectMap GetCharacterStatusEffectResistances(int level) const;
};

/// Names a race of characters.
class CharacterRace : public BaseGameData {};

} // namespace Fenwyr
