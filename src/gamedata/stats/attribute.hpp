#pragma once

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/character_stats.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class IPlayerCharacterData;

/// A kind of point that a player distributes, and what each point adds.
class Attribute : public BaseGameData {
public:
    float battlePointScore = 10.0f;
    CharacterStats statsIncreaseEachLevel;
    std::vector<ResistanceIncremental> increaseResistances;
    std::vector<ArmorIncremental> increaseArmors;
    std::vector<DamageIncremental> increaseDamages;
    std::vector<StatusEffectResistanceIncremental> increaseStatusEffectResistances;
    /// Below 1 means no limit.
    int maxAmount = 0;
    bool cannotReset = false;

    void Describe(Engine::Fields& fields) override;
    /// `amount` is what is held before the next point is added.
    bool CanIncreaseAmount(const IPlayerCharacterData* character, int amount, UITextKeys& gameMessage,
                           bool checkStatPoint = true) const;
};

/// What attribute points add. Stats scale with the amount; the maps take the amount, rounded up, as their level.
inline namespace AttributeExtensions {

CharacterStats GetStats(const Attribute* attribute, float amount);
CharacterStats GetStats(const AttributeAmount& amount);
CharacterStats GetStats(const AttributeIncremental& incremental, int level);
CharacterStats GetStats(const AttributeMap& attributes);
ElementMap GetIncreaseResistances(const Attribute* attribute, float amount);
ElementMap GetIncreaseResistances(const AttributeMap& attributes);
ElementMap GetIncreaseArmors(const Attribute* attribute, float amount);
ElementMap GetIncreaseArmors(const AttributeMap& attributes);
DamageMap GetIncreaseDamages(const Attribute* attribute, float amount);
DamageMap GetIncreaseDamages(const AttributeMap& attributes);
StatusEffectMap GetIncreaseStatusEffectResistances(const Attribute* attribute, float amount);
StatusEffectMap GetIncreaseStatusEffectResistances(const AttributeMap& attributes);

} // namespace AttributeExtensions

} // namespace Fenwyr
