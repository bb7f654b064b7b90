#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/replication/messaging/request.hpp"
#include "engine/scene/component.hpp"
#include "services/auction/auction_records.hpp"
#include "ui/framework/wrappers.hpp"
#include "ui/items/view/ui_character_item_data.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

class UICharacterItem;

/// Puts an item of the bag up for auction: its amount, start and buy-out prices, the duration with its fee, a question,
/// and then the create request to the game server.
class UICreateAuction final : public Engine::Component {
public:
    InputFieldRef inputCreateAuctionAmount;
    InputFieldRef inputCreateAuctionStartPrice;
    InputFieldRef inputCreateAuctionBuyoutPrice;
    TextRef textAuctionCreateDuration;
    UILocaleKeySetting formatKeyRequireGold = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD;
    UILocaleKeySetting formatKeyRequireGoldNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD_NOT_ENOUGH;
    TextRef textAuctionCreatePrice;
    /// The item to sell, one of the playing character's bag.
    Engine::Ref<UICharacterItem> uiItem;
    /// After a create that the game server accepted.
    Engine::Event<> onCreateAuction;
    /// Shown while the request is on its way.
    NodeRef wait;

    /// Lists the actions `OnClickAddItem`, `OnClickCreateAuction`, `OnClickNextDurationOption`,
    /// `OnClickPreviousDurationOption`, `SelectDurationOption`, `LoadDurationOptions` and `OnEnableAsync`.
    void Describe(Engine::Fields& fields) override;

    bool IsBusy() const { return _busy; }
    int CurrentItemCount() const { return _currentItemCount; }
    int DurationOptionIndex() const { return _durationOptionIndex; }

    /// Asks first; its Yes creates.
    void OnClickAddItem();
    void OnClickCreateAuction();
    void OnClickNextDurationOption();
    void OnClickPreviousDurationOption();
    void SelectDurationOption(int index);
    void LoadDurationOptions();
    /// For the screen's setup to call when it shows the screen: reads how many auctions the player has.
    void OnEnableAsync();
    /// The user's number of auctions; -1 when the service cannot say.
    Engine::Task<int> GetCurrentItemCountAsync();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> ReadCurrentItemCount();
    /// Sends the create request for the stack of the bag with this id, if it is still there.
    void CreateAuctionOf(const std::string& itemId);
    /// The duration and the fee, in the current language.
    void RefreshTexts();
    void OnUpdateData(const UICharacterItemData& data);
    void OnAmountChanged(const std::string& text);
    void OnStartPriceChanged(const std::string& text);
    void OnBuyoutPriceChanged(const std::string& text);
    void OnCreateAuction(AckResponseCode code, const Auction::ResponseCreateAuctionMessage& response);

    std::vector<Auction::DurationOption> _durationOptions;
    int _durationOptionIndex = 0;
    bool _busy = false;
    int _currentItemCount = -1;
    /// The stack whose amount the amount input was last given.
    std::string _shownItemId;
};

} // namespace Fenwyr
