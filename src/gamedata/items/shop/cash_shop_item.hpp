#pragma once

#include "engine/assets/asset.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/stats/amounts.hpp"

#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
class Node;
} // namespace Engine

class BaseItem;
struct CashShopItemGeneratingData;

/// An offer of the cash shop.
class CashShopItem : public BaseGameData {
public:
    ItemRequirement requirement;
    std::string externalIconUrl;
    /// A price below 1 means that the offer is not sold for that currency.
    int sellPriceCash = 0;
    int sellPriceGold = 0;
    int receiveGold = 0;
    std::vector<CurrencyAmount> receiveCurrencies;
    std::vector<ItemAmount> receiveItems;
    Engine::Node* model = nullptr;
    EVENT_TYPE events = EVENT_TYPE::NONE;

    void Describe(Engine::Fields& fields) override;
    /// Raises amounts below 1 to 1.
    bool Validate() override;
    /// Fills a new offer that sells an amount of the item, with texts in every language.
    CashShopItem* GenerateByItem(BaseItem& item, const CashShopItemGeneratingData& generatingData);
};

/// The offers that the cash shop lists.
class CashShopDatabase : public Engine::Asset {
public:
    std::vector<CashShopItem*> cashShopItems;

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr
