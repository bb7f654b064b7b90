#pragma once

#include "core/amount_map.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

class CalculatedItemBuff;
class IAmmoItem;
class IArmorItem;
class IBuildingItem;
class ICharacterData;
class IDefendEquipmentItem;
class IEquipmentItem;
class IMountItem;
class IPetItem;
class IPotionItem;
class IShieldItem;
class ISkillItem;
class ISocketEnhancerItem;
class IUsableItem;
class IWeaponItem;

/// The list in which a character, or something that it has opened, keeps an item.
FENWYR_ENUM(InventoryType, std::uint8_t, NonEquipItems, EquipItems, EquipWeaponRight, EquipWeaponLeft, StorageItems,
            ItemsContainer, Unknow = 254);

/// Whether the list is one of those in which a character wears its equipment or holds its weapons.
constexpr bool IsWornList(InventoryType type) {
    return type == InventoryType::EquipItems || type == InventoryType::EquipWeaponRight ||
           type == InventoryType::EquipWeaponLeft;
}

/// The blocks that an item's wire form carries.
FENWYR_FLAGS(CharacterItemSyncState, std::uint8_t, None = 0, IsEquipment = 2, IsWeapon = 4, IsPet = 8, IsEmpty = 16);

/// The ammunition with which a weapon would be reloaded.
struct ReloadableAmmo {
    int reloadingAmmoDataId = 0;
    int amountInInventory = 0;
};

/// One owned stack of items: the state of this instance, with everything authored reached through `dataId`.
struct CharacterItem {
    static constexpr std::uint8_t CURRENT_VERSION = 2;
    static const CharacterItem Empty;

    /// A record with a blank id finds no item data.
    std::string id;
    int dataId = 0;
    int level = 0;
    int amount = 0;
    /// The slot within an armour position or, for a weapon, the weapon set that holds it.
    std::uint8_t equipSlotIndex = 0;
    float durability = 0.0f;
    int exp = 0;
    /// Seconds; the item is locked while this is positive.
    float lockRemainsDuration = 0.0f;
    /// Unix seconds; 0 for never.
    std::int64_t expireTime = 0;
    int randomSeed = 0;
    int ammoDataId = 0;
    int ammo = 0;
    /// Data ids of enhancers, 0 for an empty socket. The bonus slots come first. At most 255 can be sent.
    std::vector<int> sockets;
    std::uint8_t version = 0;

    /// A new stack with a fresh id. Without `sockets` it gets its item's durability, lock, empty sockets and expiry,
    /// and with `bonus` random bonuses too; given sockets, even none, are taken as they are and nothing else is set.
    static CharacterItem Create(int dataId, int level = 1, int amount = 1, bool bonus = false,
                                std::optional<std::vector<int>> sockets = std::nullopt);
    static CharacterItem Create(const BaseItem& item, int level = 1, int amount = 1, bool bonus = false,
                                std::optional<std::vector<int>> sockets = std::nullopt);
    static CharacterItem CreateEmptySlot();
    static CharacterItem CreateDefaultWeapon();
    /// A blank id is replaced in any case.
    CharacterItem Clone(bool generateNewId = false) const;

    // Each view is null when the id is blank, the item is not registered or it is of another kind.
    BaseItem* GetItem() const;
    IUsableItem* GetUsableItem() const;
    IEquipmentItem* GetEquipmentItem() const;
    IDefendEquipmentItem* GetDefendItem() const;
    IArmorItem* GetArmorItem() const;
    IWeaponItem* GetWeaponItem() const;
    IShieldItem* GetShieldItem() const;
    IPotionItem* GetPotionItem() const;
    IAmmoItem* GetAmmoItem() const;
    IBuildingItem* GetBuildingItem() const;
    IPetItem* GetPetItem() const;
    ISocketEnhancerItem* GetSocketEnhancerItem() const;
    IMountItem* GetMountItem() const;
    ISkillItem* GetSkillItem() const;
    /// The equipment's increases at this level; never null.
    std::shared_ptr<const CalculatedItemBuff> GetBuff() const;

    int GetMaxStack() const;
    bool IsFull() const { return amount == GetMaxStack(); }
    float GetMaxDurability() const;
    bool GetDestroyIfBroken() const;
    bool IsBroken() const { return GetMaxDurability() > 0.0f && durability <= 0.0f; }
    bool IsLocked() const { return lockRemainsDuration > 0.0f; }
    /// Whether the item has expired by `currentTime`, in Unix seconds.
    bool ShouldRemove(std::int64_t currentTime) const { return expireTime > 0 && expireTime < currentTime; }
    bool IsAmmoEmpty() const;
    bool IsAmmoFull() const;
    /// The ammunition in the character's inventory that fits this weapon, preferring the loaded kind.
    std::optional<ReloadableAmmo> HasAmmoToReload(const ICharacterData& character) const;
    float GetEquipmentStatsRate() const;
    ElementPair GetArmorAmount() const;
    DamagePair GetDamageAmount() const;
    float GetWeaponDamageBattlePoints() const;

    void Lock(float duration) { lockRemainsDuration = duration; }
    void Update(float deltaTime) { lockRemainsDuration -= deltaTime; }
    /// A weapon that evolves keeps its score in `randomSeed`; the sum stops at the largest int.
    void IncreaseEvolutionPoint(int point);
    /// Changes nothing: no repair has a price, so wear would be permanent.
    void UpdateDurability(const ICharacterData& /*characterData*/, float /*amount*/) {}

    const std::vector<int>& ReadSockets(std::string_view socketsString, char separator = ';');
    std::string WriteSockets(char separator = ';') const;

    /// The blocks that the record is sent with: those of its item's kind, or all when the item is unknown.
    CharacterItemSyncState GetSyncState() const;
    void Serialize(ByteWriter& writer) const;
    /// Fields of blocks that the bytes leave out keep their values.
    void Deserialize(ByteReader& reader);

    bool operator==(const CharacterItem&) const = default;
};

/// One weapon set; a hand that holds nothing is an empty slot.
struct EquipWeapons {
    CharacterItem rightHand;
    CharacterItem leftHand;

    EquipWeapons Clone(bool generateNewId = false) const;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);

    bool operator==(const EquipWeapons&) const = default;
};

} // namespace Fenwyr
