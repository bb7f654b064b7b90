#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/ordered_map.hpp"
#include "gamedata/maps/map_placements.hpp"
#include "records/character/unlockable_content.hpp"

namespace Fenwyr {

namespace Engine {
class NetworkIdentity;
} // namespace Engine

class AmmoType;
class ArmorType;
class Attribute;
class BaseCharacter;
class BaseGameEntity;
class BaseItem;
class BaseSkill;
class CashShopItem;
class Currency;
class DamageElement;
class EquipmentSet;
class Faction;
class Gacha;
class GuildIcon;
class GuildSkill;
class Harvestable;
class ItemCraftFormula;
class MonsterCharacter;
class PlayerCharacter;
class PlayerCharacterEntityMetaData;
class PlayerFrame;
class PlayerIcon;
class PlayerTitle;
class Quest;
class StatusEffect;
class WeaponType;
struct UnlockRequirement;

/// Definitions by data id, or templates by hash asset id. `ValueOr(id)` gives null for an unknown id.
template <typename T>
using Registry = Engine::OrderedMap<int, T*>;

/// References to templates that are loaded only when needed, by hash asset id.
template <typename T>
using KeyedRegistry = Engine::OrderedMap<int, AssetReferenceComponent<T>>;

/// Every definition and template of the game, reached through `GameInstance`.
///
/// The first live entry under a key wins. An entry is validated, stored and then asked to register what it refers to,
/// so entries may refer to each other. Null entries are skipped. For lists of amounts, use `RelatedData::Register`.
class GameRegistry {
public:
    static Registry<Attribute> Attributes;
    static Registry<Currency> Currencies;
    static Registry<BaseItem> Items;
    /// By the data id of the ammunition type.
    static Engine::OrderedMap<int, Registry<BaseItem>> ItemsByAmmoType;
    static Registry<ItemCraftFormula> ItemCraftFormulas;
    static Registry<Harvestable> Harvestables;
    static Registry<BaseCharacter> Characters;
    static Registry<PlayerCharacter> PlayerCharacters;
    static Registry<PlayerCharacterEntityMetaData> PlayerCharacterEntityMetaDataList;
    static Registry<MonsterCharacter> MonsterCharacters;
    static Registry<ArmorType> ArmorTypes;
    static Registry<WeaponType> WeaponTypes;
    static Registry<AmmoType> AmmoTypes;
    static Registry<BaseSkill> Skills;
    static Registry<BaseNpcDialog> NpcDialogs;
    static Registry<Quest> Quests;
    static Registry<PlayerIcon> PlayerIcons;
    static Registry<PlayerFrame> PlayerFrames;
    static Registry<PlayerTitle> PlayerTitles;
    static Registry<GuildSkill> GuildSkills;
    static Registry<GuildIcon> GuildIcons;
    static Registry<Gacha> Gachas;
    static Registry<StatusEffect> StatusEffects;
    static Registry<DamageElement> DamageElements;
    static Registry<EquipmentSet> EquipmentSets;
    static Registry<Faction> Factions;
    static Registry<CashShopItem> CashShopItems;

    static Registry<BuildingEntity> BuildingEntities;
    static Registry<BasePlayerCharacterEntity> PlayerCharacterEntities;
    static Registry<BaseMonsterCharacterEntity> MonsterCharacterEntities;
    static Registry<ItemDropEntity> ItemDropEntities;
    static Registry<HarvestableEntity> HarvestableEntities;
    static Registry<VehicleEntity> VehicleEntities;
    static Registry<WarpPortalEntity> WarpPortalEntities;
    static Registry<NpcEntity> NpcEntities;
    static Registry<Engine::NetworkIdentity> OtherNetworkObjectPrefabs;

    static KeyedRegistry<BuildingEntity> AddressableBuildingEntities;
    static KeyedRegistry<BasePlayerCharacterEntity> AddressablePlayerCharacterEntities;
    static KeyedRegistry<BaseMonsterCharacterEntity> AddressableMonsterCharacterEntities;
    static KeyedRegistry<ItemDropEntity> AddressableItemDropEntities;
    static KeyedRegistry<HarvestableEntity> AddressableHarvestableEntities;
    static KeyedRegistry<VehicleEntity> AddressableVehicleEntities;
    static KeyedRegistry<WarpPortalEntity> AddressableWarpPortalEntities;
    static KeyedRegistry<NpcEntity> AddressableNpcEntities;
    static Engine::OrderedMap<int, AssetReference> AddressableOtherNetworkObjectPrefabs;

    // By the map's id.
    static Engine::OrderedMap<std::string, std::vector<WarpPortal>> MapWarpPortals;
    static Engine::OrderedMap<std::string, std::vector<Npc>> MapNpcs;
    static Engine::OrderedMap<std::string, BaseMapInfo*> MapInfos;

    /// Empties every registry but `CashShopItems`.
    static void ClearData();
    /// Empties every registry, as the definitions and templates that they point to end at shutdown.
    static void ClearAllData();

    /// False only for a missing entry.
    template <typename T>
    static bool AddGameData(Registry<T>& registry, std::type_identity_t<T>* data) {
        if (!IsLive(data)) {
            return false;
        }
        if (!IsLive(registry.ValueOr(data->DataId()))) {
            data->Validate();
            registry[data->DataId()] = data;
            data->PrepareRelatesData();
        }
        return true;
    }

    /// An entity that is placed in a scene is prepared but not stored.
    template <typename T>
    static bool AddGameEntity(Registry<T>& registry, std::type_identity_t<T>* entity) {
        if (!IsLive(entity)) {
            return false;
        }
        StripForServer(*entity);
        if (!IsSceneObject(*entity)) {
            if (IsLive(registry.ValueOr(entity->HashAssetId()))) {
                return true;
            }
            registry[entity->HashAssetId()] = entity;
        }
        entity->PrepareRelatesData();
        return true;
    }

    /// The reference is stored once its template has been loaded and prepared, which may take some frames.
    template <typename T>
    static bool AddAssetReference(KeyedRegistry<T>& registry, const AssetReferenceComponent<T>& reference) {
        if (reference.IsValid() && !registry.contains(reference.HashAssetId())) {
            PrepareKeyedTemplate(reference, [&registry, reference] { registry[reference.HashAssetId()] = reference; });
        }
        return reference.IsValid();
    }

    template <typename T>
    static void AddManyGameData(Registry<T>& registry, const std::vector<T*>& list) {
        for (T* data : list) {
            AddGameData(registry, data);
        }
    }

    template <typename T>
    static void AddManyGameEntity(Registry<T>& registry, const std::vector<T*>& list) {
        for (T* entity : list) {
            AddGameEntity(registry, entity);
        }
    }

    template <typename T>
    static void AddManyAssetReference(KeyedRegistry<T>& registry, const std::vector<AssetReferenceComponent<T>>& list) {
        for (const AssetReferenceComponent<T>& reference : list) {
            AddAssetReference(registry, reference);
        }
    }

    // The kinds that take more than one of the steps above.

    /// Each also goes into `PlayerCharacters` or `MonsterCharacters`.
    static void AddCharacters(const std::vector<BaseCharacter*>& characters);
    /// Makes the formulas craftable at that workbench; 0 names none.
    static void AddItemCraftFormulas(int sourceId, const std::vector<ItemCraftFormula*>& formulas);
    /// A map without a scene is left out.
    static void AddMapInfos(const std::vector<BaseMapInfo*>& mapInfos);
    static void AddMapWarpPortals(const std::vector<WarpPortals>& maps);
    static void AddMapNpcs(const std::vector<Npcs>& maps);
    static void AddOtherNetworkObjects(const std::vector<Engine::NetworkIdentity*>& networkObjects);
    static void AddAssetReferenceOtherNetworkObjects(const std::vector<AssetReference>& references);

    static std::vector<std::string> GetGameMapIds();

    /// The template behind a character's entity id, or 0. `metaDataId` is set when the id names entity metadata.
    static int GetPlayerCharacterEntityHashAssetId(int entityId, std::optional<int>& metaDataId);
    static void SetupByMetaData(BasePlayerCharacterEntity* entity, std::optional<int> metaDataId);

    static Engine::OrderedMap<int, UnlockRequirement> GetUnlockableContentRequirements(UnlockableContentType type);
    /// Unlocked for what is not registered.
    static UnlockRequirement GetUnlockableContentRequirement(UnlockableContentType type, int dataId);

private:
    static bool IsLive(const Engine::Object* object) { return object && !object->IsDestroyed(); }
    static bool IsSceneObject(const BaseGameEntity& entity);
    static void StripForServer(BaseGameEntity& entity);
    static Engine::Task<> PrepareKeyedTemplate(AssetReference reference, std::function<void()> store);
};

} // namespace Fenwyr
