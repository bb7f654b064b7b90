/*
 * Makes the game data types known to the engine's type registry, one call per group of related
 * types, and then initialises the game extensions.
 */
#include "gamedata/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_actions.hpp"
#include "gamedata/game_database.hpp"
#include "gamedata/game_extension_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/equipment/weapon_abilities.hpp"
#include "gamedata/items/item.hpp"
#include "gamedata/items/shop/cash_shop_item.hpp"
#include "gamedata/items/shop/gacha.hpp"
#include "gamedata/items/usable_items.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/maps/game_area.hpp"
#include "gamedata/maps/harvestable_spawn_area.hpp"
#include "gamedata/maps/item_drop_by_weight_table_spawn_area.hpp"
#include "gamedata/maps/map_info.hpp"
#include "gamedata/maps/map_placements.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/area_skills.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/skills/simple_resurrection_skill.hpp"
#include "gamedata/skills/skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "gamedata/stats/exp_table.hpp"

namespace Fenwyr {

// A new authored type needs an entry in one of these lists. Shared bases such as BaseItem,
// BaseSkill and BaseMapInfo are not listed; the concrete types are.
void InstallGameData() {
    using Engine::RegisterTypes;
    // The two databases are alternatives for filling the game's registries: the first from its own
    // authored lists, the second by searching the content.
    RegisterTypes<GameDatabase, ResourcesFolderGameDatabase>();
    RegisterTypes<Attribute, DamageElement, Currency, ExpTable, StatusEffect, CharacterRace, MonsterCharacter>();
    RegisterTypes<ArmorType, WeaponType, AmmoType, EquipmentSet, LaunchSfxWeaponAbility, ZoomWeaponAbility>();
    RegisterTypes<JunkItem, ArmorItem, ShieldItem, WeaponItem, AmmoItem, SocketEnhancerItem, Item>();
    RegisterTypes<PotionItem, ExpPotionItem, MountItem, PetItem, BuildingItem, SkillItem, WarpToMapItem,
                  WarpToRespawnPointItem>();
    RegisterTypes<ItemRefine, ItemCraftFormula, ItemRandomByWeightTable, ItemDropTable, Harvestable>();
    RegisterTypes<CashShopItem, CashShopDatabase, Gacha>();
    RegisterTypes<Skill, SimpleAreaAttackSkill, SimpleAreaBuffSkill, SimpleWarpToTargetSkill, SimpleResurrectionSkill,
                  GuildSkill>();
    RegisterTypes<Quest, NpcDialog, NpcDialogGraph>();
    RegisterTypes<DecreaseGoldDialogAction, IncreaseGoldDialogAction, DecreaseItemDialogAction,
                  IncreaseItemDialogAction>();
    // Of the placement types, only the two databases are registered. Npcs, Npc, WarpPortals and
    // WarpPortal have a Describe but no entry here: they are parts of a database, while the
    // databases describe themselves as an Asset.
    RegisterTypes<MapInfo, NpcDatabase, WarpPortalDatabase>();
    // GameSpawnArea has no entry, being the base that the two spawn areas build on.
    RegisterTypes<GameArea, HarvestableSpawnArea, ItemDropByWeightTableSpawnArea>();
    GameExtensionInstance::Init();
}

} // namespace Fenwyr
