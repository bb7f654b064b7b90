/*
 * Decides whether a skill may be used or levelled up, and takes the items and ammunition it costs.
 * CanUse runs the checks in a fixed order, first those for players and then those for every
 * character, and the first refusal becomes the message. HasEnoughItems and HasEnoughAmmos do more
 * than answer yes or no: they return the entry that will pay, and DecreaseResources asks them
 * again before it takes anything. Hit points and mana are compared here but not deducted.
 */
#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "entities/base/vehicle_interface.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/definitions/vehicle_type.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/refusal.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "records/character/character_item.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/character/i_character_data.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/extensions/weapon_extensions.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Fenwyr {
namespace {

using enum UITextKeys;

// A list that is empty or holds nothing but null entries sets no restriction.
template <class Type>
bool IsRestricted(const std::vector<Type*>& allowed) {
    return std::ranges::any_of(allowed, std::identity{});
}

template <class Type>
bool Lists(const std::vector<Type*>& allowed, const Type* type) {
    return type && std::ranges::any_of(allowed, [type](const Type* entry) { return type->Equals(entry); });
}

bool HoldsAllowedWeapon(const BaseSkill& skill, const EquipWeapons& hands) {
    const IWeaponItem* right = GetRightHandWeaponItem(hands);
    const IWeaponItem* left = GetLeftHandWeaponItem(hands);
    const auto isAllowed = [&skill](const IWeaponItem* weapon) {
        return weapon && Lists(skill.availableWeapons, weapon->GetWeaponType());
    };
    // One allowed weapon in either hand is enough. With no weapon in either hand, the default
    // weapon from the settings is judged instead, so a skill can be allowed for bare hands by
    // listing that weapon's type.
    return right || left ? isAllowed(right) || isAllowed(left) : isAllowed(GameAccess::Settings().DefaultWeaponItem());
}

// A single worn piece of an allowed type is enough; the other pieces do not matter.
bool WearsAllowedArmor(const BaseSkill& skill, const ICharacterData& character) {
    return std::ranges::any_of(character.EquipItems(), [&skill](const CharacterItem& worn) {
        const IArmorItem* armor = worn.GetArmorItem();
        return armor && Lists(skill.availableArmors, armor->GetArmorType());
    });
}

bool DrivesAllowedVehicle(const BaseSkill& skill, BasePlayerCharacterEntity& player) {
    // A mere passenger does not qualify, even in a vehicle of an allowed type.
    return IsDriver(player.PassengingVehicleEntity(), player.PassengingVehicleSeatIndex()) &&
           Lists(skill.availableVehicles, player.PassengingVehicleType());
}

UITextKeys RecipeRefusal(const ItemCraft& recipe, BasePlayerCharacterEntity& player, int amount) {
    if (UITextKeys message = NONE; !recipe.CanCraft(player, message)) {
        return message;
    }
    const ItemRandomByWeightTable* table = recipe.craftingItem;
    // A table that gives everything counts one slot for each of its items, any other table counts
    // one, and no table counts none. The 64-bit type keeps the product with amount from
    // overflowing.
    const std::int64_t results = !table ? 0 : table->takeAll ? std::ssize(table->CacheRandomItems()) : 1;
    const CharacterDataCache& cache = GetCaches(player);
    // Each result is reckoned as a new slot, with no allowance for stacking. With 28 slots taken,
    // a limit of 30 and three runs of one result, 31 is over the limit and the use is refused.
    const bool fits =
        !GameAccess::Settings().IsLimitInventorySlot() || cache.TotalItemSlot + amount * results <= cache.LimitItemSlot;
    return fits ? NONE : UI_ERROR_WILL_OVERWHELMING;
}

int TotalCost(int flat, float rate, int maximum) {
    // The flat part and the share of the maximum are added: 10 flat and a rate of 0.25 on 200 make
    // 60. The sum is done in 64 bits and then saturated, so a huge cost stays huge and does not
    // wrap round to a negative one that anybody could pay.
    return Math::SaturateToInt(std::int64_t{flat} + Math::ToInt(rate * static_cast<float>(maximum)));
}

} // namespace

int BaseSkill::GetTotalConsumeHp(int level, ICharacterData& character) const {
    return TotalCost(GetConsumeHp(level), GetConsumeHpRate(level), GetCaches(character).MaxHp());
}

int BaseSkill::GetTotalConsumeMp(int level, ICharacterData& character) const {
    return TotalCost(GetConsumeMp(level), GetConsumeMpRate(level), GetCaches(character).MaxMp());
}

bool BaseSkill::IsAvailable(ICharacterData& character) const {
    return GetCaches(character).Skills.Get(this) > 0;
}

bool BaseSkill::CanLevelUp(IPlayerCharacterData* character, int level, UITextKeys& gameMessage, bool checkSkillPoint,
                           bool checkGold) const {
    if (!character) {
        return Refuse(gameMessage, UI_ERROR_INVALID_CHARACTER_DATA);
    }
    const BaseCharacter* characterClass = GetDatabase(*character);
    const Means means{
        .level = character->Level(),
        .skillPoint = checkSkillPoint ? std::optional(character->SkillPoint()) : std::nullopt,
        .gold = checkGold ? std::optional(character->Gold()) : std::nullopt,
        .experience = character->Exp(),
        // The class's own levels of the skill are held beside the learnt ones, and the two never pass the maximum.
        .grantedLevels = characterClass ? characterClass->CacheSkillLevels().Get(this) : 0,
    };
    gameMessage = LevelUpRefusal(*character, level, means);
    return gameMessage == NONE;
}

bool BaseSkill::CanUse(BaseCharacterEntity& character, int level, int amount, bool isLeftHand,
                       std::uint32_t targetObjectId, UITextKeys& gameMessage, bool isItem) {
    if (level < 1) {
        return Refuse(gameMessage, UI_ERROR_SKILL_LEVEL_IS_ZERO);
    }
    BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character);
    // Only players are held to learning, equipment, recipes, items and ammunition. Other
    // characters go straight to UseRefusal.
    gameMessage = player ? PlayerUseRefusal(*player, amount, isLeftHand, isItem) : NONE;
    if (gameMessage == NONE) {
        gameMessage = UseRefusal(character, level, isLeftHand, targetObjectId, isItem);
    }
    return gameMessage == NONE;
}

UITextKeys BaseSkill::PlayerUseRefusal(BasePlayerCharacterEntity& player, int amount, bool isLeftHand,
                                       bool isItem) const {
    // A skill used through an item need not be learnt, and UseRefusal skips its cooldown as well.
    if (!isItem && !IsAvailable(player)) {
        return UI_ERROR_SKILL_IS_NOT_LEARNED;
    }
    // Nothing takes harm from one who stands in a safe area, so an attack from there would spend its mana and start
    // its wait for nothing. The plain attack is refused there with the same words.
    if (IsAttack() && player.IsInSafeArea()) {
        return UI_ERROR_NO_ATTACK_FROM_SAFE_AREA;
    }
    if (const ItemCraft* recipe = TryGetItemCraft(); recipe && maxLevel == 1) {
        if (const UITextKeys refusal = RecipeRefusal(*recipe, player, amount); refusal != NONE) {
            return refusal;
        }
    }
    const EquipWeapons hands = player.GetEquipWeapons();
    if (requireShield && !GetLeftHandShieldItem(hands)) {
        return UI_ERROR_CANNOT_USE_SKILL_WITHOUT_SHIELD;
    }
    if (IsRestricted(availableWeapons) && !HoldsAllowedWeapon(*this, hands)) {
        return UI_ERROR_CANNOT_USE_SKILL_BY_CURRENT_WEAPON;
    }
    if (IsRestricted(availableArmors) && !WearsAllowedArmor(*this, player)) {
        return UI_ERROR_CANNOT_USE_SKILL_BY_CURRENT_ARMOR;
    }
    if (IsRestricted(availableVehicles) && !DrivesAllowedVehicle(*this, player)) {
        return UI_ERROR_CANNOT_USE_SKILL_BY_CURRENT_VEHICLE;
    }
    // What is tested is whether the optional holds a value. An empty ItemAmount inside it still
    // counts as yes and means that nothing has to be paid.
    if (!HasEnoughItems(player)) {
        return UI_ERROR_NOT_ENOUGH_ITEMS;
    }
    return HasEnoughAmmos(player, isLeftHand) ? NONE : UI_ERROR_NO_AMMO;
}

UITextKeys BaseSkill::UseRefusal(BaseCharacterEntity& character, int level, bool isLeftHand,
                                 std::uint32_t targetObjectId, bool isItem) {
    // A cost equal to what the character has is accepted: 50 hit points are enough for a cost of
    // 50. Mana is compared in the same way.
    if (character.CurrentHp() < GetTotalConsumeHp(level, character)) {
        return UI_ERROR_NOT_ENOUGH_HP;
    }
    if (character.CurrentMp() < GetTotalConsumeMp(level, character)) {
        return UI_ERROR_NOT_ENOUGH_MP;
    }
    if (!isItem && HasCoolDownLeft(character, SkillUsageType::Skill, DataId())) {
        return UI_ERROR_SKILL_IS_COOLING_DOWN;
    }
    // The target has to stay the last check. Skill::CanUse reads UI_ERROR_NO_SKILL_TARGET as a
    // sign that everything before it has passed, and may then let the skill fall on its user.
    if (!RequiredTarget()) {
        return NONE;
    }
    auto* target = dynamic_cast<BaseCharacterEntity*>(TryGetEntityByObjectId(targetObjectId));
    if (!target) {
        return UI_ERROR_NO_SKILL_TARGET;
    }
    return character.IsGameEntityInDistance(target, GetCastDistance(character, level, isLeftHand), true)
               ? NONE
               : UI_ERROR_CHARACTER_IS_TOO_FAR;
}

// The entries are alternatives, not a list to be paid in full, and the first one the character can
// afford is returned. With 5 of one item or 2 of another required, and 3 and 2 held, the second
// entry pays.
std::optional<ItemAmount> BaseSkill::HasEnoughItems(BaseCharacterEntity& character) const {
    // The cost starts out as free and is reset once a real entry cannot be met. Entries without an
    // item are skipped, so a list made up of those alone still costs nothing.
    std::optional<ItemAmount> cost = ItemAmount{};
    for (const ItemAmount& entry : requireItems) {
        if (!entry.item) {
            continue;
        }
        if (CountNonEquipItems(character, entry.item->DataId()) >= entry.amount) {
            return entry;
        }
        cost.reset();
    }
    return cost;
}

std::optional<AmmoTypeAmount> BaseSkill::HasEnoughAmmos(BaseCharacterEntity& character, bool isLeftHand) const {
    if (requireAmmoType == RequireAmmoType::BasedOnWeapon) {
        const bool canFire =
            ValidateAmmo(character, GetAvailableWeapon(character, isLeftHand), requireAmmoAmount, false);
        // The empty amount says only that the weapon can fire. DecreaseResources takes
        // requireAmmoAmount from the weapon itself.
        return canFire ? std::optional(AmmoTypeAmount{}) : std::nullopt;
    }
    if (requireAmmoType != RequireAmmoType::BasedOnSkill || requireAmmos.empty()) {
        return AmmoTypeAmount{};
    }
    // As with the items, one sufficient entry is enough and the first in the list wins, so the
    // order sets which ammunition is spent.
    for (const AmmoTypeAmount& entry : requireAmmos) {
        if (CountAllAmmos(character, entry.ammoType) >= entry.amount) {
            return entry;
        }
    }
    return std::nullopt;
}

bool BaseSkill::DecreaseResources(BaseCharacterEntity& skillUser, const CharacterItem&, bool isLeftHand,
                                  DamageMap& increaseDamageAmounts) const {
    // The map is emptied before any return, so a caller that reuses it never carries over the
    // bonus damage of an earlier shot.
    increaseDamageAmounts.clear();
    // Characters who are not players pay no items or ammunition, and that counts as success.
    if (!GameAccess::AsPlayer(skillUser)) {
        return true;
    }
    const std::optional<ItemAmount> items = HasEnoughItems(skillUser);
    const std::optional<AmmoTypeAmount> ammo = HasEnoughAmmos(skillUser, isLeftHand);
    // Both costs are looked up before either is taken, so a player who lacks ammunition does not
    // lose the items.
    if (!items || !ammo) {
        return false;
    }
    if (items->item && items->amount > 0) {
        DecreaseItems(skillUser, items->item->DataId(), items->amount);
        FillEmptySlots(skillUser);
    }
    if (requireAmmoType == RequireAmmoType::BasedOnWeapon) {
        const CharacterItem weapon = GetAvailableWeapon(skillUser, isLeftHand);
        return DecreaseAmmos(skillUser, weapon, isLeftHand, requireAmmoAmount, increaseDamageAmounts, false);
    }
    // An empty entry comes from a skill that needs no ammunition of its own, so there is nothing
    // left to pay.
    if (!ammo->ammoType || ammo->amount <= 0) {
        return true;
    }
    const bool isPaid = DecreaseAmmos(skillUser, ammo->ammoType, ammo->amount, increaseDamageAmounts);
    FillEmptySlots(skillUser);
    return isPaid;
}

} // namespace Fenwyr
