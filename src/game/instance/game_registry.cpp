/*
 * Holds the game's content in static registries and provides the ways to fill, query and empty
 * them. The add methods put content under its id and keep related registries in step, such as all
 * characters beside players and monsters. The lookups answer an unknown id with a fallback instead
 * of failing. Templates that are loaded by key go through a coroutine that retries the load,
 * stores the template, prepares it and gives the loaded asset back.
 */
#include "game/instance/game_registry.hpp"

#include "characters/player_character.hpp"
#include "characters/player_entity_meta_data.hpp"
#include "core/assets/addressable_assets_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/workshop/item_craft.hpp"

namespace Fenwyr {
namespace {

constexpr int kKeyedLoadAttempts = 3;
constexpr float kKeyedLoadPauseSeconds = 1.0f;

// The fold clears the maps from left to right. They are taken by reference and may all be of
// different types.
template <typename... Maps>
void ClearAll(Maps&... maps) {
    (maps.clear(), ...);
}

/// Calls `visit` with the registry of that kind of content, if there is one.
template <typename Visitor>
void VisitUnlockables(UnlockableContentType type, Visitor visit) {
    // A value outside these three visits nothing, so callers set their fallback before the call.
    // Returning the call's result from a void function also means that `visit` itself must return
    // void.
    switch (type) {
    case UnlockableContentType::Icon:
        return visit(GameRegistry::PlayerIcons);
    case UnlockableContentType::Frame:
        return visit(GameRegistry::PlayerFrames);
    case UnlockableContentType::Title:
        return visit(GameRegistry::PlayerTitles);
    }
}

} // namespace

// The language fixes no order between these objects and the statics of other source files. Filling
// a registry from another file's static initialiser could therefore reach a map that is not built
// yet.
Registry<Attribute> GameRegistry::Attributes;
Registry<Currency> GameRegistry::Currencies;
Registry<BaseItem> GameRegistry::Items;
Engine::OrderedMap<int, Registry<BaseItem>> GameRegistry::ItemsByAmmoType;
Registry<ItemCraftFormula> GameRegistry::ItemCraftFormulas;
Registry<Harvestable> GameRegistry::Harvestables;
Registry<BaseCharacter> GameRegistry::Characters;
Registry<PlayerCharacter> GameRegistry::PlayerCharacters;
Registry<PlayerCharacterEntityMetaData> GameRegistry::PlayerCharacterEntityMetaDataList;
Registry<MonsterCharacter> GameRegistry::MonsterCharacters;
Registry<ArmorType> GameRegistry::ArmorTypes;
Registry<WeaponType> GameRegistry::WeaponTypes;
Registry<AmmoType> GameRegistry::AmmoTypes;
Registry<BaseSkill> GameRegistry::Skills;
Registry<BaseNpcDialog> GameRegistry::NpcDialogs;
Registry<Quest> GameRegistry::Quests;
Registry<PlayerIcon> GameRegistry::PlayerIcons;
Registry<PlayerFrame> GameRegistry::PlayerFrames;
Registry<PlayerTitle> GameRegistry::PlayerTitles;
Registry<GuildSkill> GameRegistry::GuildSkills;
Registry<GuildIcon> GameRegistry::GuildIcons;
Registry<Gacha> GameRegistry::Gachas;
Registry<StatusEffect> GameRegistry::StatusEffects;
Registry<DamageElement> GameRegistry::DamageElements;
Registry<EquipmentSet> GameRegistry::EquipmentSets;
Registry<Faction> GameRegistry::Factions;
Registry<CashShopItem> GameRegistry::CashShopItems;
Registry<BuildingEntity> GameRegistry::BuildingEntities;
Registry<BasePlayerCharacterEntity> GameRegistry::PlayerCharacterEntities;
Registry<BaseMonsterCharacterEntity> GameRegistry::MonsterCharacterEntities;
Registry<ItemDropEntity> GameRegistry::ItemDropEntities;
Registry<HarvestableEntity> GameRegistry::HarvestableEntities;
Registry<VehicleEntity> GameRegistry::VehicleEntities;
Registry<WarpPortalEntity> GameRegistry::WarpPortalEntities;
Registry<NpcEntity> GameRegistry::NpcEntities;
Registry<Engine::NetworkIdentity> GameRegistry::OtherNetworkObjectPrefabs;
KeyedRegistry<BuildingEntity> GameRegistry::AddressableBuildingEntities;
KeyedRegistry<BasePlayerCharacterEntity> GameRegistry::AddressablePlayerCharacterEntities;
KeyedRegistry<BaseMonsterCharacterEntity> GameRegistry::AddressableMonsterCharacterEntities;
KeyedRegistry<ItemDropEntity> GameRegistry::AddressableItemDropEntities;
KeyedRegistry<HarvestableEntity> GameRegistry::AddressableHarvestableEntities;
KeyedRegistry<VehicleEntity> GameRegistry::AddressableVehicleEntities;
KeyedRegistry<WarpPortalEntity> GameRegistry::AddressableWarpPortalEntities;
KeyedRegistry<NpcEntity> GameRegistry::AddressableNpcEntities;
Engine::OrderedMap<int, AssetReference> GameRegistry::AddressableOtherNetworkObjectPrefabs;
Engine::OrderedMap<std::string, std::vector<WarpPortal>> GameRegistry::MapWarpPortals;
Engine::OrderedMap<std::string, std::vector<Npc>> GameRegistry::MapNpcs;
// Plain pointers: clearing the map drops the entries and deletes no map info.
Engine::OrderedMap<std::string, BaseMapInfo*> GameRegistry::MapInfos;

// Empties each registry defined above except `CashShopItems`, which only `ClearAllData` clears. A
// new registry has to be added to one of these lists, or its old entries remain when content is
// loaded again.
void GameRegistry::ClearData() {
    ClearAll(Attributes, Currencies, Items, ItemsByAmmoType, ItemCraftFormulas, Harvestables, Characters,
             PlayerCharacters, PlayerCharacterEntityMetaDataList, MonsterCharacters, ArmorTypes, WeaponTypes, AmmoTypes,
             Skills, NpcDialogs, Quests, PlayerIcons, PlayerFrames, PlayerTitles, GuildSkills, GuildIcons, Gachas,
             StatusEffects, DamageElements, EquipmentSets, Factions);
    ClearAll(BuildingEntities, PlayerCharacterEntities, MonsterCharacterEntities, ItemDropEntities, HarvestableEntities,
             VehicleEntities, WarpPortalEntities, NpcEntities, OtherNetworkObjectPrefabs);
    ClearAll(AddressableBuildingEntities, AddressablePlayerCharacterEntities, AddressableMonsterCharacterEntities,
             AddressableItemDropEntities, AddressableHarvestableEntities, AddressableVehicleEntities,
             AddressableWarpPortalEntities, AddressableNpcEntities, AddressableOtherNetworkObjectPrefabs);
    ClearAll(MapWarpPortals, MapNpcs, MapInfos);
}

void GameRegistry::ClearAllData() {
    ClearData();
    CashShopItems.clear();
}

void GameRegistry::AddCharacters(const std::vector<BaseCharacter*>& characters) {
    for (BaseCharacter* character : characters) {
        // The narrower registries are filled only if the character was accepted here, so all three
        // agree on which object an id means. The casts give null for the other kind: a monster
        // passes null to `PlayerCharacters`, so `AddGameData` has to accept that.
        if (AddGameData(Characters, character)) {
            AddGameData(PlayerCharacters, dynamic_cast<PlayerCharacter*>(character));
            AddGameData(MonsterCharacters, dynamic_cast<MonsterCharacter*>(character));
        }
    }
}

// Records where each formula can be crafted, with 0 standing for no source. A source of 5 and a
// formula that also needs none give the ids 5 and 0; a source of 0 adds nothing unless the formula
// allows crafting without one. The ids are added to the object passed in before registration, so
// listing the same formula under a second source extends its set.
void GameRegistry::AddItemCraftFormulas(int sourceId, const std::vector<ItemCraftFormula*>& formulas) {
    for (ItemCraftFormula* formula : formulas) {
        if (formula && sourceId != 0) {
            formula->SourceIds.insert(sourceId);
        }
        if (formula && formula->canBeCraftedWithoutSource) {
            formula->SourceIds.insert(0);
        }
    }
    AddManyGameData(ItemCraftFormulas, formulas);
}

void GameRegistry::AddMapInfos(const std::vector<BaseMapInfo*>& mapInfos) {
    for (BaseMapInfo* mapInfo : mapInfos) {
        const bool hasScene = IsAddressableSceneValid(mapInfo) || IsSceneValid(mapInfo);
        // The first live map info with an id wins. An entry whose object is no longer live is
        // replaced, which is why the assignment below overwrites instead of using `try_emplace`.
        if (hasScene && !IsLive(MapInfos.ValueOr(mapInfo->Id()))) {
            mapInfo->Validate();
            MapInfos[mapInfo->Id()] = mapInfo;
            // Follows the assignment on purpose: if the related data leads back to this map, the
            // check above finds it registered and the recursion ends.
            mapInfo->PrepareRelatesData();
        }
    }
}

void GameRegistry::AddOtherNetworkObjects(const std::vector<Engine::NetworkIdentity*>& networkObjects) {
    for (Engine::NetworkIdentity* networkObject : networkObjects) {
        if (networkObject) {
            // `try_emplace` keeps the first object for an asset id and silently ignores later
            // ones.
            OtherNetworkObjectPrefabs.try_emplace(networkObject->HashAssetId(), networkObject);
        }
    }
}

void GameRegistry::AddAssetReferenceOtherNetworkObjects(const std::vector<AssetReference>& references) {
    for (const AssetReference& reference : references) {
        if (reference.IsValid()) {
            // Stores a copy of the reference, not a loaded asset, so nothing is loaded here.
            AddressableOtherNetworkObjectPrefabs.try_emplace(reference.HashedAssetId(), reference);
        }
    }
}

std::vector<std::string> GameRegistry::GetGameMapIds() {
    std::vector<std::string> ids;
    for (const auto& [id, mapInfo] : MapInfos) {
        // Entries without an id are left out, so the result can be shorter than `MapInfos`.
        if (!id.empty()) {
            ids.push_back(id);
        }
    }
    return ids;
}

// An id may name a metadata entry or an entity template, and metadata is tried first. With
// metadata, the result is the asset id of the entity it refers to, and `metaDataId` tells which
// entry was used. Otherwise `metaDataId` is cleared, so no value from an earlier call survives,
// and the id is its own answer if a template has it. An id of 40 that is only a template gives 40;
// an id found nowhere gives 0.
int GameRegistry::GetPlayerCharacterEntityHashAssetId(int entityId, std::optional<int>& metaDataId) {
    if (const PlayerCharacterEntityMetaData* metaData = PlayerCharacterEntityMetaDataList.ValueOr(entityId)) {
        metaDataId = metaData->DataId();
        return metaData->GetPlayerCharacterEntityHashAssetId();
    }
    metaDataId.reset();
    const bool isTemplate =
        AddressablePlayerCharacterEntities.contains(entityId) || PlayerCharacterEntities.contains(entityId);
    return isTemplate ? entityId : 0;
}

// Takes the `metaDataId` that `GetPlayerCharacterEntityHashAssetId` filled in. The entity keeps
// the id even when no such metadata is registered, but is then not set up. The id is assigned
// first, so `Setup` already sees it on the entity.
void GameRegistry::SetupByMetaData(BasePlayerCharacterEntity* entity, std::optional<int> metaDataId) {
    if (!entity) {
        return;
    }
    entity->metaDataId = metaDataId;
    // The optional is tested before it is read, since reading an empty one is undefined.
    if (auto* metaData = metaDataId ? PlayerCharacterEntityMetaDataList.ValueOr(*metaDataId) : nullptr) {
        metaData->Setup(*entity);
    }
}

Engine::OrderedMap<int, UnlockRequirement> GameRegistry::GetUnlockableContentRequirements(UnlockableContentType type) {
    Engine::OrderedMap<int, UnlockRequirement> requirements;
    // The lambda is generic because the three registries hold different content types. It
    // dereferences each entry, so the registries must hold no null.
    VisitUnlockables(type, [&](const auto& registry) {
        for (const auto& [dataId, content] : registry) {
            requirements[dataId] = content->unlockRequirement;
        }
    });
    return requirements;
}

UnlockRequirement GameRegistry::GetUnlockableContentRequirement(UnlockableContentType type, int dataId) {
    // The common base type lets one pointer take a result from any of the three registries. It
    // stays null for an unknown id or kind, and the caller then gets a default requirement, which
    // looks the same as that of content whose requirement was left at its defaults.
    const UnlockableGameData* content = nullptr;
    VisitUnlockables(type, [&](const auto& registry) { content = registry.ValueOr(dataId); });
    return content ? content->unlockRequirement : UnlockRequirement();
}

// An entity without a network identity counts as no scene object.
bool GameRegistry::IsSceneObject(const BaseGameEntity& entity) {
    const auto* identity = entity.FindComponent<Engine::NetworkIdentity>();
    return identity && identity->IsSceneObject();
}

void GameRegistry::StripForServer(BaseGameEntity& entity) {
    const GameInstance* instance = GameInstance::Singleton();
    // The cast gives null for an entity that cannot take damage, and such an entity is left as it
    // is. Without a game instance nothing is stripped either.
    auto* damageable = dynamic_cast<DamageableEntity*>(&entity);
    // A host plays too, so it keeps what its own player sees and hears.
    if (damageable && instance && instance->destroyObjectsOnServer && GameAccess::IsServerWithoutClient()) {
        damageable->DestroyOnServer();
    }
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle across the waits. `store` runs at most once, after the first successful
// load. If all three attempts fail, the task still ends normally, so the caller learns of it only
// by finding the template missing.
Engine::Task<> GameRegistry::PrepareKeyedTemplate(AssetReference reference, std::function<void()> store) {
    for (int attempt = 0; attempt < kKeyedLoadAttempts; ++attempt) {
        const Engine::Node* loaded = co_await AddressableAssetsManager::GetOrLoadAssetAsync(reference);
        if (loaded) {
            // Stored first, so that a template which refers to its own key finds it.
            store();
            // A template without a `BaseGameEntity` is stored all the same, but has nothing to
            // prepare.
            if (auto* entity = loaded->FindComponent<BaseGameEntity>()) {
                entity->PrepareRelatesData();
            }
            // Matches the load of this attempt, as the release after a failure does. It comes last
            // because `loaded` must not be used once the asset is given back.
            AddressableAssetsManager::Release(reference);
            co_return;
        }
        Engine::Log::Error("GameInstance", "Asset failed to load: {}. Trying again...", reference.key);
        AddressableAssetsManager::Release(reference);
        // The pause follows the last attempt too, so a template that never loads holds its awaiter
        // for at least three seconds.
        co_await Engine::RealSeconds(kKeyedLoadPauseSeconds);
    }
}

} // namespace Fenwyr
