/*
 * Finds the shop cell for an item by comparing ids over the sell-item widgets under the goods
 * widget.
 */
#include "support/game/goods.hpp"

#include "gamedata/items/base_item.hpp"
#include "support/player.hpp"
#include "ui/items/shop/ui_npc_sell_item.hpp"

#include <stdexcept>
#include <string>

namespace Fenwyr::Testing {

Engine::Node& GoodCell(std::string_view item) {
    for (UINpcSellItem* good : WidgetNamed("NpcDialog/Goods").FindAllInChildren<UINpcSellItem>()) {
        // A cell without an item is passed over before its id is read.
        if (good->Data().item && good->Data().item->Id() == item) {
            return good->GetNode();
        }
    }
    throw std::runtime_error("the goods offer no " + std::string(item));
}

} // namespace Fenwyr::Testing
