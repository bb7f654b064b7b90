/*
 * Answers two player requests: listing the gachas along with the player's cash, and opening one
 * for a price. Each runs as a callback inside ServePlayer, which supplies the character and
 * receives a verdict, either Refused with a text or Done. An opening passes its refusals before it
 * takes cash or grants items, so a refused player loses nothing.
 */
#include "net/host/handlers/lan_rpg_server_gacha_message_handlers.hpp"

#include "characters/player_data.hpp"
#include "game/caches/character_data_cache.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/server/serving.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {

void LanRpgServerGachaMessageHandlers::HandleRequestGachaInfo(const RequestContext& context,
                                                              const EmptyMessage& request,
                                                              const Responder<ResponseGachaInfoMessage>& result) {
    ServePlayer(context, result, [](IPlayerCharacterData& player, ResponseGachaInfoMessage& response) {
        response.cash = player.UserCash();
        for (const auto& [dataId, gacha] : GameInstance::Gachas) {
            response.gachaIds.push_back(dataId);
        }
        return Done();
    });
}

void LanRpgServerGachaMessageHandlers::HandleRequestOpenGacha(const RequestContext& context,
                                                              const RequestOpenGachaMessage& request,
                                                              const Responder<ResponseOpenGachaMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player, ResponseOpenGachaMessage& response) {
        const Gacha* gacha = GameInstance::Gachas.ValueOr(request.dataId);
        if (!gacha) {
            return Refused(UITextKeys::UI_ERROR_INVALID_DATA);
        }
        // Only Yang selects openYangPrice; other modes fall through to openCashPrice. With a price
        // of 300, a player holding 299 is refused, while one holding 300 passes and ends with 0.
        const int price = request.openMode == GachaOpenMode::Yang ? gacha->openYangPrice : gacha->openCashPrice;
        if (player.UserCash() < price) {
            return Refused(UITextKeys::UI_ERROR_NOT_ENOUGH_CASH);
        }
        // The roll comes before the room check because that check needs the actual items. If they
        // do not fit, the roll is dropped and nothing is charged.
        std::vector<RewardedItem> rewards = gacha->GetRandomedItems(1);
        if (IncreasingItemsWillOverwhelming(player, rewards)) {
            return Refused(UITextKeys::UI_ERROR_WILL_OVERWHELMING);
        }
        // A cooldownDay of 0 or less skips both the lock test and the time stamp. The stamp is
        // written after the last refusal, so a refused attempt starts no cooldown.
        if (gacha->cooldownDay > 0) {
            if (gacha->IsLockedItem(player)) {
                const bool lacksPremium = gacha->requirement.requiredPremium && !GetCaches(player).Premium;
                return Refused(lacksPremium ? UITextKeys::UI_REQUIRED_PREMIUM
                                            : UITextKeys::UI_ERROR_ITEM_IS_COOLING_DOWN);
            }
            const std::int64_t now = BaseGameNetworkManager::Singleton()->ServerTimestamp() / 1000;
            SetPrivateFloat32(player, Gacha::kLastOpenTimeKey, static_cast<float>(now));
        }

        player.SetUserCash(player.UserCash() - price);
        // The items must be granted before rewards is moved into the response, since the vector's
        // contents cannot be relied on afterwards.
        IncreaseItems(player, rewards);
        FillEmptySlots(player);
        response = {.dataId = request.dataId, .rewardItems = std::move(rewards)};
        return Done();
    });
}

} // namespace Fenwyr
