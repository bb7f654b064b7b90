#pragma once

#include "core/amount_map.hpp"
#include "core/combat_types.hpp"
#include "engine/replication/connection.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "records/character/character_item.hpp"

namespace Fenwyr {

class DamageInfo;

/// The hand, weapon and animation with which a character does something.
struct ActionChoice {
    /// False also when the left hand was asked for but holds no weapon.
    bool isLeftHand = false;
    AnimActionType animActionType = AnimActionType::None;
    /// A weapon type's data id, or a skill's.
    int animationDataId = 0;
    CharacterItem weapon;
};

/// One trigger of an attack or a skill, as the character's events tell it. It is good only during the call.
struct ActionTrigger {
    bool isLeftHand = false;
    const CharacterItem& weapon;
    int simulateSeed = 0;
    std::uint8_t triggerIndex = 0;
    /// One map for each trigger.
    std::span<const DamageMap> damageAmounts;
    AimPosition aimPosition;
    /// Attacks only.
    const DamageInfo* damageInfo = nullptr;
    /// Skills only.
    BaseSkill* skill = nullptr;
    int skillLevel = 0;
    int amount = 1;
    Engine::ObjectId targetObjectId = 0;
    /// Launches only.
    std::uint8_t spreadIndex = 0;
};

/// Which entities a search wants, as the searching character sees them.
struct EntityFilter {
    bool findForAlive = true;
    bool findForAlly = false;
    bool findForEnemy = false;
    bool findForNeutral = false;
    /// The full angle in degrees around the character's facing; all round without one.
    std::optional<float> fov;
};

} // namespace Fenwyr
