/*
 * Holds the data behind the item interfaces so that several item classes can share it. Each trait
 * answers its interface from its own or inherited fields, and `EquipmentTraits` joins requirement,
 * status effects and stat increments into one base. The interfaces are inherited virtually, so an
 * item that reaches one by several paths still has a single copy of it.
 */
#pragma once

#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/presentation/equipment_model.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/increments.hpp"

#include <cstdint>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

// Only pointers to these two types appear here, so a declaration is enough.
class EquipmentSet;
class ItemRandomByWeightTable;

/// The fields behind `IItemWithRequirement`.
class RequirementTraits : public virtual IItemWithRequirement {
public:
    ItemRequirement requirement;

    // Final, as are the other accessors here: a class built on a trait changes the answer through
    // the field, not by an override. The reference points into the item and lasts no longer than
    // it.
    const ItemRequirement& Requirement() const final { return requirement; }
};

/// The fields behind `IItemWithStatusEffectApplyings`.
class StatusEffectTraits : public virtual IItemWithStatusEffectApplyings, public StatusEffectTriggers {
public:
    // The four lists are inherited from `StatusEffectTriggers` and handed out by reference,
    // without a copy.
    const std::vector<StatusEffectApplying>& SelfStatusEffectsWhenAttacking() const final {
        return selfStatusEffectsWhenAttacking;
    }
    const std::vector<StatusEffectApplying>& EnemyStatusEffectsWhenAttacking() const final {
        return enemyStatusEffectsWhenAttacking;
    }
    const std::vector<StatusEffectApplying>& SelfStatusEffectsWhenAttacked() const final {
        return selfStatusEffectsWhenAttacked;
    }
    const std::vector<StatusEffectApplying>& EnemyStatusEffectsWhenAttacked() const final {
        return enemyStatusEffectsWhenAttacked;
    }
};

/// The fields behind `IEquipmentItem`, shared by the equipment classes and the combined `Item`.
class EquipmentTraits : public virtual IEquipmentItem,
                        public RequirementTraits,
                        public StatusEffectTraits,
                        public StatIncrements {
public:
    std::vector<EquipmentModel> equipmentModels;
    // May be null, for a piece that belongs to no set.
    EquipmentSet* equipmentSet = nullptr;
    float maxDurability = 0.0f;
    bool destroyIfBroken = false;
    // One entry for each socket, so the length of the list is the number of sockets.
    std::vector<SocketEnhancerType> availableSocketEnhancerTypes;
    std::vector<SkillIncremental> increaseSkills;
    // Null until it is set; `BaseEquipmentItem` fills it in on loading. This class does not delete
    // it.
    ItemRandomByWeightTable* randomBonus = nullptr;
    /// Older fields; validation moves them into the ones above.
    std::uint8_t maxSocket = 0;
    std::vector<SkillLevel> increaseSkillLevels;

    ItemRandomByWeightTable* RandomBonus() const final { return randomBonus; }
    EquipmentSet* GetEquipmentSet() const final { return equipmentSet; }
    float MaxDurability() const final { return maxDurability; }
    bool DestroyIfBroken() const final { return destroyIfBroken; }
    const std::vector<SocketEnhancerType>& AvailableSocketEnhancerTypes() const final {
        return availableSocketEnhancerTypes;
    }
    const std::vector<EquipmentModel>& EquipmentModels() const final { return equipmentModels; }
    // The increments are a base class and not a member, so the item itself is the answer.
    const StatIncrements& Increments() const final { return *this; }
    const std::vector<SkillIncremental>& IncreaseSkills() const final { return increaseSkills; }

protected:
    // These are not virtual and nothing here calls them: a class that uses the trait has to call
    // each one from its own describing, validating and preparing steps.
    void DescribeEquipment(Engine::Fields& fields);
    bool MigrateEquipment();
    void RegisterEquipment() const;
};

} // namespace Fenwyr
