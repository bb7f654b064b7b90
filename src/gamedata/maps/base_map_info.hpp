#pragma once

#include "core/assets/asset_references.hpp"
#include "core/engine_values.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/items/item_type_filter.hpp"
#include "gamedata/maps/map_enums.hpp"
#include "gamedata/stats/amounts.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class ByteReader;
class ByteWriter;
class Fields;
struct Sprite;
} // namespace Engine

class AmmoType;
class ArmorType;
class BaseItem;
class BaseMonsterCharacterEntity;
class BasePlayerCharacterEntity;
class DamageableEntity;
class Harvestable;
class IPlayerCharacterData;
class ItemDropTable;
class MonsterCharacter;
class WeaponType;
struct EntityInfo;

/// Where a character is placed on a map; rotations are Euler degrees.
struct MapPoint {
    std::string mapName;
    Vector3 position;
    Vector3 rotation;
};

/// Where a dead player comes back.
struct RespawnPoint {
    WarpPortalType portalType = WarpPortalType::Default;
    std::string mapName;
    Vector3 position;
    bool overrideRotation = false;
    Vector3 rotation;
};

/// A playable map: its scene, its rules and what its minimap shows.
class BaseMapInfo : public BaseGameData {
public:
    EngineScene scene;
    /// Preferred when valid.
    AssetReferenceScene addressableScene;
    Vector3 startPosition;
    Vector3 startRotation;
    bool enablePkRules = false;
    bool disableDealing = false;
    bool disableDueling = false;
    /// In a 3D world, characters at or below this height die.
    float deadY = -100.0f;
    PlayerItemDropMode playerDeadDropsEquipWeapons = PlayerItemDropMode::None;
    PlayerItemDropMode playerDeadDropsEquipItems = PlayerItemDropMode::None;
    PlayerItemDropMode playerDeadDropsNonEquipItems = PlayerItemDropMode::None;
    /// What never drops here.
    std::vector<BaseItem*> excludeItems;
    std::vector<AmmoType*> excludeAmmoTypes;
    std::vector<ArmorType*> excludeArmorTypes;
    std::vector<WeaponType*> excludeWeaponTypes;
    /// Authored as `excludeJunk`, `excludeArmor` and so on.
    ItemTypeFilter excludeKinds;
    std::shared_ptr<Engine::Sprite> minimapSprite;
    AssetReferenceSprite addressableMinimapSprite;
    /// The world position of the picture's centre, and the extent that it covers along x and z.
    Vector3 minimapPosition;
    float minimapBoundsWidth = 0.0f;
    float minimapBoundsLength = 0.0f;
    float minimapOrthographicSize = 0.0f;
    /// Respawning on the spot costs experience.
    bool lostEXP = true;
    /// When set, players respawn there, and are sent there when their time is up.
    BaseMapInfo* respawnMap = nullptr;
    Vector3 respawnStartPosition;
    /// The minutes that a player may stay; 0 or less means no limit.
    int mapTime = 0;
    bool accessToAuction = false;
    bool mainMap = false;
    CurrencyAmount currencyAmountOnDead;
    /// Given for killing another player here.
    CurrencyAmount currencyAmountOnKill;
    /// Tested before any warp to the map.
    ItemRequirement requirement;
    int minimumCP = 0;
    int suggestedCP = 0;
    /// What can be found here, for guides only.
    std::vector<MonsterCharacter*> monsters;
    std::vector<MonsterCharacter*> dravokStones;
    std::vector<MonsterCharacter*> bosses;
    std::vector<Harvestable*> minerals;
    std::vector<Harvestable*> fishes;
    std::vector<Harvestable*> treasureChests;
    std::vector<ItemDropTable*> bushes;
    std::vector<ItemDropTable*> chests;
    /// The index of the weather effect; negative for none.
    int weatherType = 0;

    void Describe(Engine::Fields& fields) override;
    virtual bool AutoRespawnWhenDead() const { return false; }
    virtual bool SaveCurrentMapPosition() const { return true; }
    bool ExcludeItemFromDropping(BaseItem* item) const;
    virtual MapPoint GetEnterMapPoint(const IPlayerCharacterData& character) const;
    virtual RespawnPoint GetRespawnPoint(const IPlayerCharacterData& character) const;
    Engine::Task<std::shared_ptr<Engine::Sprite>> GetMinimapSprite() const;

    /// Only players and monsters have allies and enemies; each is its own ally.
    bool IsAlly(const DamageableEntity* entity, const EntityInfo& target) const;
    bool IsEnemy(const DamageableEntity* entity, const EntityInfo& target) const;

    /// The rules that the server sends to its clients; reading overwrites them in this definition.
    virtual void Serialize(Engine::ByteWriter& writer) const;
    virtual void Deserialize(Engine::ByteReader& reader);

protected:
    virtual bool IsPlayerAlly(const BasePlayerCharacterEntity& player, const EntityInfo& target) const = 0;
    virtual bool IsMonsterAlly(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const = 0;
    virtual bool IsPlayerEnemy(const BasePlayerCharacterEntity& player, const EntityInfo& target) const = 0;
    virtual bool IsMonsterEnemy(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const = 0;
};

inline namespace MapInfoExtensions {

bool IsAddressableSceneValid(const BaseMapInfo* mapInfo);
bool IsSceneValid(const BaseMapInfo* mapInfo);
/// What the network manager loads the map by: the keyed scene, else the named one, else nothing.
std::string GetSceneInfo(const BaseMapInfo* mapInfo);

} // namespace MapInfoExtensions

} // namespace Fenwyr
