#include "net/server/default_server_character_handlers.hpp"

#include "core/text/ui_format_keys.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "net/protocol/notice_messages.hpp"

namespace Fenwyr {
namespace {

constexpr int kOnTheSpot = 1;

bool CostsExperience(int option, BasePlayerCharacterEntity& player) {
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    return option == kOnTheSpot && map && map->lostEXP && player.lostExp && !GetCaches(player).DoNotLostExp;
}

} // namespace

void DefaultServerCharacterHandlers::HandleRequestOnlineCharacter(Engine::Message& message) {
    const auto found = _onlineCharacterIds.find(message.reader.ReadString());
    if (found != _onlineCharacterIds.end()) {
        const int seconds = static_cast<int>(Engine::Time::PreciseUnscaledTime() - found->second);
        Server().Send(message.connectionId, GameNetworkingConsts::NotifyOnlineCharacter,
                      OnlineCharacterNotice{found->first, seconds});
    }
}

void DefaultServerCharacterHandlers::MarkOnlineCharacter(const std::string& characterId) {
    if (!characterId.empty()) {
        _onlineCharacterIds[characterId] = Engine::Time::PreciseUnscaledTime();
    }
}

void DefaultServerCharacterHandlers::ClearOnlineCharacters() {
    _onlineCharacterIds.clear();
}

RespawnPoint DefaultServerCharacterHandlers::ChooseRespawnPoint(int option,
                                                                const IPlayerCharacterData& character) const {
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    if (!map || (option != kAtRespawnPointOfMap && option != kOnTheSpot)) {
        return {.mapName = character.RespawnMapName(), .position = character.RespawnPosition()};
    }
    if (map->respawnMap) {
        return {.mapName = map->respawnMap->Id(), .position = map->respawnStartPosition};
    }
    if (option == kAtRespawnPointOfMap) {
        return map->GetRespawnPoint(character);
    }
    // An entity's `CurrentPosition` is where it would be saved, which need not be where it lies.
    const auto* player = dynamic_cast<const BasePlayerCharacterEntity*>(&character);
    return {.mapName = map->Id(), .position = player ? player->Position() : character.CurrentPosition()};
}

void DefaultServerCharacterHandlers::Respawn(int option, IPlayerCharacterData& character) {
    // A living character, sent home by an item, keeps its hit points and mana.
    const bool wasDead = character.CurrentHp() <= 0;
    if (wasDead) {
        GameAccess::Rule().OnCharacterRespawn(character, false);
    }
    RespawnPoint point = ChooseRespawnPoint(option, character);
    BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character);
    if (!player) {
        character.SetCurrentMapName(point.mapName);
        character.SetCurrentPosition(point.position);
        return;
    }
    const int lostExp = CostsExperience(option, *player) ? player->LostExp() : 0;

    // A map's entry requirement never keeps the dead from coming back.
    BaseGameNetworkManager& manager = *BaseGameNetworkManager::Singleton();
    // Where no warp leads to the respawn map, the fallen come back at this map's entrance, not amid those who felled
    // them.
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    if (map && !manager.CanWarpToMap(*player, point.mapName)) {
        point = {.mapName = map->Id(), .position = map->startPosition};
    }
    const bool risesWhereHeFell = option == kOnTheSpot && map && !map->respawnMap && point.mapName == map->Id() &&
                                  point.position == player->Position();
    if (point.portalType == WarpPortalType::Default) {
        manager.WarpCharacter(*player, point.mapName, point.position, point.overrideRotation, point.rotation);
    } else if (point.portalType == WarpPortalType::EnterInstance) {
        manager.WarpCharacterToInstance(*player, point.mapName, point.position, point.overrideRotation, point.rotation);
    }
    // The host who rises on another map takes his guests along, who did not fall and would not know why they moved.
    if (wasDead) {
        manager.TellThoseTakenAlong(*player, UITextKeys::UI_LABEL_TAKEN_ALONG);
    }
    player->OnRespawn();
    // Nothing on the death screen warns of the cost, so the player is told what it took, on the map where he rises.
    if (lostExp > 0) {
        manager.TellWhereHeStands(*player,
                                  risesWhereHeFell ? UIFormatKeys::UI_FORMAT_EXP_LOST_ON_THE_SPOT
                                                   : UIFormatKeys::UI_FORMAT_EXP_LOST_ON_RISING,
                                  {Engine::Text::N0(lostExp)});
    }
}

} // namespace Fenwyr
