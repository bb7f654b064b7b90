/*
 * Gives inventory tests a player, five item kinds and an open guild storage, with helpers that set
 * the scene and print the result. `SetUp` makes the kinds before each test, `LimitSlots` and
 * `Hold` arrange the player, and `Bag` and `Hands` turn what he carries into short text to
 * compare.
 */
#pragma once

#include "characters/inventory/storage_moves.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/game_fixture.hpp"

namespace Fenwyr {

/// A player with an open guild storage, and a few kinds of item.
class ArmouryTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        ore = &MakeItem("Ore");
        ore->maxStack = 10;
        ore->sellPrice = 10;
        sword = &MakeWeapon("Sword", WeaponItemEquipType::MainHandOnly);
        sword->dismantleReturnGold = 5;
        sword->dismantleReturnItems = {{ore, 1, 2}};
        maul = &MakeWeapon("Maul", WeaponItemEquipType::TwoHand);
        shield = &MakeItem<ShieldItem>("Shield");
        ring = &MakeItem<ArmorItem>("Ring");
        ring->armorType = &Make<ArmorType>("Finger");
        // Three rings can be worn at once, so tests can tell the slots of one armor type apart.
        ring->armorType->equippableSlots = 3;
    }

    static WeaponItem& MakeWeapon(const std::string& name, WeaponItemEquipType equipType) {
        auto& weapon = MakeItem<WeaponItem>(name);
        weapon.weaponType = &Make<WeaponType>(name);
        weapon.weaponType->equipType = equipType;
        return weapon;
    }

    static GameInstance& Game() { return *GameInstance::Singleton(); }

    void LimitSlots(int count) {
        Game().inventorySystem = InventorySystem::LimitSlots;
        Game().baseSlotLimit = count;
        // The limit has to be in place before the empty slots are filled to match it.
        FillEmptySlots(player, true);
    }

    void Hold(const BaseItem* right, const BaseItem* left) {
        const auto recordOf = [](const BaseItem* item) {
            // A null item gives an empty record, so `Hold(sword, nullptr)` leaves the left hand
            // free.
            return item ? CharacterItem::Create(*item) : CharacterItem();
        };
        player.SetEquipWeapons({recordOf(right), recordOf(left)});
    }

    /// Such as "Ore*3 - Sword", with a dash for an empty slot.
    static std::string Shown(std::span<const CharacterItem> items) {
        std::string text;
        for (const CharacterItem& item : items) {
            text += text.empty() ? "" : " ";
            text += IsEmptySlot(item) ? "-" : item.GetItem()->name;
            // One piece shows just its name: stacks of 3 and 1 ore read "Ore*3 Ore".
            text += item.amount > 1 ? "*" + std::to_string(item.amount) : "";
        }
        return text;
    }

    std::string Bag() const { return Shown(player.NonEquipItems()); }
    std::string Hands() const {
        return Shown(std::array{player.GetEquipWeapons().rightHand, player.GetEquipWeapons().leftHand});
    }

    BaseItem* ore = nullptr;
    WeaponItem* sword = nullptr;
    WeaponItem* maul = nullptr;
    ShieldItem* shield = nullptr;
    ArmorItem* ring = nullptr;
    PlainList<CharacterItem> stored;
    // Built from `stored`, which therefore has to be declared before it.
    OpenedStorage storage{{StorageType::Guild, "7"}, {}, stored};
};

} // namespace Fenwyr
