#pragma once

#include "engine/replication/messaging/request.hpp"
#include "net/protocol/cash_shop_messages.hpp"
#include "ui/items/shop/ui_shop_panel.hpp"

namespace Fenwyr {

class CashShopItem;
class UICashShop;
class UICurrencyAmounts;
class UIItemAmounts;

/// One offer of the cash shop: its prices for the amount typed, and what it gives.
class UICashShopItem final : public UISelectionEntry<CashShopItem*> {
public:
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyDescription = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeySellPriceCash = UIFormatKeys::UI_FORMAT_SELL_PRICE;
    UILocaleKeySetting formatKeySellPriceGold = UIFormatKeys::UI_FORMAT_SELL_PRICE;
    UILocaleKeySetting formatKeyReceiveGold = UIFormatKeys::UI_FORMAT_REWARD_GOLD;
    UILocaleKeySetting formayKeySingleItemAmount = UIFormatKeys::UI_FORMAT_SIMPLE;
    Engine::Ref<UICashShop> uiCashShop;
    TextRef uiTextTitle;
    TextRef uiTextDescription;
    ImageRef imageIcon;
    ImageRef rawImageExternalIcon;
    TextRef uiTextSellPriceCash;
    TextRef uiTextSellPriceGold;
    TextRef uiTextReceiveGold;
    TextRef uiTextSingleItemAmount;
    Engine::Ref<UICurrencyAmounts> uiReceiveCurrencies;
    Engine::Ref<UIItemAmounts> uiReceiveItems;
    /// Scales the shown prices only.
    InputFieldRef inputAmount;
    NodeList cashObjects;
    NodeList goldObjects;
    /// Shown for an offer with a model.
    NodeRef showButton;

    /// Lists the actions `BuyMessageDialog`, `OnClickBuy`, `OnClickBuyWithGold`, `ShowModel` and `LoadExternalIcon`.
    void Describe(Engine::Fields& fields) override;

    /// The typed amount; 1 without a field or a number.
    int BuyAmount() const;
    /// Asks how many to buy for cash, if the player meets the offer's requirement.
    void BuyMessageDialog();
    void OnClickBuy(int amount);
    void OnClickBuyWithGold(int amount);
    void ShowModel();
    void LoadExternalIcon();
    /// Keeps the typed amount between 1 and 99.
    void ValidateAmount(const std::string& text);
    std::string BuildTitle() const;
    std::string BuildDescription() const;

protected:
    void OnEnable() override;
    void UpdateData() override;

private:
    void UpdatePrices() const;
};

/// Sells the server's offers for cash or gold.
class UICashShop final : public UIShopPanel<CashShopItem, UICashShopItem> {
public:
    NodeRef cameraObj;
    NodeRef UImodelPreview;
    NodeRef modelTransform;

    /// Lists the actions `Refresh` and `HideModel`.
    void Describe(Engine::Fields& fields) override;

    /// Asks the server what it offers and how much cash the player has.
    void Refresh();
    /// One purchase at a time.
    void Buy(int dataId, CashShopItemCurrencyType currencyType, int amount);
    void ShowModel(const CashShopItem* item);
    void HideModel();
    void GenerateList();
    void ResponseInfo(const ResponseContext& context, AckResponseCode responseCode,
                      const ResponseCashShopInfoMessage& response);
    void ResponseBuy(const ResponseContext& context, AckResponseCode responseCode,
                     const ResponseCashShopBuyMessage& response);

protected:
    void OnEnable() override;
    void FillDialog(UICashShopItem& dialog, UICashShopItem& entry) override;
};

using UICashShopSelectionManager = UISelectionManager<CashShopItem*, UICashShopItem>;

namespace UICashShopUtils {

/// The offers of the listed categories, compared trimmed and without case; the filter is rewritten so.
std::vector<CashShopItem*> GetFilteredList(const std::vector<CashShopItem*>& list,
                                           std::vector<std::string>& filterCategories);

} // namespace UICashShopUtils

} // namespace Fenwyr
