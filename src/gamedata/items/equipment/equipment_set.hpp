#pragma once

#include "gamedata/base_game_data.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/character_stats.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// The fixed bonus of a set stage or a socket stone.
struct EquipmentBonus {
    CharacterStats stats;
    CharacterStats statsRate;
    std::vector<AttributeAmount> attributes;
    std::vector<AttributeAmount> attributesRate;
    std::vector<ResistanceAmount> resistances;
    std::vector<ArmorAmount> armors;
    std::vector<ArmorAmount> armorsRate;
    std::vector<DamageAmount> damages;
    std::vector<DamageAmount> damagesRate;
    std::vector<SkillLevel> skills;
    std::vector<StatusEffectResistanceAmount> statusEffectResistances;

    void Describe(Engine::Fields& fields);
};

/// Bonuses for wearing several pieces that belong together.
class EquipmentSet : public BaseGameData {
public:
    std::vector<EquipmentBonus> effects;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
};

} // namespace Fenwyr
