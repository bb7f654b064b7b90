/*
 * Keeps a character's totals and rebuilds them when they are asked for after a marking. GetCaches
 * sums the stats, measures the load, gathers the buff flags, completes a player and takes the
 * weapons. The load, the passive skills and the battle points read what SumStats has just stored,
 * so that step has to stay first. The CharacterDataCacheManager functions keep the cache in the
 * character's own slot, and the lookups by DataKey read the totals as they stand.
 */
#include "game/caches/character_data_cache.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/weapon_abilities.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/stat_extensions.hpp"

namespace Fenwyr {
namespace {

// The maps are keyed by the definition's address, so the id is turned into a definition first. An
// id that the registry lacks gives `Value{}`, such as a level of 0.
template <typename Key, typename Value>
Value AmountOf(const AmountMap<Key, Value>& amounts, const Registry<Key>& registry, DataKey key) {
    const Key* definition = registry.ValueOr(key.dataId);
    return definition ? amounts.Get(definition) : Value{};
}

/// A receiver that puts what it is given in the place of `target`.
template <typename Target>
auto Into(Target& target) {
    // Holds `target` by reference, so a receiver must not outlive the cache that it fills.
    return [&target](auto value) { target = std::move(value); };
}

// A template on the list, so that a const list gives a read-only iterator and a mutable one an
// iterator to write through. Null entries are passed over and the first match wins.
template <typename Abilities>
auto FindAbility(Abilities& abilities, std::string_view key) {
    return std::ranges::find_if(
        abilities, [key](const BaseWeaponAbility* ability) { return ability && ability->AbilityKey() == key; });
}

// With abilities keyed zoom and reload, a stone that brings zoom and shield leaves its own zoom in
// first place, reload in second and shield at the end. On equal keys the later socket wins, since
// it replaces what the earlier one put there.
void AddOrReplaceWeaponAbilities(std::vector<BaseWeaponAbility*>& abilities, const ISocketEnhancerItem& enhancer) {
    for (BaseWeaponAbility* ability : enhancer.WeaponAbilities()) {
        if (!ability) {
            continue;
        }
        if (const auto replaced = FindAbility(abilities, ability->AbilityKey()); replaced != abilities.end()) {
            *replaced = ability;
        } else {
            abilities.push_back(ability);
        }
    }
}

/// False when the hand holds no weapon.
bool TakeWeapon(CharacterItem held, CharacterItem& handItem, std::vector<BaseWeaponAbility*>& abilities) {
    abilities.clear();
    const IWeaponItem* weapon = IsEmptySlot(held) ? nullptr : held.GetWeaponItem();
    if (!weapon) {
        handItem = {};
        return false;
    }
    // A copy of the list, so the replacements below change this hand and not the weapon's own
    // list.
    abilities = weapon->WeaponAbilities();
    for (const int dataId : held.sockets) {
        if (const ISocketEnhancerItem* enhancer = AsSocketEnhancer(GameInstance::Items.ValueOr(dataId))) {
            AddOrReplaceWeaponAbilities(abilities, *enhancer);
        }
    }
    // Moved last, because the loop above still reads `held.sockets`.
    handItem = std::move(held);
    return true;
}

// The reference is good only while the slot, or another owner, keeps the object. A new cache
// starts with a rebuild pending, so its first GetCaches fills it.
CharacterDataCache& CacheOf(const ICharacterData& characterData) {
    std::shared_ptr<CharacterDataCache>& slot = characterData.StatCacheSlot();
    if (!slot) {
        slot = std::make_shared<CharacterDataCache>();
    }
    return *slot;
}

} // namespace

DataKey::DataKey(std::string_view id) : dataId(BaseGameData::MakeDataId(id)) {}

CharacterDataCache& CharacterDataCache::GetCaches(const ICharacterData& characterData) {
    if (!IsRecaching) {
        return *this;
    }
    // Cleared first, because the rule reads this cache during the rebuild.
    IsRecaching = false;
    SumStats(characterData);
    MeasureLoad(characterData);

    // Resets the BuffFlags part alone: the assignment happens inside the base, so the totals
    // summed above survive. Without this step the flags of a buff that has ended would stay up,
    // since the updates below clear none.
    ResetMovementAndActionFlags();
    ApplyAilments(characterData);
    // A record that is not an entity skips this block, and its BattlePoints stay at 0. The block
    // has to follow the reset, which would wipe the DisableExp set here.
    if (const auto* entity = dynamic_cast<const BaseCharacterEntity*>(&characterData)) {
        DisableExp |= entity->IsExpSwitchedOff();
        if (const auto* player = dynamic_cast<const BasePlayerCharacterEntity*>(entity)) {
            // Its stamina is a part of its computed state, like this cache.
            CompletePlayer(const_cast<BasePlayerCharacterEntity&>(*player));
        }
    }
    SetupWeaponAvailability(characterData);
    return *this;
}

void CharacterDataCache::SumStats(const ICharacterData& characterData) {
    // The receivers of an unarmed hand are not called.
    RightHandDamages.clear();
    // An empty optional tells a hand without weapon damage from one whose damage is zero.
    RightHandWeaponDamage.reset();
    LeftHandDamages.clear();
    LeftHandWeaponDamage.reset();
    const StatReceivers receivers{
        .onGetStats = Into(Stats),
        .onGetAttributes = Into(Attributes),
        .onGetResistances = Into(Resistances),
        .onGetArmors = Into(Armors),
        .onGetRightHandDamages = Into(RightHandDamages),
        .onGetRightHandWeaponDamage = Into(RightHandWeaponDamage),
        .onGetLeftHandDamages = Into(LeftHandDamages),
        .onGetLeftHandWeaponDamage = Into(LeftHandWeaponDamage),
        .onGetSkills = Into(Skills),
        .onGetStatusEffectResistances = Into(StatusEffectResistances),
        .onGetEquipmentSets = Into(EquipmentSets),
        .onGetIncreasingDamages = Into(IncreaseDamages),
        .onGetIncreasingDamagesRate = Into(IncreaseDamagesRate),
    };
    GetAllStats(characterData, true, true, true, receivers);
    // An id without a definition leaves BaseMoveSpeed as it was.
    if (const BaseCharacter* definition = GameInstance::Characters.ValueOr(characterData.DataId())) {
        BaseMoveSpeed = definition->stats.baseStats.moveSpeed;
    }
}

void CharacterDataCache::MeasureLoad(const ICharacterData& characterData) {
    const BaseGameplayRule& rule = GameAccess::Rule();
    TotalItemWeight = rule.GetTotalWeight(characterData, Stats);
    TotalItemSlot = rule.GetTotalSlot(characterData, Stats);
    LimitItemWeight = rule.GetLimitWeight(characterData, Stats);
    LimitItemSlot = rule.GetLimitSlot(characterData, Stats);
    // Needs the totals set just above. The comparison is strict, so a weight of 50 at a limit of
    // 50 is not overweight, and with the setting off no weight is.
    IsOverweight = GameAccess::Settings().IsLimitInventoryWeight() && TotalItemWeight > LimitItemWeight;
}

void CharacterDataCache::ApplyAilments(const ICharacterData& characterData) {
    const MonsterCharacter* monster = GameInstance::MonsterCharacters.ValueOr(characterData.DataId());
    // A character that is not a monster finds no entry here, so stuns apply to it; for a monster
    // `disableStun` decides.
    const bool applyStun = !monster || !monster->disableStun;
    // Each entry must hold a buff object, as the result of GetBuff is dereferenced unchecked here
    // and for the summons.
    for (const CharacterBuff& buff : characterData.Buffs()) {
        UpdateAppliedAilments(*buff.GetBuff(), applyStun);
    }
    for (const CharacterSummon& summon : characterData.Summons()) {
        UpdateAppliedAilments(*summon.GetBuff(), applyStun);
    }
}

void CharacterDataCache::CompletePlayer(BasePlayerCharacterEntity& player) {
    const IVehicleEntity* vehicle = player.PassengingVehicleEntity();
    // Being on foot and riding a vehicle without a buff both end in null and are skipped.
    if (const auto vehicleBuff = vehicle ? vehicle->GetBuff() : nullptr) {
        UpdateAppliedAilments(*vehicleBuff, true);
    }
    for (const auto& [skill, level] : Skills) {
        if (skill && level > 0 && !skill->IsActive() && skill->TryGetBuff()) {
            // The temporary lives until the call returns, which is enough, because the update
            // copies flags and keeps no reference to it.
            UpdateAppliedAilments(CalculatedBuff(skill->TryGetBuff(), level), true);
        }
    }
    // Rounded up, so 12.1 points become 13.
    BattlePoints = Math::CeilToInt(CalculateBattlePoints());
    player.SetCurrentStamina(BattlePoints);
}

float CharacterDataCache::CalculateBattlePoints() const {
    float points = GameAccess::Rule().GetBattlePointFromCharacterStats(Stats);
    // Adds the score of every entry in one map; an entry with a null key counts as 0 instead of
    // being dereferenced.
    const auto add = [&points](const auto& amounts, auto score) {
        for (const auto& [key, amount] : amounts) {
            points += key ? score(*key, amount) : 0.0f;
        }
    };
    const auto damageScore = [](const DamageElement& element, MinMaxFloat damage) {
        // The average damage times the element's score: 10 to 20 at a score of 2 gives 30 * 2 *
        // 0.5 = 30.
        return (damage.min + damage.max) * element.damageBattlePointScore * 0.5f;
    };
    add(Attributes, [](const Attribute& attribute, float amount) { return amount * attribute.battlePointScore; });
    // Only passive skills score, in proportion to level: level 3 at a score of 5 adds 15.
    add(Skills, [](const BaseSkill& skill, int level) {
        return skill.IsPassive() ? skill.battlePointScore * static_cast<float>(level) : 0.0f;
    });
    add(Resistances,
        [](const DamageElement& element, float amount) { return amount * element.resistanceBattlePointScore; });
    add(Armors, [](const DamageElement& element, float amount) { return amount * element.armorBattlePointScore; });
    add(RightHandDamages, damageScore);
    add(LeftHandDamages, damageScore);
    return points;
}

void CharacterDataCache::SetupWeaponAvailability(const ICharacterData& characterData) {
    EquipWeapons held = characterData.GetEquipWeapons();
    IsRightHandItemAvailable = TakeWeapon(std::move(held.rightHand), RightHandItem, RightHandWeaponAbilities);
    IsLeftHandItemAvailable = TakeWeapon(std::move(held.leftHand), LeftHandItem, LeftHandWeaponAbilities);
    // The default weapon needs both hands to be empty; a weapon in the left hand alone leaves the
    // right one unavailable. TakeWeapon has already emptied the right hand's abilities, so the
    // default weapon comes with none.
    if (!IsRightHandItemAvailable && !IsLeftHandItemAvailable) {
        IsRightHandItemAvailable = true;
        RightHandItem = CharacterItem::CreateDefaultWeapon();
    }
}

// The const readers from here to TryGetWeaponAbility start no rebuild. After a marking they give
// the old totals until GetCaches has run.
int CharacterDataCache::MaxHp() const {
    return Math::ToInt(Stats.hp);
}

int CharacterDataCache::MaxMp() const {
    return Math::ToInt(Stats.mp);
}

float CharacterDataCache::GetAttribute(DataKey key) const {
    return AmountOf(Attributes, GameInstance::Attributes, key);
}

float CharacterDataCache::GetResistance(DataKey key) const {
    return AmountOf(Resistances, GameInstance::DamageElements, key);
}

float CharacterDataCache::GetArmor(DataKey key) const {
    return AmountOf(Armors, GameInstance::DamageElements, key);
}

MinMaxFloat CharacterDataCache::GetRightHandDamages(DataKey key) const {
    return AmountOf(RightHandDamages, GameInstance::DamageElements, key);
}

MinMaxFloat CharacterDataCache::GetLeftHandDamages(DataKey key) const {
    return AmountOf(LeftHandDamages, GameInstance::DamageElements, key);
}

int CharacterDataCache::GetSkill(DataKey key) const {
    return AmountOf(Skills, GameInstance::Skills, key);
}

int CharacterDataCache::GetEquipmentSet(DataKey key) const {
    return AmountOf(EquipmentSets, GameInstance::EquipmentSets, key);
}

float CharacterDataCache::GetStatusEffectResistance(DataKey key) const {
    return AmountOf(StatusEffectResistances, GameInstance::StatusEffects, key);
}

BaseWeaponAbility* CharacterDataCache::TryGetWeaponAbility(bool isLeftHand, std::string_view key) const {
    const std::vector<BaseWeaponAbility*>& abilities = isLeftHand ? LeftHandWeaponAbilities : RightHandWeaponAbilities;
    const auto found = FindAbility(abilities, key);
    return found == abilities.end() ? nullptr : *found;
}

CharacterDataCache& CharacterDataCacheManager::GetCaches(const ICharacterData& characterData) {
    return CacheOf(characterData).GetCaches(characterData);
}

// Only sets the flag, so several markings before the next GetCaches cost one rebuild. The cache
// returned still holds the old totals.
CharacterDataCache& CharacterDataCacheManager::MarkToMakeCaches(const ICharacterData& characterData) {
    CharacterDataCache& cache = CacheOf(characterData);
    cache.MarkToMakeCaches();
    return cache;
}

// Drops the slot's hold on the cache, so references taken earlier may dangle. The next use makes a
// new cache and rebuilds it from nothing.
void CharacterDataCacheManager::RemoveCaches(const ICharacterData& characterData) {
    characterData.StatCacheSlot().reset();
}

} // namespace Fenwyr
