#pragma once

#include "core/min_max.hpp"
#include "gamedata/stats/incremental.hpp"

#include <cstddef>
#include <string_view>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class AmmoType;
class Attribute;
class BaseItem;
class BaseSkill;
class Currency;
class DamageElement;
class MonsterCharacter;
class StatusEffect;

struct AttributeAmount {
    Attribute* attribute = nullptr;
    float amount = 0.0f;

    void Describe(Engine::Fields& fields);
};

struct AttributeIncremental {
    Attribute* attribute = nullptr;
    IncrementalFloat amount{};

    void Describe(Engine::Fields& fields);
};

/// Damage added for each point of an attribute.
struct DamageEffectivenessAttribute {
    Attribute* attribute = nullptr;
    float effectiveness = 0.0f;

    void Describe(Engine::Fields& fields);
};

struct CurrencyAmount {
    Currency* currency = nullptr;
    int amount = 0;

    void Describe(Engine::Fields& fields);
};

struct CurrencyRandomAmount {
    Currency* currency = nullptr;
    int minAmount = 0;
    int maxAmount = 0;

    /// The upper end is at least 1 and at least `minAmount`; without a positive `minAmount` both ends are equal.
    MinMaxInt GetMinMaxAmount() const;
    int GetRandomedAmount() const;
    void Describe(Engine::Fields& fields);
};

/// Armour against, or resistance to, one element; no element means the default one.
struct ElementAmount {
    DamageElement* damageElement = nullptr;
    float amount = 0.0f;

    void Describe(Engine::Fields& fields);
};

struct ElementIncremental {
    DamageElement* damageElement = nullptr;
    IncrementalFloat amount{};

    void Describe(Engine::Fields& fields);
};

using ArmorAmount = ElementAmount;
using ArmorIncremental = ElementIncremental;
using ResistanceAmount = ElementAmount;
using ResistanceIncremental = ElementIncremental;

struct DamageAmount {
    DamageElement* damageElement = nullptr;
    MinMaxFloat amount{};

    void Describe(Engine::Fields& fields);
};

struct DamageIncremental {
    DamageElement* damageElement = nullptr;
    IncrementalMinMaxFloat amount{};

    void Describe(Engine::Fields& fields);
};

/// The share of a weapon's damage that is dealt as one element.
struct DamageInflictionAmount {
    DamageElement* damageElement = nullptr;
    float rate = 0.0f;

    void Describe(Engine::Fields& fields);
};

struct DamageInflictionIncremental {
    DamageElement* damageElement = nullptr;
    IncrementalFloat rate{};

    void Describe(Engine::Fields& fields);
};

struct StatusEffectResistanceAmount {
    StatusEffect* statusEffect = nullptr;
    float amount = 0.0f;

    void Describe(Engine::Fields& fields);
};

struct StatusEffectResistanceIncremental {
    StatusEffect* statusEffect = nullptr;
    IncrementalFloat amount{};

    void Describe(Engine::Fields& fields);
};

/// A status effect to pass on, with its level by the level of the source.
struct StatusEffectApplying {
    StatusEffect* statusEffect = nullptr;
    IncrementalInt buffLevel{};

    void Describe(Engine::Fields& fields);
};

struct SkillLevel {
    BaseSkill* skill = nullptr;
    int level = 0;

    void Describe(Engine::Fields& fields);
};

struct SkillIncremental {
    BaseSkill* skill = nullptr;
    IncrementalInt level{};

    void Describe(Engine::Fields& fields);
};

/// A chance that grows by `rate` with each learnt level of a skill.
struct SkillIncreaseChance {
    BaseSkill* skill = nullptr;
    float rate = 0.0f;

    void Describe(Engine::Fields& fields);
};

/// A skill of a monster kind, with the rules for choosing it.
struct MonsterSkill {
    BaseSkill* skill = nullptr;
    int level = 0;
    /// The chance on each try.
    float useRate = 0.0f;
    /// When above 0, the highest HP rate at which the skill is used.
    float useWhenHpRate = 0.0f;
    bool isSummon = false;
    bool onlySummonOnce = false;

    void Describe(Engine::Fields& fields);
};

struct ItemAmount {
    /// Whatever lists an item amount asks for or gives some of the item.
    static constexpr std::string_view kRequiredFields[] = {"amount"};

    BaseItem* item = nullptr;
    int level = 0;
    int amount = 0;

    void Describe(Engine::Fields& fields);
    /// Item, amount, level: the order in which content was written until the level came second.
    void DescribeFormerOrder(Engine::Fields& fields);
    /// `["Wood", 2]` is two of the item, as it always was; an item and a level alone would ask for none.
    static bool ReadsFormerOrder(std::size_t count) { return count == 2; }
};

struct AmmoTypeAmount {
    AmmoType* ammoType = nullptr;
    int amount = 0;

    void Describe(Engine::Fields& fields);
};

struct MonsterCharacterAmount {
    MonsterCharacter* monster = nullptr;
    int amount = 0;

    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
