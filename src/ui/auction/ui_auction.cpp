/*
 * Shows pages of auctions read through the auction service's REST client and sends bids, buy-outs
 * and cancellations through the auction house of the network manager. The list mode and a page
 * number decide which request `LoadPage` makes; `ShowPage` then empties the list and rebuilds its
 * rows from the answer. Missing or refused access details lead to `GetClientConfigAsync`, which
 * asks until it succeeds and then refreshes. Selecting a row copies its auction into the detail
 * view, and closing that view drops the selection again. Answers arrive later, so load numbers and
 * auction ids are compared before an answer is shown.
 */
#include "ui/auction/ui_auction.hpp"

#include "characters/player_character.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "engine/scene/node.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/response_dialogs.hpp"
#include "records/extensions/text_forms.hpp"
#include "services/auction/auction_house.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <algorithm>

namespace Fenwyr {

using Auction::AuctionData;
using Auction::AuctionListResponse;
using Auction::RestResult;

namespace {

// Both ends are valid levels: `UpdateLevel` clamps typed numbers into 1 to 120, and a field
// without a number stands for its own end of the range.
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 120;

/// Compared in upper case, where the dotless and the dotted i of Turkish meet.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return Engine::Text::ToUpper(a) == Engine::Text::ToUpper(b);
}

} // namespace

namespace AuctionViews {

Auction::AuctionHouse* House() {
    BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    return manager ? &Auction::AuctionHouse::Of(*manager) : nullptr;
}

// The pointer leads into the auction house itself, so the callers here fetch it for each operation
// instead of keeping it. A client that is not null can still lack its address or key, which
// `LoadPage` tests separately.
const Auction::AuctionRestClient* ClientService() {
    Auction::AuctionHouse* house = House();
    return house ? &house->AuctionRestClientForClient : nullptr;
}

} // namespace AuctionViews

// One auction

void UIAuction::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyBidPrice, formatKeyBuyoutPrice, formatKeySellerName, formatKeyBuyerName,
                  formatKeyTimeLeft, inputBidPrice, textBidPrice, textBuyoutPrice, textSellerName, textBuyerName,
                  textTimeLeft, uiItem, auctionEndedObjects, underAuctioningObjects, boughtOutObjects,
                  notBoughtOutObjects);
    // The cast picks the overload without a parameter; the bare name would be ambiguous, since
    // `OnClickBid` also exists with a price.
    fields.Action("OnClickBid", this, static_cast<void (UIAuction::*)()>(&UIAuction::OnClickBid));
    fields.Action("OnClickBuyout", this, &UIAuction::OnClickBuyout);
    fields.Action("OnClickCancelAuction", this, &UIAuction::OnClickCancelAuction);
    fields.Action("Refresh", this, &UIAuction::Refresh);
}

// Whole minutes are split up and the rest is dropped: 93,784,000 ms are 1563 minutes, which give 1
// day (1563 / 1440), 2 hours (26 % 24) and 3 minutes (1563 % 60). A negative span counts as 0, and
// so does anything under a minute.
std::string UIAuction::TimeLeftText(std::int64_t milliseconds) {
    const std::int64_t minutes = std::max<std::int64_t>(0, milliseconds) / 60'000;
    return Engine::Text::Format(LanguageManager::GetText("UI_AUCTION_TIME_LEFT_PARTS", "{0} Days {1} Hrs. {2} Min."),
                                minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

// Seller and buyer names are free text from the record, so they pass through `Markup::Literal`
// before they enter a format; the prices and the time are built from numbers here.
void UIAuction::UpdateData() {
    const AuctionData& auction = _data;
    UI::SetFormat(textBidPrice, formatKeyBidPrice, Shown::N0(auction.bidPrice));
    UI::SetFormat(textBuyoutPrice, formatKeyBuyoutPrice, Shown::N0(auction.buyoutPrice));
    UI::SetFormat(textSellerName, formatKeySellerName, Engine::Markup::Literal(auction.sellerName));
    UI::SetFormat(textBuyerName, formatKeyBuyerName, Engine::Markup::Literal(auction.buyerName));
    UI::SetFormat(textTimeLeft, formatKeyTimeLeft, TimeLeftText(auction.timeLeft));
    if (uiItem) {
        // The record carries its item in serialized form. Only the first item read from it is
        // shown, and data that yields none hides the item view, so that a reused row does not keep
        // the item of its former auction.
        const std::vector<CharacterItem> items = ReadItems(auction.itemData);
        if (!items.empty()) {
            uiItem->Setup(UICharacterItemData(items.front(), InventoryType::Unknow), GameInstance::PlayingCharacter(),
                          0);
            uiItem->Show();
        } else {
            uiItem->Hide();
        }
    }
    // Ended and bought out are two separate states with their own object lists, so an auction that
    // ran out without a buyer shows as ended and not bought out.
    UI::Switch(auction.isEnd, auctionEndedObjects, underAuctioningObjects);
    UI::Switch(auction.isBuyout, boughtOutObjects, notBoughtOutObjects);
}

void UIAuction::OnClickBid() {
    if (const std::optional<int> price = UI::WholeNumberIn(inputBidPrice.Get())) {
        OnClickBid(*price);
    }
}

void UIAuction::OnClickBid(int bidPrice) {
    Auction::AuctionHouse* house = AuctionViews::House();
    if (!house) {
        return;
    }
    // Unlike a buy-out or a cancellation, a bid neither sets `_busyWith` nor closes the view; a
    // success only reads the auction again to show its new state.
    house->Bid({.auctionId = _data.id, .price = bidPrice},
               [self = Engine::Ref<UIAuction>(this)](const ResponseContext&, AckResponseCode code,
                                                     const Auction::ResponseBidMessage& response) {
                   // The dialog call stands first in the condition, so a refusal is reported even
                   // if the view has gone; only the refresh needs a living view.
                   if (!ShowUnhandledResponseMessageDialog(code, response.message) && self) {
                       self->Refresh();
                   }
               });
}

void UIAuction::OnClickBuyout() {
    Auction::AuctionHouse* house = AuctionViews::House();
    // A move already on its way, a finished auction or a missing auction house all end the same
    // way: the view closes and nothing is sent. This is what keeps a second click from sending a
    // second buy-out.
    if (IsBusy() || _data.isBuyout || _data.isEnd || !house) {
        Hide();
        return;
    }
    // Set before the request goes out, so that `IsBusy` already holds when the answer or another
    // click comes. The id is also captured in the callback, because `_data` may describe another
    // auction by then.
    _busyWith = _data.id;
    house->Buyout({.auctionId = _data.id},
                  [self = Engine::Ref<UIAuction>(this), id = _data.id](const ResponseContext&, AckResponseCode code,
                                                                       const Auction::ResponseBuyoutMessage& response) {
                      OnMoveAnswered(self, id, code, response.message);
                  });
}

void UIAuction::OnClickCancelAuction() {
    Auction::AuctionHouse* house = AuctionViews::House();
    if (IsBusy() || _data.isBuyout || _data.isEnd || !house) {
        // The early way out hides the item view as well, as `OnMoveAnswered` does after a success.
        UI::SetVisible(uiItem.Get(), false);
        Hide();
        return;
    }
    _busyWith = _data.id;
    house->CancelAuction({.auctionId = _data.id}, [self = Engine::Ref<UIAuction>(this), id = _data.id](
                                                      const ResponseContext&, AckResponseCode code,
                                                      const Auction::ResponseCancelAuctionMessage& response) {
        OnMoveAnswered(self, id, code, response.message);
    });
}

// An empty `_busyWith` equals no id, so an idle view is never busy. After a reload the comparison
// is with the new auction, which can be acted on while the old one's answer is still awaited.
bool UIAuction::IsBusy() const {
    return _busyWith == _data.id;
}

void UIAuction::OnMoveAnswered(const Engine::Ref<UIAuction>& self, int auctionId, AckResponseCode code,
                               UITextKeys message) {
    // Only the lock of this very move is released. If the view sent a move for auction 7, was
    // reloaded with auction 9 and sent one for that too, the answer for 7 finds 9 here and leaves
    // it locked.
    if (self && self->_busyWith == auctionId) {
        self->_busyWith.reset();
    }
    // The message is shown even when the view has gone.
    const bool failed = ShowUnhandledResponseMessageDialog(code, message);
    // A view that a reload has given another auction meanwhile goes on showing that one.
    if (failed || !self || self->_data.id != auctionId) {
        return;
    }
    self->Refresh();
    UI::SetVisible(self->uiItem.Get(), false);
    // A row that leaves the list takes the details of its auction with it.
    if (self->IsSelected() && self->selectionManager) {
        self->selectionManager->Deselect(self.Get());
    }
    self->Hide();
}

void UIAuction::Refresh() {
    (void)RefreshAsync();
}

Engine::Task<> UIAuction::RefreshAsync() {
    const Auction::AuctionRestClient* service = AuctionViews::ClientService();
    if (!service) {
        co_return;
    }
    // The id is kept from before the wait, because a reload can call `SetData` on this view
    // meanwhile. An answer for auction 7 is dropped if the view shows auction 9 by the time it
    // arrives.
    const int id = _data.id;
    const RestResult<AuctionData> answer = co_await service->GetAuction(id);
    if (!answer.IsError() && _data.id == id) {
        SetData(*answer.record);
    }
}

// The list

void UIAuctionList::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyPage, formatKeyTitle, listMode, uiDialog, uiPrefab, uiContainer, inputBidPrice,
                  textPage, limitPerPage, reconnectDelayInMilliseconds, searchByNameText, requiredMinLevelText,
                  requiredMaxLevelText, warriorToggle, suraToggle, ninjaToggle, shamanToggle);
    fields.Action("GoToPage", this, &UIAuctionList::GoToPage);
    fields.Action("Refresh", this, &UIAuctionList::Refresh);
    fields.Action("RefreshIfActive", this, &UIAuctionList::RefreshIfActive);
    fields.Action("Reset", this, &UIAuctionList::Reset);
    fields.Action("SearchBySellerName", this, &UIAuctionList::SearchBySellerName);
    fields.Action("SearchByItemName", this, &UIAuctionList::SearchByItemName);
    fields.Action("GetAuctionsByASC", this, &UIAuctionList::GetAuctionsByASC);
    fields.Action("GetAuctionsByDESC", this, &UIAuctionList::GetAuctionsByDESC);
    fields.Action("RemoveBuyHistory", this, &UIAuctionList::RemoveBuyHistory);
    fields.Action("RemoveSellHistory", this, &UIAuctionList::RemoveSellHistory);
    fields.Action("OnClickNextPage", this, &UIAuctionList::OnClickNextPage);
    fields.Action("OnClickPreviousPage", this, &UIAuctionList::OnClickPreviousPage);
    fields.Action("ToggleWarrior", this, &UIAuctionList::ToggleWarrior);
    fields.Action("ToggleSura", this, &UIAuctionList::ToggleSura);
    fields.Action("ToggleNinja", this, &UIAuctionList::ToggleNinja);
    fields.Action("ToggleShaman", this, &UIAuctionList::ToggleShaman);
    fields.Action("UpdateCharacterClass", this, &UIAuctionList::UpdateCharacterClass);
    fields.Action("UpdateLevel", this, &UIAuctionList::UpdateLevel);
    fields.Action("OnClickBid", this, &UIAuctionList::OnClickBid);
    fields.Action("OnClickBuyout", this, &UIAuctionList::OnClickBuyout);
    fields.Action("OnClickCancelAuction", this, &UIAuctionList::OnClickCancelAuction);
    fields.Action("GetClientConfig", this, &UIAuctionList::GetClientConfig);
}

UIList& UIAuctionList::CacheList() const {
    return UIList::Of(*this, uiPrefab.Get(), uiContainer.Get());
}

// The mode is set on each fetch, so it holds no matter which method asks for the manager first.
UIAuctionSelectionManager& UIAuctionList::CacheSelectionManager() const {
    UIAuctionSelectionManager& manager = UIAuctionSelectionManager::Of(*this);
    manager.selectionMode = UISelectionMode::Toggle;
    return manager;
}

// Each handler is removed before it is added, so that enabling the window repeatedly leaves one
// registration. This matters for the selection events above all, since `OnDisable` does not detach
// them.
void UIAuctionList::OnEnable() {
    UIAuctionSelectionManager& manager = CacheSelectionManager();
    manager.eventOnSelected.Remove(this, &UIAuctionList::OnSelect);
    manager.eventOnSelected.Add(this, &UIAuctionList::OnSelect);
    manager.eventOnDeselected.Remove(this, &UIAuctionList::OnDeselect);
    manager.eventOnDeselected.Add(this, &UIAuctionList::OnDeselect);
    if (uiDialog) {
        uiDialog->onHide.Remove(this, &UIAuctionList::OnDialogHide);
        uiDialog->onHide.Add(this, &UIAuctionList::OnDialogHide);
    }
    // The page text reads 1 of 1 until the first answer brings the real numbers.
    _page = 1;
    UI::SetFormat(textPage.Get(), formatKeyPage, 1, 1);
    GoToPage(1);
}

void UIAuctionList::OnDisable() {
    if (uiDialog) {
        uiDialog->onHide.Remove(this, &UIAuctionList::OnDialogHide);
    }
    // The selection handlers are still attached here, so dropping the selection runs `OnDeselect`,
    // which closes the detail view along with the window.
    CacheSelectionManager().DeselectSelectedUI();
}

void UIAuctionList::GoToPage(int page) {
    (void)LoadPage(page);
}

void UIAuctionList::Refresh() {
    GoToPage(_page);
}

void UIAuctionList::RefreshIfActive() {
    if (GetNode().IsActive()) {
        Refresh();
    }
}

// `_page` is set before the load, because every later `Refresh` reads it, including the one that
// follows a renewed client configuration.
void UIAuctionList::SetMode(ListMode mode) {
    listMode = mode;
    _page = 1;
    GoToPage(1);
}

Engine::Task<> UIAuctionList::LoadPage(int page) {
    const Auction::AuctionRestClient* service = AuctionViews::ClientService();
    if (!service) {
        co_return;
    }
    // Without an address or a key no request is made. `GetClientConfig` refreshes once it has
    // them, and that reload takes `_page` and not the `page` passed here, which is why the callers
    // in this class set `_page` first.
    if (service->apiUrl.empty() || service->secretKey.empty()) {
        GetClientConfig();
        co_return;
    }
    // Each load takes the next number and compares it after the wait. With loads 4 and 5 under
    // way, the answer to 4 finds `_loadNumber` at 5 and is dropped, in whichever order the two
    // arrive.
    const int loadNumber = ++_loadNumber;
    const RestResult<AuctionListResponse> answer = co_await RequestPage(service, page);
    // A later load has started meanwhile: its answer is the one shown.
    if (loadNumber != _loadNumber) {
        co_return;
    }
    ShowPage(answer);
}

Engine::Task<RestResult<AuctionListResponse>> UIAuctionList::RequestPage(const Auction::AuctionRestClient* service,
                                                                         int page) {
    const int limit = limitPerPage;
    switch (listMode) {
    case ListMode::Empty:
    case ListMode::Browse:
        co_return co_await service->GetAuctionList(limit, page);
    case ListMode::SellHistory:
        co_return co_await service->GetSellHistoryList(limit, page);
    case ListMode::BuyHistory:
        co_return co_await service->GetBuyHistoryList(limit, page);
    // The seller's name is read from the input at each load, so turning a page uses the text as it
    // stands then. The item searches below use the stored `_searchByItemName`, which later typing
    // does not change.
    case ListMode::Search_Seller_Name:
        co_return co_await service->GetAuctionListBySellerName(UI::TextOf(searchByNameText.Get()), limit, page);
    case ListMode::Search_Item_Name:
    case ListMode::ItemList:
        co_return co_await service->GetAuctionListByItemName(_searchByItemName, limit, page);
    case ListMode::Buyout_DESC:
        co_return co_await service->OrderListByPriceDESC(limit, page);
    case ListMode::Buyout_ASC:
        co_return co_await service->OrderListByPriceASC(limit, page);
    case ListMode::RemoveBuyHistory:
        // Removed once: a refresh or a reopening shows the emptied history and removes nothing more.
        listMode = ListMode::BuyHistory;
        co_return co_await service->RemoveBuyHistoryList();
    case ListMode::RemoveSellHistory:
        listMode = ListMode::SellHistory;
        co_return co_await service->RemoveSellHistoryList();
    }
    // Reached only if `listMode` holds a number outside the enumerators, as an enum over int can;
    // the result then carries no page of its own.
    co_return RestResult<AuctionListResponse>{};
}

void UIAuctionList::ShowPage(const RestResult<AuctionListResponse>& answer) {
    UIAuctionSelectionManager& manager = CacheSelectionManager();
    // The selection is dropped while its row still exists, so that `OnDeselect` can take the
    // detail view off the row's `clones` and hide it before the rows are cleared.
    manager.DeselectSelectedUI();
    manager.Clear();
    CacheList().HideAll();
    // A network error leaves the list empty and stops there: it starts no retry and does not count
    // towards `_httpRetries`.
    if (answer.isNetworkError) {
        return;
    }
    if (answer.isHttpError) {
        // A refused read usually means a stale token: one fresh one at once, then one every so often.
        const int delay = _httpRetries > 0 ? reconnectDelayInMilliseconds : 0;
        ++_httpRetries;
        (void)GetClientConfigAsync(delay);
        return;
    }
    // Any answer without an error ends the series, so the next HTTP error gets its first retry
    // without a delay again.
    _httpRetries = 0;
    if (!answer.record) {
        return;
    }
    const AuctionListResponse& list = *answer.record;
    manager.Rebuild(CacheList(), list.list,
                    [](int, const AuctionData& auction, UIAuction& ui) { ui.SetData(auction); });
    // The page number shown is the one the service reports. `_totalPage` changes only on a good
    // read, so `OnClickNextPage` keeps its last known limit after an error.
    UI::SetFormat(textPage.Get(), formatKeyPage, list.page, list.totalPage);
    _totalPage = list.totalPage;
}

void UIAuctionList::GetClientConfig() {
    (void)GetClientConfigAsync(0);
}

// Runs as a single loop: while one is asking, further calls return at once, so several refused
// loads do not multiply the requests. It goes on until an answer succeeds, pausing between tries,
// by default 5000 ms or 5 seconds, also while there is no auction house to ask.
Engine::Task<> UIAuctionList::GetClientConfigAsync(int firstDelayInMilliseconds) {
    if (_askingForConfig) {
        co_return;
    }
    _askingForConfig = true;
    if (firstDelayInMilliseconds > 0) {
        co_await Engine::RealSeconds(static_cast<float>(firstDelayInMilliseconds) / 1000.0f);
    }
    while (true) {
        Auction::AuctionHouse* house = AuctionViews::House();
        if (house) {
            const Engine::Response<Auction::ResponseClientConfigMessage> answer =
                co_await house->GetAuctionClientConfig();
            if (answer.code == AckResponseCode::Success) {
                break;
            }
        }
        co_await Engine::RealSeconds(static_cast<float>(reconnectDelayInMilliseconds) / 1000.0f);
    }
    // Cleared before the refresh, because the reload may itself find the configuration wanting and
    // call `GetClientConfig`, which would return at once if the flag were still set.
    _askingForConfig = false;
    Refresh();
}

void UIAuctionList::OnClickNextPage() {
    // Held between 1 and the last page: on page 3 of 3 the inner minimum gives 3 again. Before the
    // first good read `_totalPage` is 0, and the outer maximum then keeps the page at 1.
    _page = std::max(1, std::min(_page + 1, _totalPage));
    Refresh();
}

void UIAuctionList::OnClickPreviousPage() {
    _page = std::max(_page - 1, 1);
    Refresh();
}

void UIAuctionList::SearchBySellerName() {
    // An empty name changes nothing, so the current mode and page stay as they are.
    if (searchByNameText && !UI::TextOf(searchByNameText.Get()).empty()) {
        SetMode(ListMode::Search_Seller_Name);
    }
}

void UIAuctionList::GetAuctionsByASC() {
    SetMode(ListMode::Buyout_ASC);
}

void UIAuctionList::GetAuctionsByDESC() {
    SetMode(ListMode::Buyout_DESC);
}

void UIAuctionList::RemoveBuyHistory() {
    SetMode(ListMode::RemoveBuyHistory);
}

void UIAuctionList::RemoveSellHistory() {
    SetMode(ListMode::RemoveSellHistory);
}

// Works in two ways. With a text it looks for an item with that title and searches by the item's
// default title; without one it collects the ids of all items that pass the filters. Items with
// `restrictDealing` are left out of both.
void UIAuctionList::SearchByItemName() {
    if (!searchByNameText) {
        return;
    }
    _searchByItemName.clear();
    const std::string text = UI::TextOf(searchByNameText.Get());
    if (text.empty()) {
        // The level fields are read only now, since typing into them does not by itself change the
        // filter here. The class flags are used as the toggle actions last left them.
        UpdateLevel();
        for (const auto& [dataId, item] : GameInstance::Items) {
            if (item && !item->restrictDealing && AddItem(*item)) {
                // Builds a list separated by commas without one at the front: the ids 12 and 40
                // give "12,40".
                _searchByItemName += (_searchByItemName.empty() ? "" : ",") + std::to_string(dataId);
            }
        }
        listMode = ListMode::ItemList;
    } else {
        for (const auto& [dataId, item] : GameInstance::Items) {
            if (!item || item->restrictDealing) {
                continue;
            }
            // The first item with a matching title decides, and the rest are not looked at.
            if (std::string name = GetDefaultName(*item, text); !name.empty()) {
                _searchByItemName = std::move(name);
                break;
            }
        }
        listMode = ListMode::Search_Item_Name;
    }
    _page = 1;
    GoToPage(1);
}

// Lets the player search in a displayed language while the service is asked for the default title.
// If an item's default title is "Sword" and one of its language titles is "Schwert", then
// "schwert" returns "Sword". The current title, plain or in its display format, and the default
// title itself match as well.
std::string UIAuctionList::GetDefaultName(const BaseItem& item, std::string_view text) const {
    std::string compared;
    if (!item.languageSpecificTitles.empty()) {
        for (const LanguageData& title : item.languageSpecificTitles) {
            if (SameIgnoringCase(title.value, text)) {
                return item.defaultTitle;
            }
        }
        compared = item.Title();
    } else {
        const std::string title = item.Title();
        compared = UI::Format(formatKeyTitle, title);
        if (SameIgnoringCase(title, text)) {
            return item.defaultTitle;
        }
    }
    return SameIgnoringCase(compared, text) || SameIgnoringCase(item.defaultTitle, text) ? item.defaultTitle
                                                                                         : std::string();
}

bool UIAuctionList::AddItem(const BaseItem& item) const {
    const IItem* kind = &item;
    // Only these kinds are filtered, and of them only the ones that carry a requirement. Every
    // other item passes, whatever the levels and classes chosen.
    if (IsEquipment(kind) || IsPotion(kind) || IsSkill(kind) || IsPet(kind) || IsMount(kind)) {
        if (const auto* withRequirement = dynamic_cast<const IItemWithRequirement*>(kind)) {
            const ItemRequirement& requirement = withRequirement->Requirement();
            // Level 0 asks for no level, which is level 1, or the filter would hide every such item.
            return CanAddItem(std::max(requirement.level, kLowestLevel), requirement.availableClasses);
        }
    }
    return true;
}

// Both level limits are inclusive. One switched-off class among the item's classes is enough to
// reject it: an item for Warrior and Ninja goes as soon as Ninja is off. An empty class list, null
// entries and other class ids do not restrict anything.
bool UIAuctionList::CanAddItem(int level, const std::vector<PlayerCharacter*>& availableClasses) const {
    if (level < _requiredMinLevel || level > _requiredMaxLevel) {
        return false;
    }
    for (const PlayerCharacter* playerClass : availableClasses) {
        if (!playerClass) {
            continue;
        }
        const std::string& id = playerClass->Id();
        if ((id == "Warrior" && !_warrior) || (id == "Ninja" && !_ninja) || (id == "Sura" && !_sura) ||
            (id == "Shaman" && !_shaman)) {
            return false;
        }
    }
    return true;
}

// Takes the flags from the real state of the toggles, while `ToggleWarrior` and its siblings
// merely flip them. A toggle that is not assigned leaves its flag as it was.
void UIAuctionList::UpdateCharacterClass() {
    const auto read = [](const ToggleRef& toggle, bool& flag) {
        if (toggle) {
            flag = toggle->IsOn();
        }
    };
    read(warriorToggle, _warrior);
    read(suraToggle, _sura);
    read(ninjaToggle, _ninja);
    read(shamanToggle, _shaman);
}

void UIAuctionList::UpdateLevel() {
    const std::optional<int> minimum = UI::WholeNumberIn(requiredMinLevelText.Get());
    _requiredMinLevel = minimum ? std::clamp(*minimum, kLowestLevel, kHighestLevel) : kLowestLevel;
    // A maximum that is no number means no upper limit, as after `Reset`.
    const std::optional<int> maximum = UI::WholeNumberIn(requiredMaxLevelText.Get());
    // The maximum never falls below the minimum, which is therefore worked out first: a minimum of
    // 50 with a maximum of 30 gives 50 to 50. A maximum of 500 is cut to 120.
    _requiredMaxLevel =
        maximum ? std::max(std::clamp(*maximum, kLowestLevel, kHighestLevel), _requiredMinLevel) : kHighestLevel;
}

void UIAuctionList::Reset() {
    _requiredMinLevel = kLowestLevel;
    _requiredMaxLevel = kHighestLevel;
    _searchByItemName.clear();
    UI::SetInput(searchByNameText, "");
    UpdateCharacterClass();
    UpdateLevel();
    // A seller search reads the name that has just been emptied, and a nameless seller is never asked for.
    if (listMode == ListMode::Search_Seller_Name) {
        listMode = ListMode::Browse;
    }
    _page = 1;
    GoToPage(1);
}

UIAuction* UIAuctionList::SelectedEntry() const {
    return CacheSelectionManager().SelectedUI();
}

void UIAuctionList::OnClickBid() {
    UIAuction* selected = SelectedEntry();
    if (!selected) {
        return;
    }
    // The price comes from the window's own input and not from the row's, hence the overload that
    // takes a number.
    if (const std::optional<int> price = UI::WholeNumberIn(inputBidPrice.Get())) {
        selected->OnClickBid(*price);
    }
}

void UIAuctionList::OnClickBuyout() {
    UIAuction* selected = SelectedEntry();
    IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get();
    if (!selected || !dialogs) {
        return;
    }
    // The answer buys what the question was about, even if a reload has put another auction in its place since.
    const AuctionData asked = selected->Data();
    MessageDialog dialog{.title = LanguageManager::GetText("UI_BUY_ITEM", "UI_BUY_ITEM"),
                         .description = LanguageManager::GetText("UI_AUCTION_BUY_QUESTION", "Do you want to buy it?"),
                         .showButtonOkay = false,
                         .showButtonYes = true,
                         .showButtonNo = true};
    dialog.onClickYes = [self = Engine::Ref<UIAuctionList>(this), asked] {
        if (!self) {
            return;
        }
        UIAuctionSelectionManager& manager = self->CacheSelectionManager();
        // Looked up by id, because rows are reused and the one selected at the time of the
        // question may show another auction now. The row's own `OnClickBuyout` still checks
        // whether the auction has ended or is busy.
        for (int index = 0; index < manager.Count(); ++index) {
            if (UIAuction* entry = manager.Get(index); entry && entry->Data().id == asked.id) {
                entry->OnClickBuyout();
                return;
            }
        }
        // The auction is no longer on the loaded page, so the detail view sends the purchase. It
        // needs the copied data first, since its `OnClickBuyout` takes the id from there.
        if (self->uiDialog) {
            self->uiDialog->SetData(asked);
            self->uiDialog->OnClickBuyout();
        }
    };
    dialogs->ShowMessageDialog(std::move(dialog));
}

void UIAuctionList::OnClickCancelAuction() {
    if (UIAuction* selected = SelectedEntry()) {
        selected->OnClickCancelAuction();
    }
}

void UIAuctionList::OnSelect(UIAuction& ui) {
    if (!uiDialog) {
        return;
    }
    // The detail view gets the manager as well, as `OnMoveAnswered` deselects through this
    // pointer.
    uiDialog->selectionManager = &CacheSelectionManager();
    uiDialog->SetData(ui.Data());
    // While selected, the entry hands the details every newer read of its auction, such as after a bid.
    if (std::ranges::find(ui.clones, uiDialog.Get()) == ui.clones.end()) {
        ui.clones.emplace_back(uiDialog.Get());
    }
    uiDialog->Show();
}

void UIAuctionList::OnDeselect(UIAuction& ui) {
    if (!uiDialog) {
        return;
    }
    std::erase(ui.clones, uiDialog.Get());
    // The handler is detached while the view is hidden; otherwise hiding it would lead through
    // `OnDialogHide` into another deselection in the middle of this one.
    uiDialog->onHide.Remove(this, &UIAuctionList::OnDialogHide);
    uiDialog->Hide();
    uiDialog->onHide.Add(this, &UIAuctionList::OnDialogHide);
}

// When the player closes the details, the row is deselected too, so that a new click on it selects
// it instead of toggling it off.
void UIAuctionList::OnDialogHide() {
    CacheSelectionManager().DeselectSelectedUI();
}

} // namespace Fenwyr
