/*
 * Walks a player's bag, worn pieces and weapon sets on the server, about once a second, and deals
 * with items whose time is up. An item's removeAfterExpireDuration decides its fate: with it the
 * item is destroyed, without it a worn or held item moves to the bag and a bag item stays there.
 * The three passes share one reading of the clock, and the bag pass also takes the elapsed time
 * from _updatingTime, which EntityUpdate therefore clears last.
 */
#include "entities/player/components/player_character_item_lock_and_expire_component.hpp"

#include "characters/inventory/equipping.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/player_log.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

bool HasExpired(const CharacterItem& item, std::int64_t now) {
    return item.ShouldRemove(now) && NotEmptySlot(item);
}

void LogRemoval(const BasePlayerCharacterEntity& player, std::string action, const CharacterItem& item,
                std::int64_t now) {
    PlayerLog::Write(player, {
                                 .action = std::move(action),
                                 .name = item.GetItem()->defaultTitle,
                                 .level = item.level,
                                 .amount = 1,
                                 .bonus = PlayerLog::JoinSockets(item.sockets),
                                 .arg1 = "CurrentTime: " + std::to_string(now),
                                 .arg2 = "Item Id: " + item.id,
                             });
}

} // namespace

void PlayerCharacterItemLockAndExpireComponent::EntityUpdate() {
    const BasePlayerCharacterEntity& player = Entity();
    if (!player.IsServer()) {
        return;
    }
    _updatingTime += Engine::Time::UnscaledDeltaTime();
    // While the player is dead or recaching the time keeps adding up. After 30 seconds of death
    // the next pass hands locked items all 30 seconds at once, so locks run on through death.
    if (_updatingTime < ITEM_UPDATE_DURATION || player.IsRecaching() || player.IsDead()) {
        return;
    }
    const std::int64_t now = Engine::Clock::UnixSeconds();
    UpdateInventory(now);
    UpdateEquipItems(now);
    UpdateWeaponSets(now);
    _updatingTime = 0.0f;
}

void PlayerCharacterItemLockAndExpireComponent::UpdateInventory(std::int64_t now) {
    BasePlayerCharacterEntity& player = Entity();
    IList<CharacterItem>& items = player.NonEquipItems();
    bool hasRemoved = false;
    // Runs from the end, so that a removal shifts only slots already visited.
    for (int index = items.Count() - 1; index >= 0; --index) {
        if (HasExpired(items[index], now) && items[index].GetItem()->removeAfterExpireDuration) {
            // Must come before the removal, after which this index may hold another item or an
            // empty slot.
            LogRemoval(player, "NON_EQUIP_ITEM_EXPIRED_REMOVED", items[index], now);
            RemoveOrPlaceEmptySlot(items, index);
            hasRemoved = true;
        } else if (items[index].IsLocked() && NotEmptySlot(items[index])) {
            CharacterItem item = items[index];
            item.Update(_updatingTime);
            items.Set(index, std::move(item));
        }
    }
    if (hasRemoved) {
        FillEmptySlots(player, true);
    }
}

void PlayerCharacterItemLockAndExpireComponent::UpdateEquipItems(std::int64_t now) {
    BasePlayerCharacterEntity& player = Entity();
    IList<CharacterItem>& items = player.EquipItems();
    for (int index = items.Count() - 1; index >= 0; --index) {
        if (!HasExpired(items[index], now)) {
            continue;
        }
        const CharacterItem item = items[index];
        // The player leaves the mount before its item goes, whether it is destroyed or moved to
        // the bag.
        if (item.GetMountItem()) {
            player.ExitVehicleAndForget();
        }
        if (item.GetItem()->removeAfterExpireDuration) {
            LogRemoval(player, "EQUIP_ITEM_EXPIRED_REMOVED", item, now);
            items.RemoveAt(index);
        } else {
            // An expired piece must stop counting even when the bag is full.
            UITextKeys refusal{};
            UnEquipArmor(player, index, true, refusal);
        }
    }
}

void PlayerCharacterItemLockAndExpireComponent::UpdateWeaponSets(std::int64_t now) {
    BasePlayerCharacterEntity& player = Entity();
    IList<EquipWeapons>& sets = player.SelectableWeaponSets();
    for (int index = sets.Count() - 1; index >= 0; --index) {
        EquipWeapons set = sets[index];
        std::vector<bool> keptHands;
        for (const bool isLeftHand : {true, false}) {
            CharacterItem& hand = isLeftHand ? set.leftHand : set.rightHand;
            if (!HasExpired(hand, now)) {
                continue;
            }
            if (hand.GetItem()->removeAfterExpireDuration) {
                hand = CharacterItem::Empty;
            } else {
                // Only noted here, because UnEquipWeapon works on the player's own list while this
                // loop edits a copy of the set. With an expired left hand to destroy and an
                // expired right hand to keep, the set is first written back with the left empty
                // and the right still in place, then the right is unequipped. In the reverse order
                // the write would put the right weapon back.
                keptHands.push_back(isLeftHand);
            }
        }
        if (set != sets[index]) {
            sets.Set(index, std::move(set));
        }
        // What its data keeps past its time goes to the bag, as a worn piece does, where it can be renewed.
        for (const bool isLeftHand : keptHands) {
            UITextKeys refusal{};
            UnEquipWeapon(player, static_cast<std::uint8_t>(index), isLeftHand, true, refusal);
        }
    }
}

} // namespace Fenwyr
