/*
 * Carries out inventory requests by checking the player's state and then calling the shared item
 * operations. Apart from sorting, each request goes through ServeMove or ServeWork, which ask a
 * gate on the player's entity before the operation runs. The two differ in what the client hears:
 * a successful move carries no message, while other work passes on whatever message the operation
 * wrote. Selling also needs an open shop dialog, and the tower blacksmith's refining needs him
 * near, both judged from the server's own objects.
 */
#include "net/server/requests/default_server_inventory_message_handlers.hpp"

#include "characters/inventory/equipping.hpp"
#include "characters/inventory/item_operations.hpp"
#include "engine/base/text/text.hpp"
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/server/serving.hpp"
#include "records/character_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "world/npcs/npc_entity.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

/// The entity's own say on one kind of item action. Plain character data is never asked.
using Gate = bool (BaseCharacterEntity::*)() const;

// A character that is no player entity has no gate to ask and passes.
bool Passes(IPlayerCharacterData& character, Gate gate) {
    const BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character);
    return !player || (player->*gate)();
}

/// Runs `operation(player, message)`, and passes its message on whether it succeeds or not.
template <typename Response, typename Operation>
void ServeWork(const RequestContext& context, const Responder<Response>& result, Gate gate, Operation operation) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        Verdict verdict;
        // The gate must stand first, since the short circuit keeps the operation from touching the
        // items of a player who may not act. The message then stays NONE, so a closed gate is
        // refused without a word to the player.
        verdict.isSuccess = Passes(player, gate) && operation(player, verdict.message);
        return verdict;
    });
}

/// The same for moving an item, which succeeds silently.
template <typename Response, typename Operation>
void ServeMove(const RequestContext& context, const Responder<Response>& result, Gate gate, UITextKeys gateRefusal,
               Operation operation) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        if (!Passes(player, gate)) {
            return Refused(gateRefusal);
        }
        // An operation that fails without writing a message is refused silently. What it writes on
        // success is dropped, since Done() is called without it.
        UITextKeys message = UITextKeys::NONE;
        return operation(player, message) ? Done() : Refused(message);
    });
}

/// Whether the buff update ends this buff once nothing of its time remains. One without a time of its own, or with its
/// end held on the clock, it would keep for ever.
bool EndsWhenItsTimeIsOut(const CharacterBuff& buff) {
    // Held for the whole function, because the raw data pointer below is taken from the object
    // that this shared pointer keeps alive.
    const std::shared_ptr<const CalculatedBuff> calculated = buff.GetBuff();
    const Buff* data = calculated ? calculated->GetBuff() : nullptr;
    // A buff whose data cannot be found counts as ending by time. With data, either flag alone is
    // enough to make the answer false.
    return !data || (!data->unlimitedTime && !data->useRealTime);
}

// Ends the buffs whose skill names the weapons it needs; buffs without a skill, or from a skill
// that works with any weapon, stay. The weapon that was taken off is not compared with the skill's
// list. A buff goes in one of three ways: its time is cleared and the buff update ends it, the
// entity ends it, or, for plain character data, it is taken straight out of the list.
void EndWeaponBoundBuffs(IPlayerCharacterData& player) {
    BasePlayerCharacterEntity* entity = GameAccess::AsPlayer(player);
    IList<CharacterBuff>& buffs = player.Buffs();
    // From the last, so that a buff that ends at once leaves the indexes below it as they were.
    for (int index = buffs.Count() - 1; index >= 0; --index) {
        // The count was read once, before the loop, so an index may be gone by the time it is
        // reached if ending a buff took others with it.
        if (!buffs.HasIndex(index)) {
            continue;
        }
        CharacterBuff buff = buffs[index];
        const BaseSkill* skill = buff.GetSkill();
        if (!skill || skill->availableWeapons.empty()) {
            continue;
        }
        // The buff here is a copy, so RemoveBuff alone would leave the list as it was; Set writes
        // the change back. The entry keeps its place in the list until the update drops it.
        if (EndsWhenItsTimeIsOut(buff)) {
            buff.RemoveBuff();
            buffs.Set(index, buff);
        } else if (entity) {
            // Clearing the time would not end this buff, so the entity's component has to do it by
            // index.
            entity->SkillAndBuffComponent().EndBuff(index);
        } else {
            buffs.RemoveAt(index);
        }
    }
}

// Plain character data has no dialog to look at and counts as being in a shop, unlike at the tower
// blacksmith, where it is turned away.
bool IsInShop(IPlayerCharacterData& character) {
    const BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character);
    return !player || player->NpcAction().AccessingNpcShopDialog();
}

// Searches the objects spawned on the server for an NPC near the player whose start dialog is
// marked as the tower blacksmith's. Only the start dialog is looked at, not the dialogs that it
// leads to.
bool IsAtTowerBlacksmith(IPlayerCharacterData& character) {
    const BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character);
    if (!player) {
        return false;
    }
    return std::ranges::any_of(player->Manager()->Objects().Spawned(), [&](const Engine::NetworkIdentity* object) {
        // Most kinds of object may carry no NpcEntity; the null then runs through to a false
        // answer for that object.
        const auto* npc = object->FindComponent<NpcEntity>();
        const BaseNpcDialog* dialog = npc ? npc->StartDialog() : nullptr;
        return dialog && dialog->towerBlacksmith && player->IsGameEntityInDistance(npc);
    });
}

/// Tells the seller what went and the gold it brought, as a purchase tells what came; true when anything was sold.
bool TellSold(IPlayerCharacterData& player, const std::optional<SaleReceipt>& receipt) {
    // No receipt means that nothing was sold, which makes the request fail with the message that
    // the sale wrote.
    if (!receipt) {
        return false;
    }
    const BasePlayerCharacterEntity* entity = GameAccess::AsPlayer(player);
    IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers;
    if (!entity || !messages) {
        // The goods are already sold at this point, so the answer must be true even when there is
        // nobody to tell or no handler to tell it with.
        return true;
    }
    // One message for each entry of the receipt, so a sale of three entries sends three. The order
    // of the arguments is item id, amount, gold.
    for (const SaleReceipt::Goods& goods : receipt->goods) {
        messages->SendFormattedGameMessage(
            entity->GetConnectionId(), UIFormatKeys::UI_FORMAT_SOLD_FOR_GOLD,
            {Engine::Text::ToString(goods.dataId), Engine::Text::N0(goods.amount), Engine::Text::N0(goods.gold)});
    }
    return true;
}

} // namespace

void DefaultServerInventoryMessageHandlers::HandleRequestSwapOrMergeItem(
    const RequestContext& context, const RequestSwapOrMergeItemMessage& request,
    const Responder<ResponseSwapOrMergeItemMessage>& result) {
    // The gate's refusal is NONE here, so a player who may not move items just now sees no error,
    // while one who may not equip is told so.
    ServeMove(context, result, &BaseCharacterEntity::CanMoveItem, UITextKeys::NONE,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  return SwapOrMergeItem(player, request.fromIndex, request.toIndex, message);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestEquipWeapon(
    const RequestContext& context, const RequestEquipWeaponMessage& request,
    const Responder<ResponseEquipWeaponMessage>& result) {
    ServeMove(context, result, &BaseCharacterEntity::CanEquipItem, UITextKeys::UI_ERROR_CANNOT_EQUIP,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  return EquipWeapon(player, request.nonEquipIndex, request.equipWeaponSet, request.isLeftHand,
                                     message);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestEquipArmor(
    const RequestContext& context, const RequestEquipArmorMessage& request,
    const Responder<ResponseEquipArmorMessage>& result) {
    ServeMove(context, result, &BaseCharacterEntity::CanEquipItem, UITextKeys::UI_ERROR_CANNOT_EQUIP,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  return EquipArmor(player, request.nonEquipIndex, request.equipSlotIndex, message);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestUnEquipWeapon(
    const RequestContext& context, const RequestUnEquipWeaponMessage& request,
    const Responder<ResponseUnEquipWeaponMessage>& result) {
    ServeMove(context, result, &BaseCharacterEntity::CanUnEquipItem, UITextKeys::NONE,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  if (!UnEquipWeapon(player, request.equipWeaponSet, request.isLeftHand, false, message,
                                     request.nonEquipIndex)) {
                      return false;
                  }
                  // Runs only after the weapon has come off; a refused request leaves the buffs
                  // running.
                  EndWeaponBoundBuffs(player);
                  return true;
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestUnEquipArmor(
    const RequestContext& context, const RequestUnEquipArmorMessage& request,
    const Responder<ResponseUnEquipArmorMessage>& result) {
    // Unlike taking off a weapon, this ends no buffs.
    ServeMove(context, result, &BaseCharacterEntity::CanUnEquipItem, UITextKeys::NONE,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  return UnEquipArmor(player, request.equipIndex, false, message, request.nonEquipIndex);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestSwitchEquipWeaponSet(
    const RequestContext& context, const RequestSwitchEquipWeaponSetMessage& request,
    const Responder<ResponseSwitchEquipWeaponSetMessage>& result) {
    ServeMove(context, result, &BaseCharacterEntity::CanEquipItem, UITextKeys::UI_ERROR_CANNOT_EQUIP,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  // A set that does not exist falls back to the first instead of being refused.
                  // With a maximum of 2, requests for 0 and 1 stand and a request for 5 selects 0.
                  const bool exists = request.equipWeaponSet < GameInstance::Singleton()->maxEquipWeaponSet;
                  const std::uint8_t weaponSet = exists ? request.equipWeaponSet : 0;
                  // Filling and switching both use the corrected number, never the one the client
                  // sent, and filling comes first so that the chosen set is prepared before it
                  // becomes the current one.
                  FillWeaponSetsIfNeeded(player, weaponSet);
                  player.SetEquipWeaponSet(weaponSet);
                  return true;
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestDismantleItem(
    const RequestContext& context, const RequestDismantleItemMessage& request,
    const Responder<ResponseDismantleItemMessage>& result) {
    // The index and the amount go on as they came; the result and message of DismantleItem become
    // the answer.
    ServeWork(context, result, &BaseCharacterEntity::CanDismentleItem,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  return DismantleItem(player, request.index, request.amount, message);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestDismantleItems(
    const RequestContext& context, const RequestDismantleItemsMessage& request,
    const Responder<ResponseDismantleItemsMessage>& result) {
    ServeWork(context, result, &BaseCharacterEntity::CanDismentleItem,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  return DismantleItems(player, request.selectedIndexes, message);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestEnhanceSocketItem(
    const RequestContext& context, const RequestEnhanceSocketItemMessage& request,
    const Responder<ResponseEnhanceSocketItemMessage>& result) {
    ServeWork(context, result, &BaseCharacterEntity::CanEnhanceSocketItem,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  return EnhanceSocketItem(player, request.inventoryType, request.index, request.enhancerId,
                                           request.socketIndex, message);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestRefineItem(
    const RequestContext& context, const RequestRefineItemMessage& request,
    const Responder<ResponseRefineItemMessage>& result) {
    ServeWork(context, result, &BaseCharacterEntity::CanRefineItem,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  // He takes no materials and breaks nothing, so a client is not believed that it stands before him.
                  if (std::ranges::count(request.enhancerDataIds, ItemRefine::kTowerBlacksmithId) > 0 &&
                      !IsAtTowerBlacksmith(player)) {
                      // The id counts wherever it stands among the enhancers, even beside others.
                      // The refusal comes before RefineItem is called, so the item is untouched. A
                      // request without the id skips the search for him.
                      message = UITextKeys::UI_ERROR_CANNOT_REFINE;
                      return false;
                  }
                  return RefineItem(player, request.inventoryType, request.index, request.enhancerDataIds, message);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestRemoveEnhancerFromItem(
    const RequestContext& context, const RequestRemoveEnhancerFromItemMessage& request,
    const Responder<ResponseRemoveEnhancerFromItemMessage>& result) {
    ServeWork(context, result, &BaseCharacterEntity::CanRemoveEnhancerFromItem,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  return RemoveEnhancerFromItem(player, request.inventoryType, request.index, request.socketIndex,
                                                message);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestRepairItem(
    const RequestContext& context, const RequestRepairItemMessage& request,
    const Responder<ResponseRepairItemMessage>& result) {
    ServeWork(context, result, &BaseCharacterEntity::CanRepairItem,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  return RepairItem(player, request.inventoryType, request.index, message);
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestRepairEquipItems(
    const RequestContext& context, const EmptyMessage& request,
    const Responder<ResponseRepairEquipItemsMessage>& result) {
    // RepairEquipItems is passed as it is, so it has to stay callable with the player and a
    // message reference, as ServeWork calls its operation.
    ServeWork(context, result, &BaseCharacterEntity::CanRepairItem, RepairEquipItems);
}

void DefaultServerInventoryMessageHandlers::HandleRequestSellItem(const RequestContext& context,
                                                                  const RequestSellItemMessage& request,
                                                                  const Responder<ResponseSellItemMessage>& result) {
    ServeWork(context, result, &BaseCharacterEntity::CanSellItem,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  // An amount of zero or less, or a closed shop, is refused with the message still
                  // NONE, so the player sees nothing.
                  if (request.amount <= 0 || !IsInShop(player)) {
                      return false;
                  }
                  // SellItem runs first, as the argument, and TellSold turns its receipt into the
                  // success of the request.
                  return TellSold(player, SellItem(player, request.index, request.amount, message));
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestSellItems(const RequestContext& context,
                                                                   const RequestSellItemsMessage& request,
                                                                   const Responder<ResponseSellItemsMessage>& result) {
    ServeWork(context, result, &BaseCharacterEntity::CanSellItem,
              [&](IPlayerCharacterData& player, UITextKeys& message) {
                  // The request carries no amounts, so only the shop is checked here.
                  if (!IsInShop(player)) {
                      return false;
                  }
                  // A single receipt covers the whole selection, and the seller gets one message
                  // for each of its entries.
                  return TellSold(player, SellItems(player, request.selectedIndexes, message));
              });
}

void DefaultServerInventoryMessageHandlers::HandleRequestSortItems(const RequestContext& context,
                                                                   const RequestSortItemsMessage& request,
                                                                   const Responder<ResponseSortItemsMessage>& result) {
    // Sorting asks no gate, so it goes straight to ServePlayer.
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        // The sorting works on a copy, and the character gets the finished list in one step at the
        // end.
        std::vector<CharacterItem> items = player.NonEquipItems().Items();
        // Items that the comparison holds equal keep the order they had.
        std::ranges::stable_sort(items, CharacterItemSort());
        if (!request.asc) {
            // Reversing also turns equal items round: a, b1, b2 becomes b2, b1, a. A second
            // descending request therefore gives b1, b2, a.
            std::ranges::reverse(items);
        }
        player.SetNonEquipItems(std::move(items));
        return Done();
    });
}

} // namespace Fenwyr
