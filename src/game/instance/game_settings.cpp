/*
 * Hands the members of `GameSettings` to an `Engine::Fields` object, each under a string key.
 * Defaults stay with the class, and this pass only ties keys to members, in the order in which the
 * class declares them. Helpers such as `Is2D` work out their answer from the same members on each
 * call and hold no copy.
 */
#include "game/instance/game_settings.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr {

// The keys are literals of their own, so renaming a member leaves its key as it was. A new setting
// needs a line here as well, or `fields` is not told of it.
void GameSettings::DescribeSettings(Engine::Fields& fields) {
    fields.Add("dimensionType", dimensionType);
    fields.Add("itemAppearDuration", itemAppearDuration);
    fields.Add("itemLootLockDuration", itemLootLockDuration);
    fields.Add("itemLootRandomPartyMember", itemLootRandomPartyMember);
    fields.Add("canPickupItemsWhichDropsByPlayersImmediately", canPickupItemsWhichDropsByPlayersImmediately);
    fields.Add("pickUpItemDistance", pickUpItemDistance);
    fields.Add("dropDistance", dropDistance);
    fields.Add("playerDropItemMode", playerDropItemMode);
    fields.Add("playerDeadDropItemMode", playerDeadDropItemMode);
    fields.Add("playerCorpseAppearDuration", playerCorpseAppearDuration);
    fields.Add("monsterDeadDropItemMode", monsterDeadDropItemMode);
    fields.Add("monsterExpRewardingMode", monsterExpRewardingMode);
    fields.Add("monsterGoldRewardingMode", monsterGoldRewardingMode);
    fields.Add("monsterCurrencyRewardingMode", monsterCurrencyRewardingMode);
    fields.Add("monsterCorpseAppearDuration", monsterCorpseAppearDuration);
    fields.Add("dealingRequestDuration", dealingRequestDuration);
    fields.Add("dealingItemsLimit", dealingItemsLimit);
    fields.Add("duelingRequestDuration", duelingRequestDuration);
    fields.Add("duelingCountDownDuration", duelingCountDownDuration);
    fields.Add("duelingDuration", duelingDuration);
    fields.Add("disableDueling", disableDueling);
    // Also the fallback in `ActivatableDistance`: with the default of 1, an entity whose own reach
    // is 0 gets 1, and one with 3 keeps 3.
    fields.Add("conversationDistance", conversationDistance);
    fields.Add("localChatDistance", localChatDistance);
    fields.Add("combatTextDistance", combatTextDistance);
    fields.Add("partyShareExpDistance", partyShareExpDistance);
    fields.Add("partyShareItemDistance", partyShareItemDistance);
    // Passes its effect explicitly, where the other entries leave that argument to its default.
    fields.Add("joinInstanceMapDistance", joinInstanceMapDistance, Engine::Effect::None);
    fields.Add("maxEquipWeaponSet", maxEquipWeaponSet);
    fields.Add("currentPositionSaveMode", currentPositionSaveMode);
    fields.Add("returnMoveSpeedDelayAfterAction", returnMoveSpeedDelayAfterAction);
    fields.Add("mountDelay", mountDelay);
    fields.Add("useItemDelay", useItemDelay);
    fields.Add("clearSkillCooldownOnDead", clearSkillCooldownOnDead);
    fields.Add("goldStoreMode", goldStoreMode);
    fields.Add("minCharacterNameLength", minCharacterNameLength);
    fields.Add("maxCharacterNameLength", maxCharacterNameLength);
    fields.Add("maxCharacterSaves", maxCharacterSaves);
    fields.Add("startGold", startGold);
    fields.Add("startItems", startItems);
    fields.Add("dismantleFilter", dismantleFilter);
    fields.Add("canRefineItemByPlayer", canRefineItemByPlayer);
    fields.Add("canDismantleItemByPlayer", canDismantleItemByPlayer);
    fields.Add("canRepairItemByPlayer", canRepairItemByPlayer);
    fields.Add("refineEnhancerItemsLimit", refineEnhancerItemsLimit);
    // Slots and weight are limited independently. With the defaults, `Simple` and no weight
    // exemption, weight is limited and slots are not.
    fields.Add("inventorySystem", inventorySystem);
    fields.Add("noInventoryWeightLimit", noInventoryWeightLimit);
    fields.Add("doNotFillEmptySlots", doNotFillEmptySlots);
    fields.Add("baseSlotLimit", baseSlotLimit);
    fields.Add("playerStorage", playerStorage);
    fields.Add("guildStorage", guildStorage);
    fields.Add("enhancerRemoval", enhancerRemoval);
    fields.Add("minSummonDistance", minSummonDistance);
    fields.Add("maxSummonDistance", maxSummonDistance);
    // With the defaults of 5 and 10, a summon 7 units away follows, and one 12 units away is moved
    // at once.
    fields.Add("minFollowSummonerDistance", minFollowSummonerDistance);
    fields.Add("maxFollowSummonerDistance", maxFollowSummonerDistance);
    fields.Add("petDeadLockDuration", petDeadLockDuration);
    fields.Add("petUnSummonLockDuration", petUnSummonLockDuration);
    fields.Add("updateAnimationAtServer", updateAnimationAtServer);
    fields.Add("destroyObjectsOnServer", destroyObjectsOnServer);
    fields.Add("serverTargetFrameRate", serverTargetFrameRate);
}

} // namespace Fenwyr
