#pragma once

#include "core/amount_map.hpp"
#include "game/caches/buff_flags.hpp"
#include "gamedata/stats/character_stats.hpp"
#include "records/character/character_item.hpp"

#include <optional>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class BaseWeaponAbility;
class ICharacterData;

/// A game-data id, given as the number or as the text that it is made from.
struct DataKey {
    int dataId;

    DataKey(int dataId) : dataId(dataId) {}
    DataKey(std::string_view id);
    DataKey(const char* id) : DataKey(std::string_view(id)) {}
    DataKey(const std::string& id) : DataKey(std::string_view(id)) {}
};

/// A character's totals, which are read many times a frame and rebuilt only after a change.
class CharacterDataCache : public BuffFlags {
public:
    /// A rebuild is pending.
    bool IsRecaching = true;

    CharacterStats Stats;
    AttributeMap Attributes;
    ElementMap Resistances;
    ElementMap Armors;
    DamageMap RightHandDamages;
    std::optional<DamagePair> RightHandWeaponDamage;
    DamageMap LeftHandDamages;
    std::optional<DamagePair> LeftHandWeaponDamage;
    DamageMap IncreaseDamages;
    DamageMap IncreaseDamagesRate;
    /// Learnt and granted levels together.
    SkillLevelMap Skills;
    StatusEffectMap StatusEffectResistances;
    EquipmentSetMap EquipmentSets;

    /// The weapon's own abilities, with those of its socket stones in their place or after them.
    std::vector<BaseWeaponAbility*> RightHandWeaponAbilities;
    std::vector<BaseWeaponAbility*> LeftHandWeaponAbilities;
    /// Without any weapon the right hand has the default one.
    CharacterItem RightHandItem;
    CharacterItem LeftHandItem;
    bool IsRightHandItemAvailable = false;
    bool IsLeftHandItemAvailable = false;

    /// The move speed of the class or monster kind at level 1.
    float BaseMoveSpeed = 0.0f;
    float TotalItemWeight = 0.0f;
    int TotalItemSlot = 0;
    float LimitItemWeight = 0.0f;
    int LimitItemSlot = 0;
    bool IsOverweight = false;
    /// Only a player's entity has any.
    int BattlePoints = 0;

    /// Rebuilds first when a rebuild is pending.
    CharacterDataCache& GetCaches(const ICharacterData& characterData);
    void MarkToMakeCaches() { IsRecaching = true; }

    int MaxHp() const;
    int MaxMp() const;
    float AtkSpeed() const { return Stats.atkSpeed; }
    float MoveSpeed() const { return Stats.moveSpeed; }

    // Zero for what the character lacks or the game does not know.
    float GetAttribute(DataKey key) const;
    float GetResistance(DataKey key) const;
    float GetArmor(DataKey key) const;
    MinMaxFloat GetRightHandDamages(DataKey key) const;
    MinMaxFloat GetLeftHandDamages(DataKey key) const;
    int GetSkill(DataKey key) const;
    int GetEquipmentSet(DataKey key) const;
    float GetStatusEffectResistance(DataKey key) const;

    /// The hand's first ability with this key, or null.
    BaseWeaponAbility* TryGetWeaponAbility(bool isLeftHand, std::string_view key) const;

private:
    void SumStats(const ICharacterData& characterData);
    void MeasureLoad(const ICharacterData& characterData);
    void ApplyAilments(const ICharacterData& characterData);
    void CompletePlayer(BasePlayerCharacterEntity& player);
    float CalculateBattlePoints() const;
    void SetupWeaponAvailability(const ICharacterData& characterData);
};

/// Each character keeps its own cache, which is made at the first use.
inline namespace CharacterDataCacheManager {

/// Up to date with the last marking.
CharacterDataCache& GetCaches(const ICharacterData& characterData);
CharacterDataCache& MarkToMakeCaches(const ICharacterData& characterData);
void RemoveCaches(const ICharacterData& characterData);

} // namespace CharacterDataCacheManager

} // namespace Fenwyr
