#pragma once

#include "core/min_max.hpp"
#include "gamedata/stats/amounts.hpp"

namespace Fenwyr {
namespace Engine {
class Fields;
class SeededRandom;
} // namespace Engine

class Attribute;
class BaseSkill;
class DamageElement;

/// The chance that a randomly drawn amount is given at all; authored after the key and its bounds.
struct RandomAmountChance {
    float applyRate = 0.0f;

    bool Apply(Engine::SeededRandom& random) const;
    void Describe(Engine::Fields& fields);
};

struct AttributeRandomAmount : RandomAmountChance {
    Attribute* attribute = nullptr;
    float minAmount = 0.0f;
    float maxAmount = 0.0f;

    AttributeAmount GetRandomedAmount(Engine::SeededRandom& random) const;
    void Describe(Engine::Fields& fields);
};

struct ElementRandomAmount : RandomAmountChance {
    DamageElement* damageElement = nullptr;
    float minAmount = 0.0f;
    float maxAmount = 0.0f;

    ElementAmount GetRandomedAmount(Engine::SeededRandom& random) const;
    void Describe(Engine::Fields& fields);
};

using ArmorRandomAmount = ElementRandomAmount;
using ResistanceRandomAmount = ElementRandomAmount;

struct DamageRandomAmount : RandomAmountChance {
    DamageElement* damageElement = nullptr;
    MinMaxFloat minAmount;
    MinMaxFloat maxAmount;

    /// Draws the lower end first.
    DamageAmount GetRandomedAmount(Engine::SeededRandom& random) const;
    void Describe(Engine::Fields& fields);
};

struct SkillRandomLevel : RandomAmountChance {
    BaseSkill* skill = nullptr;
    int minLevel = 0;
    /// Never drawn itself, unless it equals `minLevel`.
    int maxLevel = 0;

    SkillLevel GetRandomedAmount(Engine::SeededRandom& random) const;
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
