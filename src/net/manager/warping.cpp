/*
 * Decides whether a character may enter a map, which place is recorded for him, how long he may
 * stay on a timed map and what he is told about being moved. A warp through a portal passes the
 * map's requirement and then the general refusals before it starts. The entry time of a timed map
 * is kept in a number on the character, under the map's data id. Words meant for the far side of a
 * map change wait in _warpReasons and _arrivalNotices until RegisterPlayerCharacter delivers them.
 */
#include "characters/player_data.hpp"
#include "engine/base/text/text.hpp"
#include "entities/base/vehicle_interface.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/extensions/inventory_extensions.hpp"

#include <cmath>
#include <optional>
#include <utility>

namespace Fenwyr {
namespace {

// Used for the map id and for the position alike, so that the two always come from the same
// choice. No map counts as no.
bool SavesPositionsOn(const BaseMapInfo* map) {
    return map && map->SaveCurrentMapPosition() &&
           GameInstance::Singleton()->currentPositionSaveMode != CurrentPositionSaveMode::UseRespawnPosition;
}

/// The first item that the requirement asks for more of than the player holds, counted together where it is listed
/// twice.
std::optional<ItemAmount> ShortOfItems(const BasePlayerCharacterEntity& player, const ItemRequirement& requirement) {
    // Combining first matters for items listed twice: entries of 3 and 4 ask for 7, and a player
    // with 5 would pass each entry taken alone.
    for (const auto& [item, amount] : GameDataHelpers::CombineItems(requirement.requiredItems)) {
        if (item && CountNonEquipItems(player, item->DataId()) < amount) {
            return ItemAmount{.item = item, .amount = amount};
        }
    }
    return std::nullopt;
}

// Works in double and rounds to the nearest step: 12.3456 becomes 1234.56, then 1235, then 12.35.
float RoundToHundredths(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

} // namespace

// Refuses a character who is already warping, so that a second warp does not begin on top of the
// first.
bool BaseGameNetworkManager::CanWarpCharacter(const BasePlayerCharacterEntity* player) const {
    return IsServer() && player && !player->IsWarping();
}

void BaseGameNetworkManager::WarpCharacter(WarpPortalType portalType, BasePlayerCharacterEntity& player,
                                           const std::string& mapName, const Vector3& position, bool overrideRotation,
                                           const Vector3& rotation) {
    const BaseMapInfo* map = GameInstance::MapInfos.ValueOr(mapName);
    // A name that leads to no map skips the requirement but still goes through the general check
    // below, which works from the name.
    if (map && !MeetsMapRequirementOrTell(player, *map)) {
        return;
    }
    if (!CanWarpToMapOrTell(player, mapName)) {
        return;
    }
    if (portalType == WarpPortalType::Default) {
        WarpCharacter(player, mapName, position, overrideRotation, rotation);
    } else if (portalType == WarpPortalType::EnterInstance) {
        WarpCharacterToInstance(player, mapName, position, overrideRotation, rotation);
    }
}

// A false result means that the player has already been told why, so callers only need to stop.
bool BaseGameNetworkManager::MeetsMapRequirementOrTell(BasePlayerCharacterEntity& player, const BaseMapInfo& map) {
    UITextKeys refusal = UITextKeys::NONE;
    if (map.requirement.HasRequirement(&player, refusal)) {
        return true;
    }
    IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers;
    // HasRequirement reports only the kind of refusal, so the missing item is searched for here,
    // and only when items were the cause.
    const std::optional<ItemAmount> shortItem =
        refusal == UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS ? ShortOfItems(player, map.requirement) : std::nullopt;
    // The level is compared again so that the message with both numbers goes out only when they
    // really explain the refusal.
    if (refusal == UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL && player.Level() < map.requirement.level && messages) {
        // The map goes by its id, so that the player reads its title in his own language.
        messages->SendFormattedGameMessage(
            player.GetConnectionId(), UIFormatKeys::UI_FORMAT_MAP_NEEDS_LEVEL,
            {map.Id(), Engine::Text::ToString(map.requirement.level), Engine::Text::ToString(player.Level())});
    } else if (shortItem && messages) {
        // The item goes by its id, so that the player reads its title in his own language.
        messages->SendFormattedGameMessage(
            player.GetConnectionId(), UIFormatKeys::UI_FORMAT_NEEDS_ITEM,
            {Engine::Text::ToString(shortItem->amount), Engine::Text::ToString(shortItem->item->DataId())});
    } else {
        // Covers all other refusals, and also the two above when there is no message handler or no
        // short item was found.
        player.SendGameMessage(refusal);
    }
    return false;
}

bool BaseGameNetworkManager::CanWarpToMapOrTell(BasePlayerCharacterEntity& player, const std::string& mapName) const {
    const UITextKeys refusal = WarpToMapRefusal(player, mapName);
    if (refusal != UITextKeys::NONE) {
        player.SendGameMessage(refusal);
    }
    return refusal == UITextKeys::NONE;
}

// Must follow the same condition as GetCurrentPosition. Otherwise a map could be recorded together
// with coordinates that belong to another one.
std::string BaseGameNetworkManager::GetCurrentMapId(const BasePlayerCharacterEntity& player) const {
    return SavesPositionsOn(s_currentMapInfo) ? s_currentMapInfo->Id() : player.RespawnMapName();
}

Vector3 BaseGameNetworkManager::GetCurrentPosition(const BasePlayerCharacterEntity& player) const {
    if (!SavesPositionsOn(s_currentMapInfo)) {
        return player.RespawnPosition();
    }
    const Vector3 position = player.Position();
    const IVehicleEntity* vehicle = player.PassengingVehicleEntity();
    // While riding, the height is the vehicle's and is taken unrounded; x and z are the player's
    // own in either case.
    const float height = vehicle ? vehicle->EntityTransform()->Position().y : RoundToHundredths(position.y);
    return {RoundToHundredths(position.x), height, RoundToHundredths(position.z)};
}

void BaseGameNetworkManager::SetCurrentPosition(BasePlayerCharacterEntity& player, const Vector3& position) {
    // The rotation passed on looks along the reverse of the node's forward axis.
    player.Teleport(position, Math::LookRotation(-player.GetNode().Forward()), true);
}

// Sends a player out of a timed map when his time is up. A map time below 1 means no limit, and a
// player who has not spawned is left for a later check.
void BaseGameNetworkManager::CheckMapDuration(BasePlayerCharacterEntity& player) {
    const BaseMapInfo* map = s_currentMapInfo;
    if (!map || map->mapTime < 1 || !player.IsSpawned()) {
        return;
    }
    // The time of entry is saved with the character, so leaving and coming back does not start it anew.
    const std::int64_t now = ServerTimestamp() / 1000;
    // The map's time is in minutes and the clock in seconds: a map time of 30 gives 1800, and the
    // player leaves only once more than 1800 seconds have passed.
    const std::int64_t limit = std::int64_t{map->mapTime} * 60;
    // The mark set at registration is erased by this test, so the first check after each arrival
    // calls StartTimedRun. Later checks call it only if no entry time is stored, which is what 0
    // stands for.
    if (_timedMapArrivals.erase(player.Id()) > 0 || GetPublicInt32(player, map->DataId()) == 0) {
        StartTimedRun(player);
    }
    // Read again rather than kept from before, since StartTimedRun may just have written a new
    // entry time.
    const std::int64_t secondsOnMap = now - GetPublicInt32(player, map->DataId());
    if (secondsOnMap > limit && map->respawnMap) {
        // Cleared before the warp, so that the old entry time does not go along with the character
        // and his next visit starts a new run.
        SetPublicInt32(player, map->DataId(), 0);
        WarpCharacter(player, map->respawnMap->Id(), player.RespawnPosition(), false, {});
        // The run is over for all whom the warp takes along.
        TellWhyWarped(player, map->respawnMap->Id(), UITextKeys::UI_LABEL_MAP_TIME_IS_UP,
                      UITextKeys::UI_LABEL_MAP_TIME_IS_UP);
    }
}

// Keeps a run that still has time left and replaces one that has run out. With a map time of 30
// and entry at second 1000, coming back at 2500 keeps the run with 300 seconds left, while coming
// back at 2900 starts a new one.
void BaseGameNetworkManager::StartTimedRun(BasePlayerCharacterEntity& player) const {
    const BaseMapInfo* map = s_currentMapInfo;
    if (!map || map->mapTime < 1) {
        return;
    }
    const std::int64_t now = ServerTimestamp() / 1000;
    const std::int64_t entered = GetPublicInt32(player, map->DataId());
    // A run whose time ran out while the player was away is over: he who walks in now starts another, rather than
    // being sent out again at once. A map that sends nobody out keeps its first time of entry.
    if (entered == 0 || (map->respawnMap && now - entered > std::int64_t{map->mapTime} * 60)) {
        SetPublicInt32(player, map->DataId(), static_cast<int>(now));
    }
}

// Meant to be called after the warp, because it judges by the registry whether the player has
// left. If he is no longer registered as this entity, the reason waits for his arrival. If he is
// still here and the target was this map or unnamed, he is told at once. If he is still here and
// the target was another map, he did not go, and nothing is said.
void BaseGameNetworkManager::TellWhyWarped(BasePlayerCharacterEntity& player, const std::string& mapName,
                                           UITextKeys reason, UITextKeys alongReason) {
    if (!IsServer() || !ServerUserHandlers) {
        return;
    }
    if (ServerUserHandlers->TryGetPlayerCharacterById(player.Id()) != &player) {
        _warpReasons[player.Id()] = reason;
        TellThoseTakenAlong(player, alongReason);
    } else if (mapName.empty() || (s_currentMapInfo && mapName == s_currentMapInfo->Id())) {
        player.SendGameMessage(reason);
    }
}

void BaseGameNetworkManager::TellWhereHeStands(const BasePlayerCharacterEntity& player, UIFormatKeys format,
                                               std::vector<std::string> arguments) {
    if (!IsServer() || !ServerUserHandlers) {
        return;
    }
    if (ServerUserHandlers->TryGetPlayerCharacterById(player.Id()) != &player) {
        // Several notices can wait for one character and are told in the order they were added,
        // whereas _warpReasons holds a single reason that a later one replaces.
        _arrivalNotices[player.Id()].push_back({format, std::move(arguments)});
    } else if (IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers) {
        messages->SendFormattedGameMessage(player.GetConnectionId(), format, arguments);
    }
}

// Replaces the general reason that UnregisterAllAlongWith gave the companions. It does nothing
// unless the stored list belongs to this leader.
void BaseGameNetworkManager::TellThoseTakenAlong(const BasePlayerCharacterEntity& leader, UITextKeys reason) {
    if (_takenAlong.leaderId != leader.Id()) {
        return;
    }
    // Taking the list out empties the member, so a second call for the same warp changes no
    // reasons.
    const TakenAlong along = std::exchange(_takenAlong, {});
    for (const std::string& id : along.ids) {
        _warpReasons[id] = reason;
    }
}

} // namespace Fenwyr
