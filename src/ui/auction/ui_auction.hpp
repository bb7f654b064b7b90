#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/replication/messaging/request.hpp"
#include "services/auction/auction_records.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

class BaseItem;
class PlayerCharacter;
class UICharacterItem;

namespace Auction {
class AuctionHouse;
class AuctionRestClient;
template <typename T>
struct RestResult;
} // namespace Auction

/// One auction: as a row of the list, and as the detail view from which the player bids, buys out or cancels.
class UIAuction final : public UISelectionEntry<Auction::AuctionData> {
public:
    UILocaleKeySetting formatKeyBidPrice = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyBuyoutPrice = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeySellerName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyBuyerName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyTimeLeft = UIFormatKeys::UI_FORMAT_SIMPLE;
    InputFieldRef inputBidPrice;
    TextRef textBidPrice;
    TextRef textBuyoutPrice;
    TextRef textSellerName;
    TextRef textBuyerName;
    TextRef textTimeLeft;
    Engine::Ref<UICharacterItem> uiItem;
    NodeList auctionEndedObjects;
    NodeList underAuctioningObjects;
    NodeList boughtOutObjects;
    NodeList notBoughtOutObjects;

    /// Lists the actions `OnClickBid`, `OnClickBuyout`, `OnClickCancelAuction` and `Refresh`.
    void Describe(Engine::Fields& fields) override;

    /// Whether a buy-out or a cancellation of the auction that this view shows is on its way.
    bool IsBusy() const;

    /// With the price of its own bid input; a text that is no whole number sends nothing.
    void OnClickBid();
    void OnClickBid(int bidPrice);
    void OnClickBuyout();
    void OnClickCancelAuction();
    /// Reads the auction again from the service; a failed read, or one answered after the view has moved on to
    /// another auction, changes nothing.
    void Refresh();

    /// "{0} Days {1} Hrs. {2} Min." of a span in milliseconds.
    static std::string TimeLeftText(std::int64_t milliseconds);

private:
    void UpdateData() override;
    /// The answer to a buy-out or a cancellation of that auction, also when the view that sent it has gone.
    static void OnMoveAnswered(const Engine::Ref<UIAuction>& self, int auctionId, AckResponseCode code,
                               UITextKeys message);
    Engine::Task<> RefreshAsync();

    /// The auction whose buy-out or cancellation is on its way. A reload that gives the view another auction leaves
    /// that one free to be bought.
    std::optional<int> _busyWith;
};

using UIAuctionSelectionManager = UISelectionManager<Auction::AuctionData, UIAuction>;

/// The auction-house window: a page of auctions read straight from the auction service in one of its list modes, with
/// class and level filters for the item list, and a detail view of the selected auction.
class UIAuctionList final : public UIBase {
public:
    FENWYR_MEMBER_ENUM(ListMode, int, Empty = 0, Browse = 1, SellHistory = 2, BuyHistory = 3, Search_Seller_Name = 4,
                       Search_Item_Name = 5, Buyout_DESC = 6, Buyout_ASC = 7, RemoveBuyHistory = 8,
                       RemoveSellHistory = 9, ItemList = 10);

    UILocaleKeySetting formatKeyPage = UIFormatKeys::UI_FORMAT_SIMPLE_MIN_BY_MAX;
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    ListMode listMode = ListMode::Browse;
    Engine::Ref<UIAuction> uiDialog;
    Engine::Ref<UIAuction> uiPrefab;
    NodeRef uiContainer;
    InputFieldRef inputBidPrice;
    TextRef textPage;
    int limitPerPage = 20;
    int reconnectDelayInMilliseconds = 5000;
    InputFieldRef searchByNameText;
    InputFieldRef requiredMinLevelText;
    InputFieldRef requiredMaxLevelText;
    ToggleRef warriorToggle;
    ToggleRef suraToggle;
    ToggleRef ninjaToggle;
    ToggleRef shamanToggle;

    /// Lists every operation below that takes no argument as an action, and `GoToPage`.
    void Describe(Engine::Fields& fields) override;

    UIList& CacheList() const;
    UIAuctionSelectionManager& CacheSelectionManager() const;

    int Page() const { return _page; }
    int TotalPage() const { return _totalPage; }
    int RequiredMinLevel() const { return _requiredMinLevel; }
    int RequiredMaxLevel() const { return _requiredMaxLevel; }

    void GoToPage(int page);
    void Refresh();
    void RefreshIfActive();
    void Reset();
    void SearchBySellerName();
    void SearchByItemName();
    void GetAuctionsByASC();
    void GetAuctionsByDESC();
    void RemoveBuyHistory();
    void RemoveSellHistory();
    void OnClickNextPage();
    void OnClickPreviousPage();
    void ToggleWarrior() { _warrior = !_warrior; }
    void ToggleSura() { _sura = !_sura; }
    void ToggleNinja() { _ninja = !_ninja; }
    void ToggleShaman() { _shaman = !_shaman; }
    void UpdateCharacterClass();
    void UpdateLevel();
    void OnClickBid();
    void OnClickBuyout();
    void OnClickCancelAuction();
    /// Asks the game server for the service's address and a fresh token, and then loads the page.
    void GetClientConfig();

    /// Whether an item of that requirement passes the class and level filters.
    bool CanAddItem(int level, const std::vector<PlayerCharacter*>& availableClasses) const;
    /// The item's default title when the text is one of its titles, ignoring letter case; else empty.
    std::string GetDefaultName(const BaseItem& item, std::string_view text) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AddItem(const BaseItem& item) const;
    void SetMode(ListMode mode);
    Engine::Task<> LoadPage(int page);
    Engine::Task<Auction::RestResult<Auction::AuctionListResponse>>
    RequestPage(const Auction::AuctionRestClient* service, int page);
    void ShowPage(const Auction::RestResult<Auction::AuctionListResponse>& answer);
    Engine::Task<> GetClientConfigAsync(int firstDelayInMilliseconds);
    void OnSelect(UIAuction& ui);
    void OnDeselect(UIAuction& ui);
    void OnDialogHide();
    UIAuction* SelectedEntry() const;

    int _page = 1;
    int _totalPage = 0;
    std::string _searchByItemName;
    bool _warrior = true;
    bool _sura = true;
    bool _ninja = true;
    bool _shaman = true;
    int _requiredMinLevel = 1;
    int _requiredMaxLevel = 120;
    /// Counts the reloads that an HTTP error asked for since the last good read.
    int _httpRetries = 0;
    /// A newer load makes an older one's answer stale.
    int _loadNumber = 0;
    bool _askingForConfig = false;
};

namespace AuctionViews {

/// The auction house of the running network manager; null without one.
Auction::AuctionHouse* House();
/// The clients' service client; null without a network manager.
const Auction::AuctionRestClient* ClientService();

} // namespace AuctionViews

} // namespace Fenwyr
