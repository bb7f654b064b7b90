#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/tasks/task.hpp"

namespace Fenwyr {

namespace Engine {
class NetworkIdentity;
} // namespace Engine

class NpcQuestIndicator;

/// The templates that the game itself instantiates. A valid `addressable...` twin is preferred to the direct one.
class GameTemplates {
public:
    /// Placed where a character sells.
    Engine::NetworkIdentity* privateShop = nullptr;

    ItemDropEntity* itemDropEntityPrefab = nullptr;
    AssetReferenceItemDropEntity addressableItemDropEntityPrefab;
    ExpDropEntity* expDropEntityPrefab = nullptr;
    AssetReferenceExpDropEntity addressableExpDropEntityPrefab;
    GoldDropEntity* goldDropEntityPrefab = nullptr;
    AssetReferenceGoldDropEntity addressableGoldDropEntityPrefab;
    CurrencyDropEntity* currencyDropEntityPrefab = nullptr;
    AssetReferenceCurrencyDropEntity addressableCurrencyDropEntityPrefab;
    WarpPortalEntity* warpPortalEntityPrefab = nullptr;
    AssetReferenceWarpPortalEntity addressableWarpPortalEntityPrefab;
    ItemsContainerEntity* playerCorpsePrefab = nullptr;
    AssetReferenceItemsContainerEntity addressablePlayerCorpsePrefab;
    ItemsContainerEntity* monsterCorpsePrefab = nullptr;
    AssetReferenceItemsContainerEntity addressableMonsterCorpsePrefab;

    Engine::Node* uiSceneGameplayPrefab = nullptr;
    AssetReference addressableUiSceneGameplayPrefab;
    Engine::Node* uiSceneGameplayMobilePrefab = nullptr;
    AssetReference addressableUiSceneGameplayMobilePrefab;
    Engine::Node* uiSceneGameplayConsolePrefab = nullptr;
    AssetReference addressableUiSceneGameplayConsolePrefab;
    /// For a player entity that names no controller of its own.
    Engine::Node* defaultControllerPrefab = nullptr;
    AssetReference addressableDefaultControllerPrefab;
    /// The camera of a server that has a window but no player.
    Engine::Node* serverCharacterPrefab = nullptr;

    // Copied under each entity of the kind.
    std::vector<Engine::Node*> owningCharacterObjects;
    std::vector<Engine::Node*> nonOwningCharacterObjects;
    std::vector<Engine::Node*> monsterCharacterObjects;
    std::vector<Engine::Node*> npcObjects;
    std::vector<Engine::Node*> owningCharacterMiniMapObjects;
    std::vector<Engine::Node*> nonOwningCharacterMiniMapObjects;
    std::vector<Engine::Node*> monsterCharacterMiniMapObjects;
    std::vector<Engine::Node*> bossMiniMapObjects;
    std::vector<Engine::Node*> dravokStoneMiniMapObjects;
    std::vector<Engine::Node*> npcMiniMapObjects;

    // Name plates and markers.
    Engine::Node* owningCharacterUI = nullptr;
    Engine::Node* nonOwningCharacterUI = nullptr;
    Engine::Node* monsterCharacterUI = nullptr;
    Engine::Node* npcUI = nullptr;
    NpcQuestIndicator* npcQuestIndicator = nullptr;

    /// The older form of `levelUpEffects`.
    GameEffect* levelUpEffect = nullptr;
    std::vector<GameEffect*> levelUpEffects;
    std::vector<AssetReferenceGameEffect> addressableLevelUpEffects;
    std::vector<GameEffect*> stunEffects;
    std::vector<AssetReferenceGameEffect> addressableStunEffects;
    std::vector<GameEffect*> muteEffects;
    std::vector<AssetReferenceGameEffect> addressableMuteEffects;
    std::vector<GameEffect*> freezeEffects;
    std::vector<AssetReferenceGameEffect> addressableFreezeEffects;
    /// Of the damage element that is made when none is authored.
    std::vector<GameEffect*> defaultDamageHitEffects;
    std::vector<AssetReferenceGameEffect> addressableDefaultDamageHitEffects;

    /// The gameplay screen of this platform, or else the common one.
    Engine::Node* UISceneGameplayPrefab() const;
    const AssetReference& AddressableUISceneGameplayPrefab() const;

    // Each gives the keyed template, or else the direct one, which may be null.
    Engine::Task<ItemDropEntity*> GetLoadedItemDropEntityPrefab() const;
    Engine::Task<ExpDropEntity*> GetLoadedExpDropEntityPrefab() const;
    Engine::Task<GoldDropEntity*> GetLoadedGoldDropEntityPrefab() const;
    Engine::Task<CurrencyDropEntity*> GetLoadedCurrencyDropEntityPrefab() const;
    Engine::Task<WarpPortalEntity*> GetLoadedWarpPortalEntityPrefab() const;
    Engine::Task<ItemsContainerEntity*> GetLoadedPlayerCorpsePrefab() const;
    Engine::Task<ItemsContainerEntity*> GetLoadedMonsterCorpsePrefab() const;
    Engine::Task<Engine::Node*> GetLoadedUiSceneGameplayPrefab() const;
    Engine::Task<Engine::Node*> GetLoadedUiSceneGameplayMobilePrefab() const;
    Engine::Task<Engine::Node*> GetLoadedUiSceneGameplayConsolePrefab() const;
    Engine::Task<Engine::Node*> GetLoadedDefaultControllerPrefab() const;

    void MigrateLevelUpEffect();

protected:
    void DescribeTemplates(Engine::Fields& fields);
};

} // namespace Fenwyr
