/*
 * Turns the server's cash shop offers into list entries and sends the player's purchases back. A
 * refresh requests the offers, and its answer shows the cash, loads the offers by id and rebuilds
 * the list, handing each entry its offer and a link to the shop. Entries format their own texts
 * and prices but send nothing themselves: their buy and model actions go through that link. A busy
 * flag in the shop spans the time from a purchase request to its answer, and a successful purchase
 * ends in another refresh, so the shown cash and offers follow the server.
 */
#include "ui/items/shop/ui_cash_shop.hpp"

#include "core/scene_utils.hpp"
#include "core/text/shown.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/cash_shop_handlers.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/shop/cash_shop_item.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/client/hubs/client_cash_shop_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"

namespace Fenwyr {

namespace {

// Upper end of the amount field, which ValidateAmount enforces as the text changes.
constexpr int kMaxTypedAmount = 99;
// Upper end of the buy dialog. The dialog hands its own answer to the shop and does not read the
// amount field, so the two limits work independently.
constexpr int kMaxAskedAmount = 100;

} // namespace

void UICashShopItem::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeyDescription, formatKeySellPriceCash, formatKeySellPriceGold,
                  formatKeyReceiveGold, formayKeySingleItemAmount, uiCashShop, uiTextTitle, uiTextDescription,
                  imageIcon, rawImageExternalIcon, uiTextSellPriceCash, uiTextSellPriceGold, uiTextReceiveGold,
                  uiTextSingleItemAmount, uiReceiveCurrencies, uiReceiveItems, inputAmount, cashObjects, goldObjects,
                  showButton);
    // Actions are found by these strings, not by the method names, so renaming a method leaves its
    // action name as it was unless the string is changed too.
    fields.Action("BuyMessageDialog", this, &UICashShopItem::BuyMessageDialog);
    fields.Action("OnClickBuy", this, &UICashShopItem::OnClickBuy);
    fields.Action("OnClickBuyWithGold", this, &UICashShopItem::OnClickBuyWithGold);
    fields.Action("ShowModel", this, &UICashShopItem::ShowModel);
    fields.Action("LoadExternalIcon", this, &UICashShopItem::LoadExternalIcon);
}

int UICashShopItem::BuyAmount() const {
    return UI::AmountTyped(inputAmount);
}

// Puts the amount back to 1 each time the entry is enabled. An entry without an amount field needs
// none of this, and its prices are written by UpdateData.
void UICashShopItem::OnEnable() {
    UISelectionEntry::OnEnable();
    if (!inputAmount) {
        return;
    }
    inputAmount->SetContentType(Engine::InputContentType::IntegerNumber);
    inputAmount->SetTextSilently("1");
    // Removing the handler before adding it keeps a single registration, however often the entry
    // is enabled.
    inputAmount->onValueChanged.RemoveAll(this);
    inputAmount->onValueChanged.Add(this, &UICashShopItem::ValidateAmount);
    // The prices were written for the amount typed before.
    UpdatePrices();
}

// Corrects the amount while it is being typed: "0" becomes "1", "99" stays and "150" becomes "99".
// Text that is not a number, such as a field just cleared, is left alone so that typing can go on,
// and the prices keep their last values until a number is there again.
void UICashShopItem::ValidateAmount(const std::string& text) {
    const std::optional<int> amount = Engine::Text::ParseInt(text);
    if (!amount) {
        return;
    }
    if (*amount < 1) {
        inputAmount->SetTextSilently("1");
    } else if (*amount >= kMaxTypedAmount + 1) {
        inputAmount->SetTextSilently(Engine::Text::ToString(kMaxTypedAmount));
    }
    // BuyAmount reads the field again, so the prices have to be written after the correction, not
    // before it.
    UpdatePrices();
}

void UICashShopItem::UpdatePrices() const {
    // Held in 64 bits so that the products below are too: a price of 50,000,000 for 99 pieces is
    // 4,950,000,000, more than a 32-bit int can hold.
    const std::int64_t amount = BuyAmount();
    const int cash = _data ? _data->sellPriceCash : 0;
    const int gold = _data ? _data->sellPriceGold : 0;
    // The condition tests the price of one piece, so an offer not sold for cash shows no cash
    // price whatever amount is typed. The gold price follows the same rule.
    UI::SetFormatIf(cash > 0, uiTextSellPriceCash, formatKeySellPriceCash, Shown::N0(cash * amount));
    UI::SetFormatIf(gold > 0, uiTextSellPriceGold, formatKeySellPriceGold, Shown::N0(gold * amount));
}

// Names an offer that has no title of its own by what it gives: the first item, else the first
// currency with its amount, else the gold. Currencies count only when the item list is empty, and
// gold only when both lists are. An offer of 500 gold alone is named by the gold format with 500,
// while one whose first item entry has no item gets the unknown title, even if it also gives
// currencies.
std::string UICashShopItem::BuildTitle() const {
    if (_data && !_data->receiveItems.empty() && _data->receiveItems.front().item) {
        return _data->receiveItems.front().item->Title();
    }
    if (_data && _data->receiveItems.empty() && !_data->receiveCurrencies.empty() &&
        _data->receiveCurrencies.front().currency) {
        const CurrencyAmount& first = _data->receiveCurrencies.front();
        return UI::Format(UIFormatKeys::UI_FORMAT_CURRENCY_AMOUNT, first.currency->Title(), Shown::N0(first.amount));
    }
    if (_data && _data->receiveItems.empty() && _data->receiveCurrencies.empty() && _data->receiveGold >= 1) {
        return UI::Format(UIFormatKeys::UI_FORMAT_GOLD, Shown::N0(_data->receiveGold));
    }
    return LanguageManager::GetUnknowTitle();
}

std::string UICashShopItem::BuildDescription() const {
    if (_data && !_data->receiveItems.empty() && _data->receiveItems.front().item) {
        return _data->receiveItems.front().item->Description();
    }
    return BuildTitle();
}

// Also runs without an offer. Every part then gets an empty or zero value, so nothing of the offer
// shown before stays behind.
void UICashShopItem::UpdateData() {
    const std::string title = _data ? _data->Title() : std::string();
    const std::string description = _data ? _data->Description() : std::string();
    // The offer's own title and description win; the built ones only stand in for empty texts.
    UI::SetFormat(uiTextTitle, formatKeyTitle, title.empty() ? BuildTitle() : title);
    UI::SetFormat(uiTextDescription, formatKeyDescription, description.empty() ? BuildDescription() : description);
    SetImageGameDataIcon(imageIcon, _data);
    SetRawImageExternalTexture(rawImageExternalIcon, _data ? _data->externalIconUrl : std::string());
    UpdatePrices();
    // An offer that gives no gold does not say so.
    const int receiveGold = _data ? _data->receiveGold : 0;
    UI::SetFormatIf(receiveGold > 0, uiTextReceiveGold, formatKeyReceiveGold, Shown::N0(receiveGold));
    // The amount has its own text only when the offer has exactly one item entry; with two or
    // more, a single number would not say which item it belongs to.
    const bool hasSingleItem = _data && _data->receiveItems.size() == 1;
    UI::SetFormatIf(hasSingleItem, uiTextSingleItemAmount, formayKeySingleItemAmount,
                    Shown::N0(hasSingleItem ? _data->receiveItems.front().amount : 0));
    if (uiReceiveCurrencies) {
        uiReceiveCurrencies->SetData(_data ? GameDataHelpers::CombineCurrencies(_data->receiveCurrencies)
                                           : CurrencyMap{});
    }
    if (uiReceiveItems) {
        uiReceiveItems->SetData(_data ? GameDataHelpers::CombineItems(_data->receiveItems) : ItemMap{});
    }
    // Tested separately, so an offer with both prices shows both groups of objects.
    UI::SetActive(cashObjects, _data && _data->sellPriceCash > 0);
    UI::SetActive(goldObjects, _data && _data->sellPriceGold > 0);
    UI::SetActive(showButton, _data && _data->model);
}

// Opens nothing without an offer, without the global scene UI, or when the playing character does
// not meet the requirement.
void UICashShopItem::BuyMessageDialog() {
    UISceneGlobal* global = UISceneGlobal::Singleton();
    if (!_data || !global || !_data->requirement.HasRequirement(GameInstance::PlayingCharacterEntity())) {
        return;
    }
    global->ShowInputDialog(IntegerInputDialog{
        .title = LanguageManager::GetText(UITextKeys::UI_BUY_ITEM),
        .description = LanguageManager::GetText(UITextKeys::UI_BUY_ITEM_DESCRIPTION),
        // The answer buys the offer that was asked about, even if the view shows another by then.
        .onConfirm =
            [self = Engine::Ref(this), offer = _data](int amount) {
                // The answer comes later, when the entry or its shop may be gone, so both are
                // tested here and not when the dialog opens.
                if (self && self->uiCashShop) {
                    self->uiCashShop->Buy(offer->DataId(), CashShopItemCurrencyType::CASH, amount);
                }
            },
        .minAmount = 1,
        .maxAmount = kMaxAskedAmount,
        .defaultAmount = 1,
    });
}

// The amount comes from the caller, not from the amount field. The gold variant below differs only
// in the currency it sends.
void UICashShopItem::OnClickBuy(int amount) {
    if (uiCashShop && _data) {
        uiCashShop->Buy(_data->DataId(), CashShopItemCurrencyType::CASH, amount);
    }
}

void UICashShopItem::OnClickBuyWithGold(int amount) {
    if (uiCashShop && _data) {
        uiCashShop->Buy(_data->DataId(), CashShopItemCurrencyType::GOLD, amount);
    }
}

void UICashShopItem::ShowModel() {
    if (uiCashShop && _data && _data->model) {
        uiCashShop->ShowModel(_data);
    }
}

void UICashShopItem::LoadExternalIcon() {
    if (_data) {
        // The same load as the view's own, so that of two loads the one asked for last counts.
        SetRawImageExternalTexture(rawImageExternalIcon, _data->externalIconUrl);
    }
}

void UICashShop::Describe(Engine::Fields& fields) {
    UIShopPanel::Describe(fields);
    FENWYR_FIELDS(fields, cameraObj, UImodelPreview, modelTransform);
    fields.Action("Refresh", this, &UICashShop::Refresh);
    fields.Action("HideModel", this, &UICashShop::HideModel);
    fields.Action("GenerateList", this, &UICashShop::GenerateList);
}

void UICashShop::OnEnable() {
    // Cleared on opening, so that a purchase left without an answer when the shop was last closed
    // does not block new ones.
    _busy = false;
    UIShopPanel::OnEnable();
    Refresh();
}

void UICashShop::Refresh() {
    if (!GameInstance::ClientCashShopHandlers) {
        return;
    }
    GameInstance::ClientCashShopHandlers->RequestCashShopInfo(
        AnswerToView(this, &UICashShop::ResponseInfo, &ClientCashShopActions::ResponseCashShopInfo));
}

void UICashShop::ResponseInfo(const ResponseContext& context, AckResponseCode responseCode,
                              const ResponseCashShopInfoMessage& response) {
    // Runs before the error check, so the shared handling sees failed answers as well. After an
    // error the cash and the list stay as they were.
    ClientCashShopActions::ResponseCashShopInfo(context, responseCode, response);
    if (ShowUnhandledResponseMessageDialog(responseCode, response.message)) {
        return;
    }
    ShowCash(response.cash);
    // Has to come before GenerateList, which takes no ids and builds from what was loaded here.
    Load(GameInstance::CashShopItems, response.cashShopItemIds);
    GenerateList();
}

void UICashShop::GenerateList() {
    Generate([this](UICashShopItem& entry, CashShopItem* item) {
        // Without this link the entry's buy and model actions do nothing. The dialog gets the same
        // link in FillDialog.
        entry.uiCashShop = this;
        entry.SetData(item);
    });
}

void UICashShop::FillDialog(UICashShopItem& dialog, UICashShopItem& entry) {
    dialog.uiCashShop = this;
    dialog.SetData(entry.Data());
}

void UICashShop::Buy(int dataId, CashShopItemCurrencyType currencyType, int amount) {
    if (_busy || !GameInstance::ClientCashShopHandlers) {
        return;
    }
    // The flag takes the result of the request, so one that reports false leaves the shop free to
    // try again.
    _busy = GameInstance::ClientCashShopHandlers->RequestCashShopBuy(
        {.dataId = dataId, .currencyType = currencyType, .amount = amount},
        AnswerToView(this, &UICashShop::ResponseBuy, &ClientCashShopActions::ResponseCashShopBuy));
}

void UICashShop::ResponseBuy(const ResponseContext& context, AckResponseCode responseCode,
                             const ResponseCashShopBuyMessage& response) {
    // Cleared before the error check, because a refused purchase must free the shop just as a
    // successful one does.
    _busy = false;
    ClientCashShopActions::ResponseCashShopBuy(context, responseCode, response);
    if (ShowUnhandledResponseMessageDialog(responseCode, response.message)) {
        return;
    }
    ShowReward(response.rewardGold, response.rewardItems, UITextKeys::UI_CASH_SHOP_ITEM_BOUGHT);
    Refresh();
}

void UICashShop::ShowModel(const CashShopItem* item) {
    if (!item || !item->model) {
        return;
    }
    UI::SetActive(cameraObj, true);
    UI::SetActive(UImodelPreview, true);
    // The model shown before is removed first, so that models do not pile up in the preview.
    GenericUtils::RemoveChildren(modelTransform);
    if (modelTransform) {
        Instantiate(*item->model, {.parent = modelTransform});
    }
}

std::vector<CashShopItem*> UICashShopUtils::GetFilteredList(const std::vector<CashShopItem*>& list,
                                                            std::vector<std::string>& filterCategories) {
    return UICashShop::GetFilteredList(list, filterCategories);
}

// Undoes ShowModel: the model is removed, not just hidden, so the next preview starts empty.
void UICashShop::HideModel() {
    GenericUtils::RemoveChildren(modelTransform);
    UI::SetActive(cameraObj, false);
    UI::SetActive(UImodelPreview, false);
}

} // namespace Fenwyr
