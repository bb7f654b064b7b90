/*
 * Binds a map definition to named fields and answers what other code asks of the map: which items
 * may not drop, where a character enters or respawns, which minimap picture to show and which
 * scene to load. Scene and minimap can each be given directly or through an addressable reference,
 * but the preference differs: the minimap takes the direct sprite first, the scene takes the keyed
 * one first. Serialize and Deserialize carry just three rule flags out of everything that Describe
 * binds.
 */
#include "gamedata/maps/base_map_info.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/saving/bytes.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/render/sprite.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "records/character/i_player_character_data.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

// A null `data` matches nothing, so an item without an ammo, armor or weapon type is not excluded
// through these lists. Equals is called on `data`, not on the entry, so the entry itself is never
// dereferenced here.
template <class Data>
bool Lists(const std::vector<Data*>& list, const Data* data) {
    return data && std::ranges::any_of(list, [data](const Data* entry) { return data->Equals(entry); });
}

} // namespace

void BaseMapInfo::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("scene", scene);
    fields.Add("addressableScene", addressableScene);
    fields.Add("startPosition", startPosition);
    fields.Add("startRotation", startRotation);
    fields.Add("enablePkRules", enablePkRules);
    fields.Add("disableDealing", disableDealing);
    fields.Add("disableDueling", disableDueling);
    fields.Add("deadY", deadY);
    fields.Add("playerDeadDropsEquipWeapons", playerDeadDropsEquipWeapons);
    fields.Add("playerDeadDropsEquipItems", playerDeadDropsEquipItems);
    fields.Add("playerDeadDropsNonEquipItems", playerDeadDropsNonEquipItems);
    fields.Add("excludeItems", excludeItems);
    fields.Add("excludeAmmoTypes", excludeAmmoTypes);
    fields.Add("excludeArmorTypes", excludeArmorTypes);
    fields.Add("excludeWeaponTypes", excludeWeaponTypes);
    // The filter's members are named include, but here they hold exclusions: a true `includeJunk`,
    // bound as `excludeJunk`, keeps junk from dropping. The same inversion holds for the kinds
    // bound below.
    fields.Add("excludeJunk", excludeKinds.includeJunk);
    fields.Add("excludeArmor", excludeKinds.includeArmor);
    fields.Add("excludeShield", excludeKinds.includeShield);
    fields.Add("excludeWeapon", excludeKinds.includeWeapon);
    fields.Add("excludePotion", excludeKinds.includePotion);
    fields.Add("excludeAmmo", excludeKinds.includeAmmo);
    fields.Add("excludeBuilding", excludeKinds.includeBuilding);
    fields.Add("excludePet", excludeKinds.includePet);
    fields.Add("excludeSocketEnhancer", excludeKinds.includeSocketEnhancer);
    fields.Add("excludeMount", excludeKinds.includeMount);
    fields.Add("excludeSkill", excludeKinds.includeSkill);
    fields.Add("minimapSprite", minimapSprite);
    fields.Add("addressableMinimapSprite", addressableMinimapSprite);
    fields.Add("minimapPosition", minimapPosition);
    fields.Add("minimapBoundsWidth", minimapBoundsWidth);
    fields.Add("minimapBoundsLength", minimapBoundsLength);
    fields.Add("minimapOrthographicSize", minimapOrthographicSize, Engine::Effect::None);
    fields.Add("lostEXP", lostEXP);
    fields.Add("respawnMap", respawnMap);
    fields.Add("respawnStartPosition", respawnStartPosition);
    fields.Add("mapTime", mapTime);
    fields.Add("accessToAuction", accessToAuction);
    fields.Add("mainMap", mainMap);
    fields.Add("currencyAmountOnDead", currencyAmountOnDead, Engine::Effect::None);
    fields.Add("currencyAmountOnKill", currencyAmountOnKill);
    fields.Add("requirement", requirement);
    fields.Add("minimumCP", minimumCP);
    fields.Add("suggestedCP", suggestedCP);
    fields.Add("monsters", monsters, Engine::Effect::None);
    fields.Add("dravokStones", dravokStones, Engine::Effect::None);
    fields.Add("bosses", bosses, Engine::Effect::None);
    fields.Add("minerals", minerals, Engine::Effect::None);
    fields.Add("fishes", fishes, Engine::Effect::None);
    fields.Add("treasureChests", treasureChests, Engine::Effect::None);
    fields.Add("bushes", bushes);
    fields.Add("chests", chests, Engine::Effect::None);
    fields.Add("weatherType", weatherType);
}

// Any one match is enough, and the lists are independent of each other. For example, an armor item
// missing from `excludeItems` is still excluded when its armor type is in `excludeArmorTypes`, or
// when `excludeKinds` covers its item type. A null item reports false, meaning not excluded.
bool BaseMapInfo::ExcludeItemFromDropping(BaseItem* item) const {
    if (!item) {
        return false;
    }
    // Each cast is tested before use below, since an item normally fits one of these interfaces at
    // most; the type lists of the others are then skipped.
    const IAmmoItem* ammo = AsAmmo(item);
    const IArmorItem* armor = AsArmor(item);
    const IWeaponItem* weapon = AsWeapon(item);
    return Lists(excludeItems, item) || (ammo && Lists(excludeAmmoTypes, ammo->GetAmmoType())) ||
           (armor && Lists(excludeArmorTypes, armor->GetArmorType())) ||
           (weapon && Lists(excludeWeaponTypes, weapon->GetWeaponType())) || excludeKinds.Includes(item->GetItemType());
}

// Pairs this map's id with the position and rotation the character already has; `startPosition`
// and `startRotation` play no part. Overrides can place the character elsewhere.
MapPoint BaseMapInfo::GetEnterMapPoint(const IPlayerCharacterData& character) const {
    return {Id(), character.CurrentPosition(), character.CurrentRotation()};
}

// Uses the respawn place stored on the character. The members not named here keep their defaults,
// so the portal type is Default and `overrideRotation` stays false. MapInfo falls back to this
// when no conditional point applies.
RespawnPoint BaseMapInfo::GetRespawnPoint(const IPlayerCharacterData& character) const {
    return {.mapName = character.RespawnMapName(), .position = character.RespawnPosition()};
}

// The coroutine keeps a pointer to this map rather than a copy, so the map must outlive the task.
Engine::Task<std::shared_ptr<Engine::Sprite>> BaseMapInfo::GetMinimapSprite() const {
    // With neither a direct sprite nor a valid reference, this branch returns the null
    // `minimapSprite`, so callers must be ready for null.
    if (minimapSprite || !addressableMinimapSprite.IsValid()) {
        co_return minimapSprite;
    }
    co_return co_await AddressableAssetsManager::GetOrLoadObjectAsync<Engine::Sprite>(addressableMinimapSprite);
}

// The values go out without names, so Deserialize has to read the same ones in the same order.
// Derived maps append their own values after these.
void BaseMapInfo::Serialize(Engine::ByteWriter& writer) const {
    writer.Write(enablePkRules, disableDealing, disableDueling);
}

void BaseMapInfo::Deserialize(Engine::ByteReader& reader) {
    reader.Read(enablePkRules, disableDealing, disableDueling);
}

inline namespace MapInfoExtensions {

bool IsAddressableSceneValid(const BaseMapInfo* mapInfo) {
    return mapInfo && mapInfo->addressableScene.IsValid();
}

bool IsSceneValid(const BaseMapInfo* mapInfo) {
    return mapInfo && mapInfo->scene.IsSet();
}

// The validity check is false for a null map, which is why the key can be read without another
// test. A null map gives an empty string.
std::string GetSceneInfo(const BaseMapInfo* mapInfo) {
    if (IsAddressableSceneValid(mapInfo)) {
        return mapInfo->addressableScene.key;
    }
    return mapInfo ? mapInfo->scene.sceneName : std::string();
}

} // namespace MapInfoExtensions

} // namespace Fenwyr
