/*
 * Registers the world's entity, building and day-time types with the engine in a single call,
 * InstallWorld, and then lets the movement part install itself. The types appear only as template
 * arguments, so their headers are included here, and a type left out of the lists is not
 * registered by these calls.
 */
#include "world/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "world/buildings/camp_fire_entity.hpp"
#include "world/buildings/door_entity.hpp"
#include "world/buildings/placement/building_area.hpp"
#include "world/buildings/placement/building_material.hpp"
#include "world/buildings/placement/default_build_aim_controller.hpp"
#include "world/buildings/placement/shooter_build_aim_controller.hpp"
#include "world/buildings/workbench_entities.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/drops/reward_drop_entities.hpp"
#include "world/harvestable_entity.hpp"
#include "world/movement/module.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/npcs/npc_quest_indicator.hpp"
#include "world/server_character.hpp"
#include "world/time/day_night_time_updater.hpp"
#include "world/time/sample_day_night_time_applyer.hpp"
#include "world/time/server_clock_animation.hpp"
#include "world/vehicles/vehicle_entity.hpp"
#include "world/warp_portal_entity.hpp"

namespace Fenwyr {

void InstallWorld() {
    using Engine::RegisterTypes;
    RegisterTypes<HarvestableEntity, WarpPortalEntity, VehicleEntity, MountEntity, NpcEntity, NpcQuestIndicator>();
    // Of the reward drops, the three kinds that pay something are listed; their shared base,
    // BaseRewardDropEntity, is not.
    RegisterTypes<ItemDropEntity, ExpDropEntity, GoldDropEntity, CurrencyDropEntity, ItemsContainerEntity>();
    RegisterTypes<BuildingEntity, DoorEntity, StorageEntity, CampFireEntity, WorkbenchEntity, QueuedWorkbenchEntity>();
    RegisterTypes<BuildingMaterial, BuildingArea, AllowToBuildOnSameAreaBelow, NoConstructionArea>();
    RegisterTypes<DefaultBuildAimController, ShooterBuildAimController>();
    RegisterTypes<DefaultDayNightTimeUpdater, SampleDayNightTimeApplyer, ServerClockAnimation, ServerCharacter>();
    InstallMovement();
}

} // namespace Fenwyr
