#pragma once

#include "core/assets/asset_references.hpp"
#include "gamedata/base_game_data.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseCharacterEntity;
class GameEffect;

/// A kind of damage, and of the armour and resistance against it.
class DamageElement : public BaseGameData {
public:
    /// Marks the element that fishing spots ask for.
    bool IsFishing = false;
    float resistanceBattlePointScore = 5.0f;
    float armorBattlePointScore = 5.0f;
    float damageBattlePointScore = 10.0f;
    float maxResistanceAmount = 1.0f;
    std::vector<GameEffect*> damageHitEffects;
    std::vector<AssetReferenceGameEffect> addressableDamageHitEffects;

    void Describe(Engine::Fields& fields) override;
    /// The gameplay rule's answer for these two characters.
    float GetDamageReducedByResistance(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                                       float damageAmount) const;
    /// Turns a new element into the default, "Physical" one.
    DamageElement* GenerateDefaultDamageElement(std::vector<GameEffect*> hitEffects,
                                                std::vector<AssetReferenceGameEffect> keyedHitEffects);
};

} // namespace Fenwyr
