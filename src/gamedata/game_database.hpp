#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/task.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
class NetworkIdentity;
} // namespace Engine

class AmmoType;
class ArmorType;
class Attribute;
class BaseItem;
class BaseMapInfo;
class BaseMonsterCharacterEntity;
class BasePlayerCharacterEntity;
class BaseSkill;
class Currency;
class DamageElement;
class Faction;
class Gacha;
class GameInstance;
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
class VehicleEntity;
class WeaponType;

/// Hands the game's definitions to the game instance's registries at start-up.
class BaseGameDatabase : public Engine::Asset {
public:
    /// Registers everything, then calls the instance's `LoadedGameData`. An error is logged and stops start-up.
    void LoadData(GameInstance& gameInstance);

protected:
    virtual Engine::Task<> LoadDataImplement(GameInstance& gameInstance) = 0;

private:
    Engine::Task<> LoadAndNotify(Engine::Ref<GameInstance> gameInstance);
};

/// A database that lists its contents; whatever they refer to is registered with them.
class GameDatabase : public BaseGameDatabase {
public:
    std::vector<BasePlayerCharacterEntity*> playerCharacterEntities;
    std::vector<BaseMonsterCharacterEntity*> monsterCharacterEntities;
    std::vector<VehicleEntity*> vehicleEntities;
    std::vector<Engine::NetworkIdentity*> otherNetworkObjects;
    std::vector<AssetReferenceBasePlayerCharacterEntity> addressablePlayerCharacterEntities;
    std::vector<AssetReferenceBaseMonsterCharacterEntity> addressableMonsterCharacterEntities;
    std::vector<AssetReferenceVehicleEntity> addressableVehicleEntities;
    std::vector<AssetReference> addressableOtherNetworkObjects;
    std::vector<Attribute*> attributes;
    std::vector<Currency*> currencies;
    std::vector<DamageElement*> damageElements;
    std::vector<BaseItem*> items;
    std::vector<ItemCraftFormula*> itemCraftFormulas;
    std::vector<ArmorType*> armorTypes;
    std::vector<WeaponType*> weaponTypes;
    std::vector<AmmoType*> ammoTypes;
    std::vector<BaseSkill*> skills;
    std::vector<PlayerIcon*> playerIcons;
    std::vector<PlayerFrame*> playerFrames;
    std::vector<PlayerTitle*> playerTitles;
    std::vector<GuildSkill*> guildSkills;
    std::vector<GuildIcon*> guildIcons;
    std::vector<StatusEffect*> statusEffects;
    std::vector<PlayerCharacter*> playerCharacters;
    std::vector<PlayerCharacterEntityMetaData*> playerCharacterEntityMetaDataList;
    std::vector<MonsterCharacter*> monsterCharacters;
    std::vector<Harvestable*> harvestables;
    std::vector<BaseMapInfo*> mapInfos;
    std::vector<Quest*> quests;
    std::vector<Faction*> factions;
    std::vector<Gacha*> gachas;

    void Describe(Engine::Fields& fields) override;
    /// Maintenance action: empties the registries and rebuilds the lists from all that their contents refer to. Nothing
    /// in the running game calls it.
    void LoadReferredData();

protected:
    Engine::Task<> LoadDataImplement(GameInstance& gameInstance) override;

private:
    void RegisterEntities();
    void RegisterDefinitions();
};

/// A database that takes every definition found in the built-in content.
class ResourcesFolderGameDatabase : public BaseGameDatabase {
protected:
    Engine::Task<> LoadDataImplement(GameInstance& gameInstance) override;
};

} // namespace Fenwyr
