#pragma once

#include "core/movement_state.hpp"
#include "game/definitions/storage.hpp"
#include "gamedata/items/item_type_filter.hpp"
#include "gamedata/items/workshop/item_sockets.hpp"
#include "gamedata/stats/amounts.hpp"

namespace Fenwyr {

/// Where a character enters the game.
FENWYR_ENUM(CurrentPositionSaveMode, std::uint8_t, UseCurrentPosition, UseRespawnPosition);
/// What becomes of an item that a player drops.
FENWYR_ENUM(PlayerDropItemMode, std::uint8_t, DropOnGround, DestroyItem);
FENWYR_ENUM(DeadDropItemMode, std::uint8_t, DropOnGround, CorpseLooting);
FENWYR_ENUM(RewardingItemMode, std::uint8_t, DropOnGround, CorpseLooting, Immediately);
FENWYR_ENUM(RewardingMode, std::uint8_t, Immediately, DropOnGround);
/// With `UserGoldOnly` characters hold no gold: all of it is the account's.
FENWYR_ENUM(GoldStoreMode, std::uint8_t, Default, UserGoldOnly);
FENWYR_ENUM(InventorySystem, std::uint8_t, Simple, LimitSlots);

/// The game's authored numbers and switches. Durations are in seconds and distances in world units.
class GameSettings {
public:
    DimensionType dimensionType = DimensionType::Dimension3D;

    // Drops
    float itemAppearDuration = 60.0f;
    /// For this long only the killer may pick a drop up.
    float itemLootLockDuration = 5.0f;
    /// In a party that shares items, a pick-up goes to a random member.
    bool itemLootRandomPartyMember = false;
    bool canPickupItemsWhichDropsByPlayersImmediately = false;
    float pickUpItemDistance = 1.0f;
    float dropDistance = 1.0f;
    PlayerDropItemMode playerDropItemMode = PlayerDropItemMode::DropOnGround;
    DeadDropItemMode playerDeadDropItemMode = DeadDropItemMode::DropOnGround;
    float playerCorpseAppearDuration = 60.0f;
    RewardingItemMode monsterDeadDropItemMode = RewardingItemMode::DropOnGround;
    RewardingMode monsterExpRewardingMode = RewardingMode::Immediately;
    RewardingMode monsterGoldRewardingMode = RewardingMode::Immediately;
    RewardingMode monsterCurrencyRewardingMode = RewardingMode::Immediately;
    float monsterCorpseAppearDuration = 60.0f;

    // Between players
    float dealingRequestDuration = 5.0f;
    /// 0 or less means no limit.
    int dealingItemsLimit = 16;
    float duelingRequestDuration = 5.0f;
    float duelingCountDownDuration = 3.0f;
    float duelingDuration = 180.0f;
    bool disableDueling = false;
    /// The reach for NPCs, buildings and requests to other players.
    float conversationDistance = 1.0f;
    float localChatDistance = 10.0f;
    float combatTextDistance = 20.0f;
    /// For these two, 0 or less means the whole map.
    float partyShareExpDistance = 0.0f;
    float partyShareItemDistance = 0.0f;
    float joinInstanceMapDistance = 20.0f;

    // Characters
    std::uint8_t maxEquipWeaponSet = 2;
    CurrentPositionSaveMode currentPositionSaveMode = CurrentPositionSaveMode::UseCurrentPosition;
    float returnMoveSpeedDelayAfterAction = 0.1f;
    float mountDelay = 1.0f;
    float useItemDelay = 0.25f;
    bool clearSkillCooldownOnDead = true;
    GoldStoreMode goldStoreMode = GoldStoreMode::Default;
    int minCharacterNameLength = 2;
    int maxCharacterNameLength = 16;
    /// 0 means no limit.
    std::uint8_t maxCharacterSaves = 5;
    /// These two count only without a new-character setting.
    int startGold = 0;
    std::vector<ItemAmount> startItems;

    // Items
    ItemTypeFilter dismantleFilter{.includeArmor = true, .includeWeapon = true, .includeShield = true};
    /// Each of these three allows the work without an NPC.
    bool canRefineItemByPlayer = false;
    bool canDismantleItemByPlayer = false;
    bool canRepairItemByPlayer = false;
    /// 0 or less means no limit.
    int refineEnhancerItemsLimit = 16;
    InventorySystem inventorySystem = InventorySystem::Simple;
    bool noInventoryWeightLimit = false;
    /// Even a limited inventory then holds only real stacks.
    bool doNotFillEmptySlots = false;
    int baseSlotLimit = 0;
    Storage playerStorage;
    Storage guildStorage;
    EnhancerRemoval enhancerRemoval;

    // Summons
    float minSummonDistance = 2.0f;
    float maxSummonDistance = 3.0f;
    /// Beyond the first a summon follows; beyond the second it is moved at once.
    float minFollowSummonerDistance = 5.0f;
    float maxFollowSummonerDistance = 10.0f;
    float petDeadLockDuration = 60.0f;
    float petUnSummonLockDuration = 30.0f;

    // Servers
    bool updateAnimationAtServer = true;
    /// A server strips what only clients need from the templates that it registers.
    bool destroyObjectsOnServer = true;
    /// The frame rate without a graphics device.
    int serverTargetFrameRate = 30;

    bool IsLimitInventorySlot() const { return inventorySystem == InventorySystem::LimitSlots; }
    bool IsLimitInventoryWeight() const { return !noInventoryWeightLimit; }
    /// An entity's own reach, or `conversationDistance` when that is 0 or less.
    float ActivatableDistance(float own) const { return own > 0.0f ? own : conversationDistance; }
    bool Is2D() const { return dimensionType == DimensionType::Dimension2D; }

protected:
    void DescribeSettings(Engine::Fields& fields);
};

} // namespace Fenwyr
