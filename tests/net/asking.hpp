#pragma once

#include "game/game_instance.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "net/protocol/request_types.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/market_town.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/logged_errors.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::Testing {

namespace Ids = GameNetworkingConsts;

/// Sends a request from this process's own client and waits for the answer.
template <typename Request, typename Reply>
Engine::Response<Reply> Ask(RequestType<Request, Reply> type, const std::type_identity_t<Request>& request = {}) {
    return Finish(Network().Client().SendRequestAsync(type, request));
}

/// "done", or the name of the refusal without its "UI_ERROR_".
template <typename Reply>
std::string Outcome(const Engine::Response<Reply>& response) {
    return response.IsSuccess() ? "done"
                                : Engine::Text::Replace(Engine::EnumName(response.record.message), "UI_ERROR_", "");
}

inline int Pebbles(std::span<const CharacterItem> items) {
    int count = 0;
    for (const CharacterItem& item : items) {
        count += item.dataId == IdOf("Pebble") ? item.amount : 0;
    }
    return count;
}

inline StorageId StorageOf(const IPlayerCharacterData& player) {
    return {StorageType::Player, player.Id()};
}

/// Server: opens a storage for the player, as a dialog or a building does.
inline UITextKeys Open(BasePlayerCharacterEntity& player, const StorageId& storageId, IActivatableEntity& at) {
    return GameInstance::ServerStorageHandlers->OpenStorage(player.GetConnectionId(), player, &at, storageId).Value();
}

/// A request to store pebbles from this process's own bag.
inline RequestMoveItemToStorageMessage StorePebbles(const StorageId& storageId, int amount) {
    return {storageId.storageType, storageId.storageOwnerId, IndexOfNonEquipItem(Me(), IdOf("Pebble")), amount, -1};
}

} // namespace Fenwyr::Testing
