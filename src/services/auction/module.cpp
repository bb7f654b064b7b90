#include "services/auction/module.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "game/game_instance.hpp"
#include "net/base_game_network_manager.hpp"
#include "services/auction/auction_house.hpp"

namespace Fenwyr {

void InstallAuctionHouse() {
    using Auction::AuctionHouse;
    Engine::RegisterTypes<AuctionHouse>();
    DevExtUtils::AddInstanceMethod<BaseGameNetworkManager>("RegisterMessages", [](BaseGameNetworkManager& manager) {
        AuctionHouse::Of(manager).RegisterMessages_AuctionHouse(manager);
    });
    DevExtUtils::AddInstanceMethod<BaseGameNetworkManager>("OnStartServer", [](BaseGameNetworkManager& manager) {
        AuctionHouse::Of(manager).OnStartServer_AuctionHouse(manager);
    });
    DevExtUtils::AddInstanceMethod<BaseGameNetworkManager>("OnStopClient", [](BaseGameNetworkManager& manager) {
        AuctionHouse::Of(manager).OnStopClient_AuctionHouse(manager);
    });
    // Every peer knows the stall, so that the server can spawn it for all.
    DevExtUtils::AddInstanceMethod<BaseGameNetworkManager>("InitPrefabs", [](BaseGameNetworkManager& manager) {
        if (const GameInstance* game = GameInstance::Singleton(); game && game->privateShop) {
            manager.Templates().Register(*game->privateShop);
        }
    });
}

} // namespace Fenwyr
