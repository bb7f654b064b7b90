/*
 * Carries out requests made for a character: extending an item's expiry, crafting from a held
 * item, dismissing summons, drawing nearby monsters and showing a shop stall. The item requests
 * check their conditions before they change the bag, and report a refusal through SendGameMessage.
 * Summons leave through DismissSummonAt, which death uses as well. The stall is a node
 * instantiated by whichever peer runs the RPC; _privateShop holds it, and ClosePrivateShop is the
 * one place here that destroys it.
 */
#include "entities/character/character_views.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Compared with the right-hand weapon's randomSeed before the score is added, so a seed of exactly
// 2,000,000,000 is let through once more and 2,000,000,001 is not.
constexpr int kHighestGrowingEvolutionScore = 2'000'000'000;
/// An ingredient of at least this amount or level is what a recipe is crafted from.
constexpr int kSourceIngredientThreshold = 10;
constexpr float kBraveryCapeRange = 15.0f;

// Limits what the unsummon commands may send away; death dismisses summons of the other types too.
bool IsDismissible(const CharacterSummon& summon) {
    return summon.type == SummonType::PetItem || summon.type == SummonType::Custom;
}

/// The last recipe that takes the item as its source.
const ItemCraft* FindRecipeFrom(const FoundItem& source) {
    const CharacterItem& item = source.characterItem;
    const auto isSource = [&](const ItemAmount& required) {
        // The level route counts only for items in the bag. An ingredient of amount 1 and level 12
        // accepts a bag item of level 12 or higher, while one of amount 10 accepts the item at
        // whatever level and from whichever inventory it was found in.
        const bool hasLevel = required.level >= kSourceIngredientThreshold && item.level >= required.level &&
                              source.inventoryType == InventoryType::NonEquipItems;
        return required.item && required.item->DataId() == item.dataId &&
               (required.amount >= kSourceIngredientThreshold || hasLevel);
    };
    // The loop runs on after a match, so where several recipes fit, the iteration order of
    // ItemCraftFormulas decides which one is returned.
    const ItemCraft* recipe = nullptr;
    for (const auto& [dataId, formula] : GameInstance::ItemCraftFormulas) {
        if (std::ranges::any_of(formula->itemCraft.requireItems, isSource)) {
            recipe = &formula->itemCraft;
        }
    }
    return recipe;
}

} // namespace

bool BaseCharacterEntity::CallServerExtentDuration(int index) {
    return CanDoActions() && _sendExtentDuration(index);
}

void BaseCharacterEntity::ServerExtentDuration(int index) {
    // A bad index becomes the empty item and then a null data pointer, so it ends in the same
    // refusal as an item that cannot be extended.
    const CharacterItem target = _nonEquipItems.HasIndex(index) ? _nonEquipItems[index] : CharacterItem::Empty;
    const BaseItem* data = IsEmptySlot(target) ? nullptr : target.GetItem();
    // An item that extends itself could be spent on itself.
    if (!data || !data->extentDuration || target.expireTime == 0 || data->extentDuration->DataId() == target.dataId) {
        SendGameMessage(UITextKeys::UI_ERROR_NOT_ALLOWED);
        return;
    }
    if (!DecreaseItems(*this, data->extentDuration->DataId(), 1)) {
        SendGameMessage(UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
        return;
    }
    CharacterItem extended = target;
    // Added to the present expiry, not to the current time, so the time left is kept: 30 days add
    // 2,592,000 seconds.
    extended.expireTime += data->extentDurationAsDay * kSecondsPerDay;
    // The slot is looked up again by the unchanged copy, because spending the extending item has
    // just altered the bag and the old index may no longer point to the target.
    _nonEquipItems.Set(_nonEquipItems.IndexOf(target), std::move(extended));
    SendGameMessage(UITextKeys::UI_LABEL_SUCCESS);
    FillEmptySlots(*this);
}

void BaseCharacterEntity::IncreaseEvulotionPoint(int score) {
    // This is a copy; the new score takes effect only once SetEquipWeapons stores it back.
    EquipWeapons hands = GetEquipWeapons();
    const IWeaponItem* weapon = GetRightHandWeaponItem(hands);
    if (IsServer() && weapon && weapon->EvolutionPoint() &&
        hands.rightHand.randomSeed <= kHighestGrowingEvolutionScore) {
        hands.rightHand.IncreaseEvolutionPoint(score);
        SetEquipWeapons(std::move(hands));
    }
}

void BaseCharacterEntity::CmdCraftItemByPlayer(const std::string& itemId) {
    auto* player = dynamic_cast<BasePlayerCharacterEntity*>(this);
    // For an entity that is not a player the search is skipped, which leaves source and recipe
    // empty. The dereference of player further down relies on this.
    const std::optional<FoundItem> source = player && CanDoActions() ? FindItemById(*this, itemId) : std::nullopt;
    const ItemCraft* recipe = source ? FindRecipeFrom(*source) : nullptr;
    if (!recipe) {
        return;
    }
    if (UITextKeys refusal{}; recipe->CanCraft(*player, refusal)) {
        recipe->CraftItem(*player, itemId);
    } else {
        SendGameMessage(refusal);
    }
}

void BaseCharacterEntity::ServerBraveryCape() {
    if (!CachedData().BraveryCape) {
        return;
    }
    const int monsterMask = CurrentGameInstance().monsterLayer.Mask();
    for (auto* monster : FindGameEntitiesInDistance<BaseMonsterCharacterEntity>(kBraveryCapeRange, monsterMask)) {
        const bool isStone = monster->characterDatabase && monster->characterDatabase->category == "Dravok Stone";
        // Monsters already targeting this character are left alone, so repeated calls do not set
        // the same target again.
        if (!isStone && !monster->IsDead() && monster->GetTargetEntity() != this) {
            monster->SetTargetEntity(this);
        }
    }
}

void BaseCharacterEntity::CmdAllUnSummon() {
    if (!_summons.IsEmpty() && IsDismissible(_summons[0])) {
        DismissSummonAt(0);
    }
}

void BaseCharacterEntity::CmdUnSummon(Engine::ObjectId objectId) {
    if (const int index = IndexOfSummon(*this, objectId); index >= 0 && IsDismissible(_summons[index])) {
        DismissSummonAt(index);
    }
}

void BaseCharacterEntity::CmdDisableExp(bool disableExp) {
    _isExpSwitchedOff = disableExp;
    ForceMakeCaches();
}

bool BaseCharacterEntity::CallCreatePrivateShopOnClient() {
    return _sendCreatePrivateShop(Position(), CharacterName());
}

void BaseCharacterEntity::RpcCreatePrivateShop(const Vector3& spawnPosition, const std::string& shopName) {
    // One stall for each seller, or a guest could fill every peer's memory with them.
    ClosePrivateShop();
    if (const Engine::NetworkIdentity* stall = CurrentGameInstance().privateShop) {
        _privateShop = Engine::Instantiate(stall->GetNode(), {.position = spawnPosition, .rotation = Math::kIdentity});
        if (auto* shop = _privateShop->FindComponent<IPrivateShop>()) {
            shop->Setup(shopName);
        }
    }
}

void BaseCharacterEntity::RpcClosePrivateShop(Engine::ObjectId objectId) {
    // A message about another object's stall leaves this character's own one standing.
    if (objectId == GetObjectId()) {
        ClosePrivateShop();
    }
}

void BaseCharacterEntity::ClosePrivateShop() {
    // The field is emptied in the same step, so a destroyed stall is never reachable through it
    // and a second call cannot destroy it twice.
    Engine::Destroy(std::exchange(_privateShop, nullptr));
}

} // namespace Fenwyr
