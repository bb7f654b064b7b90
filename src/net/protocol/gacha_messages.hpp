/*
 * Carries the list of gachas with the player's cash, and the opening of one by id and mode.
 */
#pragma once

#include "gamedata/items/rewarded_item.hpp"
#include "gamedata/items/shop/gacha.hpp"
#include "net/protocol/message_forms.hpp"

#include <vector>

namespace Fenwyr {

struct ResponseGachaInfoMessage {
    UITextKeys message = UITextKeys::NONE;
    int cash = 0;
    std::vector<int> gachaIds;

    FENWYR_RESPONSE_FORM(cash, gachaIds);
};

struct RequestOpenGachaMessage {
    int dataId = 0;
    GachaOpenMode openMode = GachaOpenMode::EP;

    FENWYR_WIRE_FORM(dataId, openMode);
};

// The id comes back with the rewards, but neither is sent when `message` is an error.
struct ResponseOpenGachaMessage {
    UITextKeys message = UITextKeys::NONE;
    int dataId = 0;
    std::vector<RewardedItem> rewardItems;

    FENWYR_RESPONSE_FORM(dataId, rewardItems);
};

} // namespace Fenwyr
