/*
 * Keeps the server's registries of characters, users and buildings in step with the events and
 * messages that depend on them. For characters and users the handler set decides first, and the
 * event is raised only if it really added or removed something. Arrival is also where a map change
 * is explained: _warpReasons and _arrivalNotices are filled while a character leaves and emptied
 * when he registers again.
 */
#include "engine/replication/objects/network_identity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/building_handlers.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "net/base_game_network_manager.hpp"
#include "world/buildings/building_entity.hpp"

#include <utility>

namespace Fenwyr {
namespace {

/// Seconds from a character's arrival on a map until he is told why he was sent there.
constexpr float kWarpReasonDelay = 1.5f;

} // namespace

void BaseGameNetworkManager::RegisterPlayerCharacter(ConnectionId connectionId, BasePlayerCharacterEntity& player) {
    // A refused character returns before anything is consumed, so his waiting notices and reasons
    // stay for a later registration.
    if (!ServerUserHandlers->AddPlayerCharacter(connectionId, player)) {
        return;
    }
    // CheckMapDuration erases this mark at its first check after the arrival and decides then
    // whether a new timed run begins.
    _timedMapArrivals.insert(player.Id());
    // Once the leader has arrived, the list of those who left with him is spent. Left in place, it
    // would let his next warp give them a reason that is not theirs.
    if (player.Id() == _takenAlong.leaderId) {
        _takenAlong = {};
    }
    // The map's screen is up a moment after the character arrives, and the map's own banner shows first.
    if (auto notices = _arrivalNotices.extract(player.Id())) {
        // The notices were extracted from the map and are moved into the callback, so they are
        // told once. The message handlers are looked up only when the delay has passed, not now.
        player.After(kWarpReasonDelay, [&player, told = std::move(notices.mapped())] {
            if (IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers) {
                for (const FormattedNotice& notice : told) {
                    messages->SendFormattedGameMessage(player.GetConnectionId(), notice.format, notice.arguments);
                }
            }
        });
    }
    // Only one reason is kept for a character, and it is erased as soon as its message is
    // scheduled, so the next arrival does not repeat it.
    if (const auto reason = _warpReasons.find(player.Id()); reason != _warpReasons.end()) {
        TellOnceHere(player, reason->second);
        _warpReasons.erase(reason);
    }
    onRegisterCharacter.Raise(connectionId, player);
}

void BaseGameNetworkManager::TellOnceHere(BasePlayerCharacterEntity& player, UITextKeys message) {
    player.After(kWarpReasonDelay, [&player, message] { player.SendGameMessage(message); });
}

// Storage is closed while the connection still has its character. The event takes its ids from the
// removed record, because the connection no longer leads to them.
void BaseGameNetworkManager::UnregisterPlayerCharacter(ConnectionId connectionId) {
    ServerStorageHandlers->CloseStorage(connectionId);
    if (const std::optional<RemovedPlayerCharacter> removed = ServerUserHandlers->RemovePlayerCharacter(connectionId)) {
        onUnregisterCharacter.Raise(connectionId, removed->characterId, removed->userId);
    }
}

// Unregisters every connection, the leader's included, but lists only the others. With leader A
// and companions B and C, _takenAlong becomes {A, {B, C}} and the result is {B, C}. The list stays
// in the member so that TellThoseTakenAlong can replace the general reason with a better one.
std::vector<std::string> BaseGameNetworkManager::UnregisterAllAlongWith(const BasePlayerCharacterEntity& leader) {
    _takenAlong = {leader.Id(), {}};
    for (const ConnectionId connectionId : Server().ConnectionIds()) {
        // The character must be looked up before UnregisterPlayerCharacter below takes him off the
        // connection. A connection without a character adds no id but is still unregistered.
        if (const IPlayerCharacterData* character = ServerUserHandlers->TryGetPlayerCharacter(connectionId);
            character && character->Id() != leader.Id()) {
            _takenAlong.ids.push_back(character->Id());
            // Nobody moved without his asking arrives without a word; a warp that has a reason of its own says it.
            _warpReasons[character->Id()] = UITextKeys::UI_LABEL_TAKEN_ALONG;
        }
        UnregisterPlayerCharacter(connectionId);
    }
    return _takenAlong.ids;
}

void BaseGameNetworkManager::RegisterUserId(ConnectionId connectionId, const std::string& userId) {
    if (ServerUserHandlers->AddUserId(connectionId, userId)) {
        onRegisterUser.Raise(connectionId, userId);
    }
}

void BaseGameNetworkManager::UnregisterUserId(ConnectionId connectionId) {
    // The removal hands back the user id, which the event needs after the entry is gone; an empty
    // result raises nothing.
    if (const std::optional<std::string> userId = ServerUserHandlers->RemoveUserId(connectionId)) {
        onUnregisterUser.Raise(connectionId, *userId);
    }
}

// Returns null when neither registry knows the entity id, when no instance could be taken, or when
// the instance has no BuildingEntity. Callers must check the result.
BuildingEntity* BaseGameNetworkManager::CreateBuildingEntity(const IBuildingSaveData& saveData, bool initialize) {
    // Both registries are keyed by the hash that the template is taken by.
    const int entityId = saveData.EntityId();
    if (!GameInstance::AddressableBuildingEntities.contains(entityId) &&
        !GameInstance::BuildingEntities.contains(entityId)) {
        return nullptr;
    }
    Engine::NetworkIdentity* instance =
        Templates().Take(entityId, saveData.Position(), Math::FromEuler(saveData.Rotation()));
    auto* building = instance ? instance->FindComponent<BuildingEntity>() : nullptr;
    if (!building) {
        return nullptr;
    }
    // The saved state is written before Spawn, so the building enters the network with its saved
    // values rather than those of the template.
    building->SetId(saveData.Id());
    building->SetParentId(saveData.ParentId());
    building->SetCurrentHp(saveData.CurrentHp());
    building->SetRemainsLifeTime(saveData.RemainsLifeTime());
    building->SetIsLocked(saveData.IsLocked());
    building->SetLockPassword(saveData.LockPassword());
    building->SetCreatorId(saveData.CreatorId());
    building->SetCreatorName(saveData.CreatorName());
    building->SetExtraData(saveData.ExtraData());
    Objects().Spawn(*instance);
    if (ServerBuildingHandlers) {
        ServerBuildingHandlers->AddBuilding(saveData.Id(), *building);
    }
    building->CallRpcOnBuildingConstruct();
    return building;
}

// Strikes a building from the handler set's registry; one that belongs to the scene stays
// registered.
void BaseGameNetworkManager::DestroyBuildingEntity(const std::string& id, bool isSceneObject) {
    if (!isSceneObject && ServerBuildingHandlers) {
        ServerBuildingHandlers->RemoveBuilding(id);
    }
}

} // namespace Fenwyr
