/*
 * Answers the clients' storage requests by testing them and passing them to the storage handlers.
 * An open request is first tested by storage type and guild rights, while a close request is
 * passed straight on. The three requests that change items share one path: it confirms that the
 * storage is the one this connection has open, lets the change work on a copy of the items, and
 * stores and announces the copy only if the change succeeds.
 */
#include "net/host/handlers/lan_rpg_server_storage_message_handlers.hpp"

#include "characters/inventory/storage_moves.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/game_access.hpp"
#include "net/server/serving.hpp"
#include "net/server/storage_access.hpp"

namespace Fenwyr {
namespace {

/// Runs `change(player, storage, message)` on the storage that the request names, which the player must have open:
/// opening is what tests the reach and the lock.
template <typename Request, typename Response, typename Change>
void ServeChange(const RequestContext& context, const Request& request, const Responder<Response>& result,
                 Change change) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        IServerStorageHandlers& storages = *GameInstance::ServerStorageHandlers;
        const StorageId storageId{request.storageType, request.storageOwnerId};
        // A connection with nothing open yields an empty optional, which differs from every id, so
        // one comparison refuses both a closed storage and a request that names another storage
        // than the open one. Access is tested again because it may have been lost since the
        // opening.
        if (storages.TryGetOpenedStorageId(context.connectionId) != storageId ||
            !storages.CanAccessStorage(player, storageId)) {
            return Refused(UITextKeys::UI_ERROR_CANNOT_ACCESS_STORAGE);
        }
        ObjectId objectId = 0;
        // A working copy: a refused change leaves the stored list as it was, even if it had
        // already touched some items.
        PlainList<CharacterItem> items(storages.GetStorageItems(storageId));
        const OpenedStorage storage{storageId, storages.GetStorage(storageId, objectId), items};
        // `change` reports failure by returning false and puts the reason in `refusal`, which
        // becomes the answer to the client.
        if (UITextKeys refusal = UITextKeys::NONE; !change(player, storage, refusal)) {
            return Refused(refusal);
        }
        // Stored before the notification, which reads the list back from the handlers. The
        // requesting client is among those notified, as it has the storage open.
        storages.SetStorageItems(storageId, items.Items());
        storages.NotifyStorageItemsUpdated(storageId.storageType, storageId.storageOwnerId);
        return Done();
    });
}

// The requests for both directions name their slots alike but their amounts differently, so the
// amount is passed in by the caller.
template <typename Request>
StorageMove MoveOf(const Request& request, int amount) {
    return {request.storageItemIndex, request.inventoryType, request.inventoryItemIndex, amount,
            request.equipSlotIndexOrWeaponSet};
}

} // namespace

void LanRpgServerStorageMessageHandlers::HandleRequestOpenStorage(const RequestContext& context,
                                                                  const RequestOpenStorageMessage& request,
                                                                  const Responder<ResponseOpenStorageMessage>& result) {
    // These two types are turned down before any player is looked up, so the answer is sent
    // directly and not through `ServePlayer`.
    if (request.storageType == StorageType::None || request.storageType == StorageType::Building) {
        Answer(result, Refused(UITextKeys::UI_ERROR_CANNOT_ACCESS_STORAGE));
        return;
    }
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        const GuildData* guild = GameAccess::FindGuild(player.GuildId());
        if (request.storageType == StorageType::Guild && !(guild && guild->CanUseStorage(player.Id()))) {
            return Refused(UITextKeys::UI_ERROR_CANNOT_ACCESS_STORAGE);
        }
        // Empty when the player has no storage of this type, which gets an answer of its own,
        // apart from a lack of rights.
        const std::optional<StorageId> storageId = GetStorageId(player, request.storageType);
        if (!storageId) {
            return Refused(UITextKeys::UI_ERROR_STORAGE_NOT_FOUND);
        }
        // The host's storages answer without waiting.
        const UITextKeys refusal =
            GameInstance::ServerStorageHandlers->OpenStorage(context.connectionId, player, nullptr, *storageId).Value();
        return refusal == UITextKeys::NONE ? Done() : Refused(refusal);
    });
}

void LanRpgServerStorageMessageHandlers::HandleRequestCloseStorage(
    const RequestContext& context, const EmptyMessage& request, const Responder<ResponseCloseStorageMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData&) {
        // Closing when nothing is open also counts as done, so a client may repeat the request
        // without getting an error.
        GameInstance::ServerStorageHandlers->CloseStorage(context.connectionId);
        return Done();
    });
}

void LanRpgServerStorageMessageHandlers::HandleRequestMoveItemFromStorage(
    const RequestContext& context, const RequestMoveItemFromStorageMessage& request,
    const Responder<ResponseMoveItemFromStorageMessage>& result) {
    ServeChange(context, request, result,
                [&](IPlayerCharacterData& player, const OpenedStorage& storage, UITextKeys& message) {
                    return MoveItemFromStorage(player, storage, MoveOf(request, request.storageItemAmount), message);
                });
}

void LanRpgServerStorageMessageHandlers::HandleRequestMoveItemToStorage(
    const RequestContext& context, const RequestMoveItemToStorageMessage& request,
    const Responder<ResponseMoveItemToStorageMessage>& result) {
    ServeChange(context, request, result,
                [&](IPlayerCharacterData& player, const OpenedStorage& storage, UITextKeys& message) {
                    return MoveItemToStorage(player, storage, MoveOf(request, request.inventoryItemAmount), message);
                });
}

void LanRpgServerStorageMessageHandlers::HandleRequestSwapOrMergeStorageItem(
    const RequestContext& context, const RequestSwapOrMergeStorageItemMessage& request,
    const Responder<ResponseSwapOrMergeStorageItemMessage>& result) {
    ServeChange(context, request, result,
                [&](IPlayerCharacterData& player, const OpenedStorage& storage, UITextKeys& message) {
                    // The entity can forbid moving items for the moment. A character without an
                    // entity has nothing that could forbid it, so only the swap itself decides.
                    const BasePlayerCharacterEntity* entity = GameAccess::AsPlayer(player);
                    return (!entity || entity->CanMoveItem()) &&
                           SwapOrMergeStorageItem(player, storage, request.fromIndex, request.toIndex, message);
                });
}

} // namespace Fenwyr
