#pragma once

#include "core/generic_utils.hpp"
#include "core/text/ui_text_keys.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/stats/amounts.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseMapInfo;
class BasePlayerCharacterEntity;
class Faction;
class PlayerCharacter;
class Quest;
class WeaponType;

/// Who may equip, use, buy or enter something. An empty list or a bound of 0 asks for nothing.
struct ItemRequirement {
    std::vector<PlayerCharacter*> availableClasses;
    std::vector<Faction*> availableFactions;
    int level = 0;
    int maxLevel = 0;
    /// By the UTC date.
    std::vector<DayOfWeek> enableAtDays;
    bool requiredParty = false;
    int requiredGuildLevel = 0;
    bool requiredGuildLeader = false;
    int requiredBattlePoint = 0;
    bool requiredPremium = false;
    MonsterCharacterAmount killMonster;
    /// Held, not consumed.
    std::vector<ItemAmount> requiredItems;
    std::vector<SkillLevel> requiredSkills;
    std::vector<CurrencyAmount> requiredCurrency;
    std::vector<Quest*> completedQuests;
    EVENT_TYPE eventType = EVENT_TYPE::NONE;
    WeaponType* requiredWeaponType = nullptr;
    std::vector<BaseMapInfo*> canUseOnMaps;

    /// The message is the first failure's, or `UI_LABEL_SUCCESS`. Without a player it passes.
    bool HasRequirement(BasePlayerCharacterEntity* player, UITextKeys& gameMessage) const;
    bool HasRequirement(BasePlayerCharacterEntity* player) const;
    bool DayAvailable() const;
    bool ClassIsAvailable(int classDataId) const;
    bool FactionIsAvailable(int factionDataId) const;
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
