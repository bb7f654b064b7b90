/*
 * Describes the fields of usable items and runs their effects. Mounts aside, the UseItem methods
 * check that the use is possible, take one item and then give any effect, so a use refused by the
 * checks costs nothing. Potions, mounts, pets and building aims leave their steps to ItemUse,
 * skill items hand aiming to their skill, and the warp items go through the network manager and
 * the character handlers. The PrepareRelatesData methods run the base version first and then add
 * what the item itself refers to.
 */
#include "gamedata/items/usable_items.hpp"

#include "core/combat_types.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_use.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/related_data.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

namespace Fenwyr {

// Derived types call this before adding their own fields, so a field added here reaches them as
// well.
void BaseUsableItem::Describe(Engine::Fields& fields) {
    BaseItem::Describe(fields);
    fields.Add("requirement", requirement);
    fields.Add("useItemCooldown", useItemCooldown);
}

void BasePotionItem::Describe(Engine::Fields& fields) {
    BaseUsableItem::Describe(fields);
    fields.Add("buff", buff);
    fields.Add("autoUseSettingKey", autoUseSettingKey);
}

std::string BasePotionItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_POTION);
}

void PotionItem::PrepareRelatesData() {
    BasePotionItem::PrepareRelatesData();
    buff.PrepareRelatesData();
}

// The characterItem is a copy, so its level can still be read after ConsumeOne has changed the
// inventory.
void PotionItem::UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int) {
    // CanApplyBuff is asked before anything is taken, so a potion whose buff cannot be applied
    // stays in the inventory.
    if (!ItemUse::IsReady(character, characterItem) ||
        !character.CanApplyBuff(DataId(), BuffType::PotionBuff, characterItem.level)) {
        return;
    }
    if (ItemUse::ConsumeOne(character, itemIndex)) {
        ItemUse::ApplyPotionBuff(character, *this, characterItem.level);
    }
}

void ExpPotionItem::Describe(Engine::Fields& fields) {
    BasePotionItem::Describe(fields);
    fields.Add("exp", exp);
}

// One item pays for both the buff and the experience; if it cannot be taken, neither is given.
void ExpPotionItem::UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int) {
    if (ItemUse::IsReady(character, characterItem) && ItemUse::ConsumeOne(character, itemIndex)) {
        ItemUse::ApplyPotionBuff(character, *this, characterItem.level);
        // The record's level counts for the buff only: the exp passed here is the same for a level
        // 1 potion as for a level 5 one.
        character.RewardExp(exp, 1.0f, RewardGivenType::None, 1, 1);
    }
}

void MountItem::Describe(Engine::Fields& fields) {
    BaseUsableItem::Describe(fields);
    fields.Add("mountEntity", mountEntity);
    fields.Add("addressableMountEntity", addressableMountEntity);
}

void MountItem::PrepareRelatesData() {
    BaseUsableItem::PrepareRelatesData();
    RelatedData::Register(mountEntity, addressableMountEntity);
}

std::string MountItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_MOUNT);
}

// The index is not needed, because mounting takes nothing out of the inventory.
void MountItem::UseItem(BaseCharacterEntity& character, int, CharacterItem characterItem, int) {
    ItemUse::Mount(character, *this, characterItem);
}

void PetItem::Describe(Engine::Fields& fields) {
    BaseUsableItem::Describe(fields);
    fields.Add("petEntity", petEntity);
    fields.Add("addressablePetEntity", addressablePetEntity);
}

void PetItem::PrepareRelatesData() {
    BaseUsableItem::PrepareRelatesData();
    RelatedData::Register(petEntity, addressablePetEntity);
}

std::string PetItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_PET);
}

// Taking characterItem by value gives SummonPet the copy that it reads, and may give back, after
// the item has been taken.
void PetItem::UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int) {
    ItemUse::SummonPet(character, *this, itemIndex, characterItem);
}

void BuildingItem::Describe(Engine::Fields& fields) {
    BaseUsableItem::Describe(fields);
    fields.Add("buildingEntity", buildingEntity);
    fields.Add("addressableBuildingEntity", addressableBuildingEntity);
}

void BuildingItem::PrepareRelatesData() {
    BaseUsableItem::PrepareRelatesData();
    RelatedData::Register(buildingEntity, addressableBuildingEntity);
}

std::string BuildingItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_BUILDING);
}

AimPosition BuildingItem::UpdateAimControls(const Vector2& aimAxes, int) {
    return ItemUse::UpdateBuildAim(*this, aimAxes);
}

void BuildingItem::FinishAimControls(bool isCancel) {
    ItemUse::FinishBuildAim(isCancel);
}

void SkillItem::Describe(Engine::Fields& fields) {
    BaseUsableItem::Describe(fields);
    fields.Add("usingSkill", usingSkill);
    fields.Add("usingSkillLevel", usingSkillLevel);
}

void SkillItem::PrepareRelatesData() {
    BaseUsableItem::PrepareRelatesData();
    RelatedData::Register(usingSkill);
}

std::string SkillItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_SKILL);
}

// Testing usingSkill first keeps an item with no skill set from being spent.
void SkillItem::UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int) {
    if (usingSkill && ItemUse::IsReady(character, characterItem)) {
        ItemUse::ConsumeOne(character, itemIndex);
    }
}

// An item without a skill reports no custom aiming, in line with the default AimPosition that
// UpdateAimControls then returns.
bool SkillItem::HasCustomAimControls() const {
    return usingSkill && usingSkill->HasCustomAimControls();
}

// The skill is aimed at the item's own usingSkillLevel; the int argument is ignored.
AimPosition SkillItem::UpdateAimControls(const Vector2& aimAxes, int) {
    return usingSkill ? usingSkill->UpdateAimControls(aimAxes, usingSkillLevel) : AimPosition{};
}

void SkillItem::FinishAimControls(bool isCancel) {
    if (usingSkill) {
        usingSkill->FinishAimControls(isCancel);
    }
}

bool SkillItem::IsChanneledAbility() const {
    return usingSkill && usingSkill->IsChanneledAbility();
}

void WarpToMapItem::Describe(Engine::Fields& fields) {
    BaseUsableItem::Describe(fields);
    DescribeDestination(fields);
}

std::string WarpToMapItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_CONSUMABLE);
}

// The conditions run from left to right, so the player, the manager and the map info are known to
// be non-null before the later ones dereference them. The OrTell calls stand last, so they are
// reached only for a player who can use items.
void WarpToMapItem::UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem, int) {
    BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character);
    BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    // The scroll is kept where no warp can take the player to its map.
    if (!player || !manager || !warpToMapInfo || !player->CanUseItem() ||
        !BaseGameNetworkManager::MeetsMapRequirementOrTell(*player, *warpToMapInfo) ||
        !manager->CanWarpToMapOrTell(*player, warpToMapInfo->Id())) {
        return;
    }
    // The warp depends on the item having been taken: if that fails, the player stays put.
    if (DecreaseItemsByIndex(*player, itemIndex, 1, false)) {
        manager->WarpCharacter(warpPortalType, *player, warpToMapInfo->Id(), warpToPosition, warpOverrideRotation,
                               warpToRotation);
    }
}

std::string WarpToRespawnPointItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_CONSUMABLE);
}

// The respawn map is chosen and tested first, then the item is taken, and only then does the
// respawn run. A failure at an earlier step leaves the player in place.
void WarpToRespawnPointItem::UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int) {
    BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character);
    IServerCharacterHandlers* handlers = GameInstance::ServerCharacterHandlers;
    BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    if (!player || !handlers || !manager || !ItemUse::IsReady(*player, characterItem)) {
        return;
    }
    // Where no warp leads to the respawn point, a respawn would only bring the player to this map's entrance.
    constexpr int kOption = IServerCharacterHandlers::kAtRespawnPointOfMap;
    // The order around && matters: with the two sides swapped, a refused warp would still cost the
    // item.
    if (manager->CanWarpToMapOrTell(*player, handlers->ChooseRespawnPoint(kOption, *player).mapName) &&
        DecreaseItemsByIndex(*player, itemIndex, 1, false)) {
        // This is the option that ChooseRespawnPoint was given, so the respawn asks for the same
        // kind of point whose map was tested.
        handlers->Respawn(kOption, *player);
    }
}

} // namespace Fenwyr
