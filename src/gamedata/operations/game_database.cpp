/*
 * Fills the static registries of GameInstance with the game's definitions and entities. LoadData
 * starts a coroutine that runs the LoadDataImplement of the concrete database and then tells the
 * game instance that loading is done. GameDatabase registers from its own authored lists,
 * ResourcesFolderGameDatabase from what a content search finds. LoadReferredData also goes the
 * other way: after registering, it rewrites the definition lists of GameDatabase from the
 * registries.
 */
#include "gamedata/game_database.hpp"

#include "characters/player_character.hpp"
#include "characters/player_entity_meta_data.hpp"
#include "core/dev_ext_utils.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/task.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/shop/gacha.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <algorithm>
#include <string_view>

namespace Fenwyr {
namespace {

template <class Data, class Registry>
void TakeValues(std::vector<Data*>& list, const Registry& registry) {
    // Anything in the list that has not reached the registry is lost here, so the registry must be
    // filled from the list beforehand.
    list.clear();
    for (const auto& [key, data] : registry) {
        list.push_back(data);
    }
}

template <class Data, class Registry>
void TakeSortedValues(std::vector<Data*>& list, const Registry& registry) {
    TakeValues(list, registry);
    // Makes the order depend on the data and not on how the registry iterates. The entries are
    // dereferenced, so the registry must hold no null.
    std::ranges::sort(list, [](const Data* left, const Data* right) { return left->CompareTo(right) < 0; });
}

} // namespace

// The task is not awaited, so a return from here does not mean that the data is loaded;
// LoadedGameData is the signal for that.
void BaseGameDatabase::LoadData(GameInstance& gameInstance) {
    LoadAndNotify(gameInstance);
}

Engine::Task<> BaseGameDatabase::LoadAndNotify(Engine::Ref<GameInstance> gameInstance) {
    // Loading a graph gives its dialogs their ids, which they need before a quest registers one of them.
    Engine::Content::FindAll<NpcDialogGraph>();
    co_await LoadDataImplement(*gameInstance);
    // The instance may have gone during the wait, so the Ref is tested again before the call.
    if (gameInstance) {
        gameInstance->LoadedGameData();
    }
}

// A new definition list has to be added here, in RegisterDefinitions and in LoadReferredData; left
// out of one of them, it would not be described, not be registered or not be refreshed.
void GameDatabase::Describe(Engine::Fields& fields) {
    BaseGameDatabase::Describe(fields);
    fields.Add("playerCharacterEntities", playerCharacterEntities);
    fields.Add("monsterCharacterEntities", monsterCharacterEntities);
    fields.Add("vehicleEntities", vehicleEntities);
    fields.Add("otherNetworkObjects", otherNetworkObjects);
    fields.Add("addressablePlayerCharacterEntities", addressablePlayerCharacterEntities);
    fields.Add("addressableMonsterCharacterEntities", addressableMonsterCharacterEntities);
    fields.Add("addressableVehicleEntities", addressableVehicleEntities);
    fields.Add("addressableOtherNetworkObjects", addressableOtherNetworkObjects);
    fields.Add("attributes", attributes);
    fields.Add("currencies", currencies);
    fields.Add("damageElements", damageElements);
    fields.Add("items", items);
    fields.Add("itemCraftFormulas", itemCraftFormulas);
    fields.Add("armorTypes", armorTypes);
    fields.Add("weaponTypes", weaponTypes);
    fields.Add("ammoTypes", ammoTypes);
    fields.Add("skills", skills);
    fields.Add("playerIcons", playerIcons);
    fields.Add("playerFrames", playerFrames);
    fields.Add("playerTitles", playerTitles);
    fields.Add("guildSkills", guildSkills);
    fields.Add("guildIcons", guildIcons);
    fields.Add("statusEffects", statusEffects);
    fields.Add("playerCharacters", playerCharacters);
    fields.Add("playerCharacterEntityMetaDataList", playerCharacterEntityMetaDataList);
    fields.Add("monsterCharacters", monsterCharacters);
    fields.Add("harvestables", harvestables);
    fields.Add("mapInfos", mapInfos);
    fields.Add("quests", quests);
    fields.Add("factions", factions);
    fields.Add("gachas", gachas);
    // Offered as a named action beside the fields, since normal loading does not run it.
    fields.Action("LoadReferredData", this, &GameDatabase::LoadReferredData);
}

// Nothing is awaited here. It is a coroutine because LoadAndNotify awaits the result, whichever
// database provides it.
Engine::Task<> GameDatabase::LoadDataImplement(GameInstance& gameInstance) {
    RegisterEntities();
    GameInstance::AddOtherNetworkObjects(otherNetworkObjects);
    GameInstance::AddAssetReferenceOtherNetworkObjects(addressableOtherNetworkObjects);
    RegisterDefinitions();
    // Runs last, so methods hooked in under this name find the registries filled.
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "LoadDataImplement", gameInstance);
    co_return;
}

// Direct prefabs and addressable references go to separate registries, so both lists of a kind can
// be used side by side.
void GameDatabase::RegisterEntities() {
    GameInstance::AddManyGameEntity(GameInstance::PlayerCharacterEntities, playerCharacterEntities);
    GameInstance::AddManyAssetReference(GameInstance::AddressablePlayerCharacterEntities,
                                        addressablePlayerCharacterEntities);
    GameInstance::AddManyGameEntity(GameInstance::MonsterCharacterEntities, monsterCharacterEntities);
    GameInstance::AddManyAssetReference(GameInstance::AddressableMonsterCharacterEntities,
                                        addressableMonsterCharacterEntities);
    GameInstance::AddManyGameEntity(GameInstance::VehicleEntities, vehicleEntities);
    GameInstance::AddManyAssetReference(GameInstance::AddressableVehicleEntities, addressableVehicleEntities);
}

// Shared by LoadDataImplement and LoadReferredData, so that both work from the same set of
// definitions.
void GameDatabase::RegisterDefinitions() {
    RelatedData::Register(attributes, currencies, damageElements, items);
    GameInstance::AddItemCraftFormulas(0, itemCraftFormulas);
    RelatedData::Register(armorTypes, weaponTypes, ammoTypes, skills);
    GameInstance::AddManyGameData(GameInstance::PlayerIcons, playerIcons);
    GameInstance::AddManyGameData(GameInstance::PlayerFrames, playerFrames);
    GameInstance::AddManyGameData(GameInstance::PlayerTitles, playerTitles);
    GameInstance::AddManyGameData(GameInstance::GuildSkills, guildSkills);
    GameInstance::AddManyGameData(GameInstance::GuildIcons, guildIcons);
    RelatedData::Register(statusEffects, playerCharacters);
    GameInstance::AddManyGameData(GameInstance::PlayerCharacterEntityMetaDataList, playerCharacterEntityMetaDataList);
    RelatedData::Register(monsterCharacters);
    GameInstance::AddManyGameData(GameInstance::Harvestables, harvestables);
    RelatedData::Register(mapInfos, quests, factions);
    GameInstance::AddManyGameData(GameInstance::Gachas, gachas);
}

// The order is essential. The registries are cleared so that entries of an earlier load do not
// return, then filled from the lists, and only then are the lists overwritten. If registering item
// 1 also registers an item 2 that it refers to, the items list holds both afterwards. Entity lists
// are registered again but not rewritten.
void GameDatabase::LoadReferredData() {
    GameInstance::ClearData();
    RegisterDefinitions();
    RegisterEntities();

    TakeSortedValues(attributes, GameInstance::Attributes);
    TakeSortedValues(currencies, GameInstance::Currencies);
    TakeSortedValues(damageElements, GameInstance::DamageElements);
    TakeSortedValues(armorTypes, GameInstance::ArmorTypes);
    TakeSortedValues(weaponTypes, GameInstance::WeaponTypes);
    TakeSortedValues(ammoTypes, GameInstance::AmmoTypes);
    TakeSortedValues(items, GameInstance::Items);
    TakeSortedValues(itemCraftFormulas, GameInstance::ItemCraftFormulas);
    TakeSortedValues(skills, GameInstance::Skills);
    TakeSortedValues(playerIcons, GameInstance::PlayerIcons);
    TakeSortedValues(playerFrames, GameInstance::PlayerFrames);
    TakeSortedValues(playerTitles, GameInstance::PlayerTitles);
    TakeSortedValues(guildSkills, GameInstance::GuildSkills);
    TakeSortedValues(guildIcons, GameInstance::GuildIcons);
    TakeSortedValues(statusEffects, GameInstance::StatusEffects);
    TakeSortedValues(playerCharacters, GameInstance::PlayerCharacters);
    TakeSortedValues(playerCharacterEntityMetaDataList, GameInstance::PlayerCharacterEntityMetaDataList);
    TakeSortedValues(monsterCharacters, GameInstance::MonsterCharacters);
    TakeSortedValues(harvestables, GameInstance::Harvestables);
    TakeSortedValues(quests, GameInstance::Quests);
    // These three keep the registry's own order, while the lists above are sorted with CompareTo.
    TakeValues(mapInfos, GameInstance::MapInfos);
    TakeValues(factions, GameInstance::Factions);
    TakeValues(gachas, GameInstance::Gachas);
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "LoadReferredData");
}

// Uses no authored lists. The search goes by the common base where there is one, such as BaseItem,
// BaseSkill or BaseMapInfo, so a new kind of item needs no line of its own here.
Engine::Task<> ResourcesFolderGameDatabase::LoadDataImplement(GameInstance& gameInstance) {
    using Engine::Content::FindAll;
    constexpr std::string_view kTemplateFolder = "templates";

    RelatedData::Register(FindAll<Attribute>(), FindAll<BaseItem>());
    GameInstance::AddItemCraftFormulas(0, FindAll<ItemCraftFormula>());
    // Dialogs are passed ahead of quests, and those in graphs already have their ids, because
    // LoadAndNotify loads the graphs before it calls this method.
    RelatedData::Register(FindAll<BaseSkill>(), FindAll<BaseNpcDialog>(), FindAll<Quest>());
    GameInstance::AddManyGameData(GameInstance::PlayerIcons, FindAll<PlayerIcon>());
    GameInstance::AddManyGameData(GameInstance::PlayerFrames, FindAll<PlayerFrame>());
    GameInstance::AddManyGameData(GameInstance::PlayerTitles, FindAll<PlayerTitle>());
    GameInstance::AddManyGameData(GameInstance::GuildSkills, FindAll<GuildSkill>());
    GameInstance::AddManyGameData(GameInstance::GuildIcons, FindAll<GuildIcon>());
    RelatedData::Register(FindAll<StatusEffect>(), FindAll<PlayerCharacter>(), FindAll<MonsterCharacter>(),
                          FindAll<BaseMapInfo>(), FindAll<Faction>());
    GameInstance::AddManyGameData(GameInstance::Gachas, FindAll<Gacha>());
    // Entities are looked up in the template folder alone, whereas the definitions above are
    // searched for without naming a folder. This database registers no addressable references.
    GameInstance::AddManyGameEntity(GameInstance::PlayerCharacterEntities,
                                    FindAll<BasePlayerCharacterEntity>(kTemplateFolder));
    GameInstance::AddManyGameEntity(GameInstance::MonsterCharacterEntities,
                                    FindAll<BaseMonsterCharacterEntity>(kTemplateFolder));
    GameInstance::AddManyGameEntity(GameInstance::VehicleEntities, FindAll<VehicleEntity>(kTemplateFolder));
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "LoadDataImplement", gameInstance);
    co_return;
}

} // namespace Fenwyr
