/*
 * Creates a cash shop offer for each entry of an item's generating list and registers it in
 * GameInstance::CashShopItems under its data id.
 */
#include "engine/assets/content.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/shop/cash_shop_item.hpp"

#include <cstddef>

namespace Fenwyr {

void BaseItem::GenerateCashShopItems() {
    for (std::size_t index = 0; index < cashShopItemGeneratingList.size(); ++index) {
        // The index keeps the names apart: an item named Sword yields CASHSHOPITEM_Sword_0, then
        // CASHSHOPITEM_Sword_1. Reordering the list therefore changes which entry gets which name.
        auto& offer =
            Engine::Content::Create<CashShopItem>(Engine::Text::Format("<CASHSHOPITEM_{0}_{1}>", name, index));
        GameInstance::CashShopItems[offer.DataId()] = offer.GenerateByItem(*this, cashShopItemGeneratingList[index]);
    }
}

} // namespace Fenwyr
