/*
 * Describes the game instance's configurable members by name and fills the service slots that were
 * left empty with default objects. Slots that are already set keep their object, though the
 * gameplay rule's rates and the social setting's migration are applied to whichever object is
 * there. `expTree` has to be set before `CreateMissingServices` runs, because a newly created
 * experience table takes it over.
 */
#include "characters/inventory/inventory_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/objects/fields.hpp"
#include "game/definitions/message_manager.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/front/base_gm_commands.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/game_database.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/shop/cash_shop_item.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "models/equipment/bones_setup.hpp"
#include "net/saves/default_game_save_system.hpp"
#include "world/time/day_night_time_updater.hpp"

namespace Fenwyr {
namespace {

// `Default` is named by the caller and `Service` is deduced from the slot. The slot is a reference
// to the pointer, so the new object lands in the member itself. `Default` must be `Service` or
// derive from it, as the address is assigned directly.
template <typename Default, typename Service>
void CreateIfMissing(Service*& service) {
    if (!service) {
        service = &Engine::Content::Create<Default>();
    }
}

} // namespace

// Each entry pairs a text name with the member. Renaming a member does not change its text, so the
// two have to be kept in step by hand.
void GameInstance::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("messageManager", messageManager);
    fields.Add("saveSystem", saveSystem);
    fields.Add("gameplayRule", gameplayRule);
    fields.Add("inventoryManager", inventoryManager);
    fields.Add("dayNightTimeUpdater", dayNightTimeUpdater);
    fields.Add("equipmentModelBonesSetupManager", equipmentModelBonesSetupManager);
    fields.Add("networkSetting", networkSetting);
    fields.Add("expTable", expTable);
    fields.Add("gameDatabase", gameDatabase);
    fields.Add("socialSystemSetting", socialSystemSetting);
    fields.Add("defaultWeaponItem", defaultWeaponItem);
    fields.Add("defaultDamageElement", defaultDamageElement);
    fields.Add("gmCommands", gmCommands);
    fields.Add("npcDatabase", npcDatabase);
    fields.Add("warpPortalDatabase", warpPortalDatabase);
    fields.Add("newCharacterSetting", newCharacterSetting);
    // Passes an explicit effect, where the other entries here take the default one.
    fields.Add("testingNewCharacterSetting", testingNewCharacterSetting, Engine::Effect::None);
    fields.Add("cashShopDatabase", cashShopDatabase);
    fields.Add("expTree", expTree);
    fields.Add("homeScene", homeScene);
    fields.Add("addressableHomeScene", addressableHomeScene);
    fields.Add("homeMobileScene", homeMobileScene);
    fields.Add("addressableHomeMobileScene", addressableHomeMobileScene);
    fields.Add("homeConsoleScene", homeConsoleScene);
    fields.Add("addressableHomeConsoleScene", addressableHomeConsoleScene);
    DescribeSettings(fields);
    DescribeTemplates(fields);
    // `GameLayers` keeps this method protected, so its tags and layers are described from here and
    // not by outside callers.
    DescribeLayers(fields);
    fields.Action("LoadHomeScene", this, &GameInstance::LoadHomeScene);
}

void GameInstance::CreateMissingServices() {
    CreateIfMissing<DefaultMessageManager>(messageManager);
    CreateIfMissing<DefaultGameSaveSystem>(saveSystem);
    CreateIfMissing<DefaultGameplayRule>(gameplayRule);
    // Needs the line above, which guarantees a rule to write to. The rates are set on an assigned
    // rule as well: one that came with a `GoldRate` of 2 has 1 after this call.
    gameplayRule->GoldRate = 1.0f;
    gameplayRule->ExpRate = 1.0f;

    CreateIfMissing<DefaultInventoryManager>(inventoryManager);
    CreateIfMissing<DefaultDayNightTimeUpdater>(dayNightTimeUpdater);
    CreateIfMissing<EquipmentModelBonesSetupByHumanBodyBonesManager>(equipmentModelBonesSetupManager);
    CreateIfMissing<NetworkSetting>(networkSetting);
    // Written out instead of using `CreateIfMissing`, because only a new table receives the
    // instance's tree. A table that was assigned keeps its own, and `expTree` is then not used
    // here.
    if (!expTable) {
        expTable = &Engine::Content::Create<ExpTable>();
        expTable->expTree = expTree;
    }
    CreateIfMissing<ResourcesFolderGameDatabase>(gameDatabase);
    CreateIfMissing<SocialSystemSetting>(socialSystemSetting);
    // Runs on each call, for an assigned setting as well as for a new one.
    socialSystemSetting->Migrate();
}

} // namespace Fenwyr
