/*
 * Holds what skills share: their field descriptions, the preparation of related data, the
 * requirements for each level, display texts, default answers and the sum of an attack's damage.
 * The TryGet methods link the parts. PrepareRelatesData and GetAttackDamages call them and skip
 * whatever comes back empty, so a concrete skill joins in by overriding a getter and not the
 * method that calls it. GetAttackDamages builds one damage map, and PrepareDamageAmounts turns
 * such a map into one for each trigger.
 */
#include "gamedata/skills/base_skill.hpp"

#include "core/amount_map.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/text/text.hpp"
#include "engine/scene/node.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/definitions/vehicle_type.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/combat/damage_info.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/skills/skill_summon.hpp"
#include "models/effects/game_effect.hpp"
#include "records/character/character_item.hpp"
#include "records/character/i_character_data.hpp"
#include "records/extensions/stat_extensions.hpp"
#include "records/extensions/weapon_extensions.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

/// With `eachOnce`, a type that is listed again shows only the first time.
template <class Type>
std::string JoinTitles(const std::vector<Type*>& types, bool eachOnce = false) {
    // Duplicates are found by Equals and not by address, so two objects that count as the same
    // type share one title. The search is linear, which suits short lists.
    std::vector<const Type*> shown;
    std::vector<std::string> titles;
    for (const Type* type : types) {
        const auto isSame = [type](const Type* other) { return type->Equals(other); };
        // Null entries are skipped. The null test has to stay first, because isSame calls Equals
        // through type.
        if (type && !(eachOnce && std::ranges::any_of(shown, isSame))) {
            shown.push_back(type);
            titles.push_back(type->Title());
        }
    }
    return Engine::Text::Join(titles, "/");
}

} // namespace

void BaseSkill::PlayableCharacterModelSettingsData::Describe(Engine::Fields& fields) {
    fields.Add("applySkillAnimations", applySkillAnimations);
    fields.Add("skillAnimations", skillAnimations);
}

// maxLevel and requirementEachLevels are inherited members that are described here, so a subclass
// must call this method to have them included.
void BaseSkill::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("maxLevel", maxLevel);
    fields.Add("requirementEachLevels", requirementEachLevels);
    fields.Add("battlePointScore", battlePointScore);
    fields.Add("cannotReset", cannotReset);
    fields.Add("baseChance", baseChance);
    fields.Add("nextSkill", nextSkill);
    fields.Add("doubleReadingChance", doubleReadingChance);
    fields.Add("exorcismScroll", exorcismScroll);
    fields.Add("ResearcherElixir", ResearcherElixir);
    fields.Add("onlyLevelUpByBook", onlyLevelUpByBook);
    fields.Add("skillPrefix", skillPrefix);
    fields.Add("moveForwardSpeed", moveForwardSpeed);
    fields.Add("levelUpReward", levelUpReward);
    fields.Add("moveSpeedRateWhileUsingSkill", moveSpeedRateWhileUsingSkill);
    fields.Add("movementRestrictionWhileUsingSkill", movementRestrictionWhileUsingSkill);
    fields.Add("useSkillRestriction", useSkillRestriction);
    fields.Add("consumeHp", consumeHp);
    fields.Add("consumeMp", consumeMp);
    fields.Add("consumeHpRate", consumeHpRate);
    fields.Add("consumeMpRate", consumeMpRate);
    fields.Add("coolDownDuration", coolDownDuration);
    fields.Add("isWarpToRandomPosition", isWarpToRandomPosition);
    fields.Add("skillCastEffects", skillCastEffects);
    fields.Add("addressableSkillCastEffects", addressableSkillCastEffects);
    fields.Add("castDuration", castDuration);
    fields.Add("canBeInterruptedWhileCasting", canBeInterruptedWhileCasting);
    fields.Add("skillActivateEffects", skillActivateEffects);
    fields.Add("addressableSkillActivateEffects", addressableSkillActivateEffects);
    fields.Add("requirement", requirement);
    fields.Add("requireShield", requireShield);
    fields.Add("availableWeapons", availableWeapons);
    fields.Add("availableArmors", availableArmors);
    fields.Add("availableVehicles", availableVehicles);
    fields.Add("requireItems", requireItems);
    fields.Add("requireAmmoType", requireAmmoType);
    fields.Add("requireAmmoAmount", requireAmmoAmount);
    fields.Add("requireAmmos", requireAmmos);
    fields.Add("playableCharacterModelSettings", playableCharacterModelSettings);
}

// The getters are virtual, so a subclass that returns a buff, summon, mount, recipe or status
// effects has them prepared here without code of its own. A subclass that overrides this method
// must still call it.
void BaseSkill::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    for (const Buff* buff : {TryGetBuff(), TryGetDebuff()}) {
        if (buff) {
            buff->PrepareRelatesData();
        }
    }
    if (const SkillSummon* summon = TryGetSummon()) {
        RelatedData::Register(summon->addressableMonsterCharacterEntity, summon->monsterCharacterEntity);
    }
    if (const SkillMount* mount = TryGetMount()) {
        RelatedData::Register(mount->addressableMountEntity, mount->mountEntity);
    }
    if (const ItemCraft* recipe = TryGetItemCraft()) {
        recipe->PrepareRelatesData();
    }
    if (const auto* statusEffects = TryGetAttackStatusEffectApplyings()) {
        RelatedData::Register(*statusEffects);
    }
    // Requirements that are already filled in win over the general one. A later change to
    // requirement or maxLevel therefore has no effect until MakeRequirementEachLevels is called
    // directly.
    if (requirementEachLevels.empty()) {
        MakeRequirementEachLevels();
    }
}

// Old entries are cleared first, so repeated calls do not pile up. Levels count from 1 but entries
// from 0: with a maxLevel of 3, entry 0 holds the amounts for level 1 and entry 2 those for level
// 3. A maxLevel of 0 leaves the list empty.
void BaseSkill::MakeRequirementEachLevels() {
    requirementEachLevels.clear();
    for (int level = 1; level <= maxLevel; ++level) {
        // Only the character level, skill points and gold vary with the level. The required
        // skills, currencies and items are copied unchanged into each entry.
        requirementEachLevels.push_back({
            .disallow = requirement.disallow,
            .characterLevel = requirement.characterLevel.GetAmount(level),
            .skillPoint = requirement.skillPoint.GetAmount(level),
            .gold = requirement.gold.GetAmount(level),
            .skillLevels = requirement.skillLevels,
            .currencyAmounts = requirement.currencyAmounts,
            .itemAmounts = requirement.itemAmounts,
        });
    }
}

// Whatever is not active gets the passive title, so a class of another kind has to override this
// to show its own.
std::string BaseSkill::TypeTitle() const {
    return LanguageManager::GetText(IsActive() ? UISkillTypeKeys::UI_SKILL_TYPE_ACTIVE
                                               : UISkillTypeKeys::UI_SKILL_TYPE_PASSIVE);
}

std::string BaseSkill::AvailableWeaponsText() const {
    // The allowed weapons are a set; the armours and vehicles show as they are listed.
    return JoinTitles(availableWeapons, true);
}

std::string BaseSkill::AvailableArmorsText() const {
    return JoinTitles(availableArmors);
}

std::string BaseSkill::AvailableVehiclesText() const {
    return JoinTitles(availableVehicles);
}

DamageInfo* BaseSkill::TryGetDamageInfo(BaseCharacterEntity&, bool) {
    return nullptr;
}

// This default and the ones after it mean that the skill lacks that part of the damage. An empty
// optional makes GetAttackDamages leave the part out, so a skill that attacks without overriding
// any of them ends up with an empty map.
std::optional<DamagePair> BaseSkill::TryGetBaseAttackDamageAmount(ICharacterData&, int, bool) const {
    return std::nullopt;
}

std::optional<ElementMap> BaseSkill::TryGetAttackWeaponDamageInflictions(ICharacterData&, int) const {
    return std::nullopt;
}

std::optional<float> BaseSkill::TryGetAttackWeaponDamageMultiplicator(ICharacterData&, int) const {
    return std::nullopt;
}

std::optional<DamageMap> BaseSkill::TryGetAttackAdditionalDamageAmounts(ICharacterData&, int) const {
    return std::nullopt;
}

bool BaseSkill::IsIncreaseAttackDamageAmountsWithBuffs(ICharacterData&, int) const {
    return false;
}

// A left-hand request falls back to the right hand when no left-hand damage is cached, so a user
// with one weapon still gets its damage. The value is returned by copy and does not follow later
// changes of the cache.
DamagePair BaseSkill::WeaponDamage(ICharacterData& skillUser, bool isLeftHand) {
    const CharacterDataCache& cache = GetCaches(skillUser);
    return isLeftHand && cache.LeftHandWeaponDamage ? *cache.LeftHandWeaponDamage
                                                    : cache.RightHandWeaponDamage.value_or(DamagePair{});
}

// The parts are added one after another into one map, and the increases from buffs must come last
// because their rates apply to the sum so far. A skill that is no attack gives an empty map,
// whatever its getters would return.
DamageMap BaseSkill::GetAttackDamages(ICharacterData& skillUser, int skillLevel, bool isLeftHand) const {
    DamageMap damages;
    if (!IsAttack()) {
        return damages;
    }
    if (const std::optional<DamagePair> base = TryGetBaseAttackDamageAmount(skillUser, skillLevel, isLeftHand)) {
        GameDataHelpers::CombineDamages(damages, *base);
    }
    // The weapon damage is needed even when the base does not use it, since the inflictions and
    // the multiplicator below are both shares of it.
    const DamagePair weaponDamage = WeaponDamage(skillUser, isLeftHand);
    // Only the amount of the weapon damage is used here; it is credited to the infliction's
    // element and not to the weapon's own. With weapon damage of 100 and a rate of 0.2 for an
    // element, that element gains 20. The loop keeps the map from value_or alive while it runs.
    for (const auto& [element, rate] :
         TryGetAttackWeaponDamageInflictions(skillUser, skillLevel).value_or(ElementMap{})) {
        GameDataHelpers::CombineDamages(damages, element, weaponDamage.second, rate);
    }
    if (const std::optional<float> multiplicator = TryGetAttackWeaponDamageMultiplicator(skillUser, skillLevel)) {
        GameDataHelpers::CombineDamages(damages, weaponDamage, *multiplicator);
    }
    if (const std::optional<DamageMap> additional = TryGetAttackAdditionalDamageAmounts(skillUser, skillLevel)) {
        GameDataHelpers::CombineDamages(damages, *additional);
    }
    // Flat increases go in first, and the rates then work on the raised amounts. For one element
    // with 100 damage, an increase of 20 and a rate of 0.1, the sum becomes 120, the rate adds 12
    // and the result is 132.
    if (IsIncreaseAttackDamageAmountsWithBuffs(skillUser, skillLevel)) {
        const CharacterDataCache& cache = GetCaches(skillUser);
        // CombineDamages changes damages and also returns the sum. byRate is a separate copy, so
        // multiplying it cannot disturb the total that it is then added to.
        DamageMap byRate = GameDataHelpers::CombineDamages(damages, cache.IncreaseDamages);
        GameDataHelpers::CombineDamages(damages, GameDataHelpers::MultiplyDamages(byRate, cache.IncreaseDamagesRate));
    }
    return damages;
}

// The weapon is looked up from the user and hand at the time of the call, and requireAmmoAmount is
// passed along as the ammunition for each trigger.
std::vector<DamageMap> BaseSkill::PrepareDamageAmounts(BaseCharacterEntity& skillUser, bool isLeftHand,
                                                       const DamageMap& baseDamageAmounts, int triggerCount) const {
    const CharacterItem weapon = GetAvailableWeapon(skillUser, isLeftHand);
    // The namespace has to be spelled out, because this method's own name hides the free function.
    return Fenwyr::PrepareDamageAmounts(skillUser, weapon, isLeftHand, baseDamageAmounts, triggerCount,
                                        requireAmmoAmount);
}

// A full circle means that the direction the user faces sets no limit; skills with a narrower arc
// override this.
float BaseSkill::GetCastFov(BaseCharacterEntity&, int, bool) {
    return 360.0f;
}

// The melee point serves both hands by default, so the hand is ignored.
Engine::Node* BaseSkill::GetApplyTransform(BaseCharacterEntity& skillUser, bool) {
    return skillUser.meleeDamageTransform;
}

// The aim transform is dereferenced without a test, so the target must have one. Skills that aim
// at the ground override this to use the target's position instead.
Vector3 BaseSkill::GetDefaultAttackAimPosition(BaseCharacterEntity&, int, bool, DamageableEntity& target) const {
    return target.OpponentAimTransform()->Position();
}

} // namespace Fenwyr
