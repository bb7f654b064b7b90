/*
 * Describes the game's own templates to an `Engine::Fields` object and picks or loads them on
 * request. Most come as a pair, a direct pointer and a keyed reference. The two gameplay screen
 * getters choose by platform and load nothing, while the `GetLoaded...` methods each resolve one
 * fixed pair through a shared helper and give back its task. `MigrateLevelUpEffect` folds the
 * single level-up effect into the list, so it has to run before code that reads only the list.
 */
#include "game/instance/game_templates.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/platform/application.hpp"
#include "models/effects/game_effect.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/drops/reward_drop_entities.hpp"
#include "world/npcs/npc_quest_indicator.hpp"
#include "world/warp_portal_entity.hpp"

namespace Fenwyr {

using AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab;

// Both halves of a pair have a key of their own, so either can be set without the other.
// `privateShop`, `serverCharacterPrefab`, the name plates and the object lists have no keyed half.
void GameTemplates::DescribeTemplates(Engine::Fields& fields) {
    fields.Add("privateShop", privateShop);
    fields.Add("itemDropEntityPrefab", itemDropEntityPrefab);
    fields.Add("addressableItemDropEntityPrefab", addressableItemDropEntityPrefab);
    fields.Add("expDropEntityPrefab", expDropEntityPrefab);
    fields.Add("addressableExpDropEntityPrefab", addressableExpDropEntityPrefab);
    fields.Add("goldDropEntityPrefab", goldDropEntityPrefab);
    fields.Add("addressableGoldDropEntityPrefab", addressableGoldDropEntityPrefab);
    fields.Add("currencyDropEntityPrefab", currencyDropEntityPrefab);
    fields.Add("addressableCurrencyDropEntityPrefab", addressableCurrencyDropEntityPrefab);
    fields.Add("warpPortalEntityPrefab", warpPortalEntityPrefab);
    fields.Add("addressableWarpPortalEntityPrefab", addressableWarpPortalEntityPrefab);
    fields.Add("playerCorpsePrefab", playerCorpsePrefab);
    fields.Add("addressablePlayerCorpsePrefab", addressablePlayerCorpsePrefab);
    fields.Add("monsterCorpsePrefab", monsterCorpsePrefab);
    fields.Add("addressableMonsterCorpsePrefab", addressableMonsterCorpsePrefab);
    fields.Add("uiSceneGameplayPrefab", uiSceneGameplayPrefab);
    fields.Add("addressableUiSceneGameplayPrefab", addressableUiSceneGameplayPrefab);
    fields.Add("uiSceneGameplayMobilePrefab", uiSceneGameplayMobilePrefab);
    fields.Add("addressableUiSceneGameplayMobilePrefab", addressableUiSceneGameplayMobilePrefab);
    fields.Add("uiSceneGameplayConsolePrefab", uiSceneGameplayConsolePrefab);
    fields.Add("addressableUiSceneGameplayConsolePrefab", addressableUiSceneGameplayConsolePrefab);
    fields.Add("defaultControllerPrefab", defaultControllerPrefab);
    fields.Add("addressableDefaultControllerPrefab", addressableDefaultControllerPrefab);
    fields.Add("serverCharacterPrefab", serverCharacterPrefab);
    fields.Add("owningCharacterObjects", owningCharacterObjects);
    fields.Add("nonOwningCharacterObjects", nonOwningCharacterObjects);
    fields.Add("monsterCharacterObjects", monsterCharacterObjects);
    fields.Add("npcObjects", npcObjects);
    fields.Add("owningCharacterMiniMapObjects", owningCharacterMiniMapObjects);
    fields.Add("nonOwningCharacterMiniMapObjects", nonOwningCharacterMiniMapObjects);
    fields.Add("monsterCharacterMiniMapObjects", monsterCharacterMiniMapObjects);
    fields.Add("bossMiniMapObjects", bossMiniMapObjects);
    fields.Add("dravokStoneMiniMapObjects", dravokStoneMiniMapObjects);
    fields.Add("npcMiniMapObjects", npcMiniMapObjects);
    fields.Add("owningCharacterUI", owningCharacterUI);
    fields.Add("nonOwningCharacterUI", nonOwningCharacterUI);
    fields.Add("monsterCharacterUI", monsterCharacterUI);
    fields.Add("npcUI", npcUI);
    fields.Add("npcQuestIndicator", npcQuestIndicator);
    // The single effect keeps its own key beside the list, and `MigrateLevelUpEffect` moves what
    // it holds.
    fields.Add("levelUpEffect", levelUpEffect);
    fields.Add("levelUpEffects", levelUpEffects);
    fields.Add("addressableLevelUpEffects", addressableLevelUpEffects);
    fields.Add("stunEffects", stunEffects);
    fields.Add("addressableStunEffects", addressableStunEffects);
    fields.Add("muteEffects", muteEffects);
    fields.Add("addressableMuteEffects", addressableMuteEffects);
    fields.Add("freezeEffects", freezeEffects);
    fields.Add("addressableFreezeEffects", addressableFreezeEffects);
    fields.Add("defaultDamageHitEffects", defaultDamageHitEffects);
    fields.Add("addressableDefaultDamageHitEffects", addressableDefaultDamageHitEffects);
}

// A platform's screen is used only if it is set. On mobile with no mobile screen, the call falls
// through to the common one, which may itself be null.
Engine::Node* GameTemplates::UISceneGameplayPrefab() const {
    if (Engine::Application::IsMobile() && uiSceneGameplayMobilePrefab) {
        return uiSceneGameplayMobilePrefab;
    }
    if (Engine::Application::IsConsole() && uiSceneGameplayConsolePrefab) {
        return uiSceneGameplayConsolePrefab;
    }
    return uiSceneGameplayPrefab;
}

// Makes the same choice as `UISceneGameplayPrefab`, but by the validity of the references, so the
// two can settle on different variants. With a direct mobile screen and only a common reference,
// that method gives the mobile screen and this one the common reference.
const AssetReference& GameTemplates::AddressableUISceneGameplayPrefab() const {
    if (Engine::Application::IsMobile() && addressableUiSceneGameplayMobilePrefab.IsValid()) {
        return addressableUiSceneGameplayMobilePrefab;
    }
    if (Engine::Application::IsConsole() && addressableUiSceneGameplayConsolePrefab.IsValid()) {
        return addressableUiSceneGameplayConsolePrefab;
    }
    // Returned without a validity check, so the caller has to test it. The result refers to a
    // member and must not outlive this object.
    return addressableUiSceneGameplayPrefab;
}

// Like the loaders below, this returns the helper's task without awaiting it, so the caller awaits
// it and then checks the template for null.
Engine::Task<ItemDropEntity*> GameTemplates::GetLoadedItemDropEntityPrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableItemDropEntityPrefab, itemDropEntityPrefab);
}

Engine::Task<ExpDropEntity*> GameTemplates::GetLoadedExpDropEntityPrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableExpDropEntityPrefab, expDropEntityPrefab);
}

Engine::Task<GoldDropEntity*> GameTemplates::GetLoadedGoldDropEntityPrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableGoldDropEntityPrefab, goldDropEntityPrefab);
}

Engine::Task<CurrencyDropEntity*> GameTemplates::GetLoadedCurrencyDropEntityPrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableCurrencyDropEntityPrefab, currencyDropEntityPrefab);
}

Engine::Task<WarpPortalEntity*> GameTemplates::GetLoadedWarpPortalEntityPrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableWarpPortalEntityPrefab, warpPortalEntityPrefab);
}

Engine::Task<ItemsContainerEntity*> GameTemplates::GetLoadedPlayerCorpsePrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressablePlayerCorpsePrefab, playerCorpsePrefab);
}

Engine::Task<ItemsContainerEntity*> GameTemplates::GetLoadedMonsterCorpsePrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableMonsterCorpsePrefab, monsterCorpsePrefab);
}

// Resolves the common pair whatever the platform is. A caller that wants the screen for the
// current device has to choose among this and the next two methods.
Engine::Task<Engine::Node*> GameTemplates::GetLoadedUiSceneGameplayPrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableUiSceneGameplayPrefab, uiSceneGameplayPrefab);
}

// The fallback stays within the mobile pair: when neither half is set, the common screen is not
// tried.
Engine::Task<Engine::Node*> GameTemplates::GetLoadedUiSceneGameplayMobilePrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableUiSceneGameplayMobilePrefab, uiSceneGameplayMobilePrefab);
}

Engine::Task<Engine::Node*> GameTemplates::GetLoadedUiSceneGameplayConsolePrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableUiSceneGameplayConsolePrefab, uiSceneGameplayConsolePrefab);
}

Engine::Task<Engine::Node*> GameTemplates::GetLoadedDefaultControllerPrefab() const {
    return GetOrLoadAssetAsyncOrUsePrefab(addressableDefaultControllerPrefab, defaultControllerPrefab);
}

// Moves the single effect into the list only when the list is empty. With effect A and an empty
// list, the list becomes [A]; with A and a list of [B], it stays [B] and A is dropped. The keyed
// list `addressableLevelUpEffects` plays no part in the choice.
void GameTemplates::MigrateLevelUpEffect() {
    if (levelUpEffect && levelUpEffects.empty()) {
        levelUpEffects.push_back(levelUpEffect);
    }
    // Cleared on both paths, so a repeated call changes nothing, and a list that is emptied later
    // is not filled again from the old value.
    levelUpEffect = nullptr;
}

} // namespace Fenwyr
