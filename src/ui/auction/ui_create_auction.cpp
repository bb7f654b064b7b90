/*
 * Lets the player put the item stack shown in `uiItem` up for auction, with an amount, a start
 * price, a buy-out price and a duration. The input handlers correct numbers while they are typed.
 * `OnClickAddItem` checks the entries and asks for confirmation, `OnClickCreateAuction` goes ahead
 * directly, and both end in `CreateAuctionOf`, which finds the stack's present slot and sends the
 * request. `_busy` and the `wait` object then span the time until `OnCreateAuction` handles the
 * answer. `OnEnableAsync` separately reads how many auctions the player has, for the limit check.
 */
#include "ui/auction/ui_create_auction.hpp"

#include "core/text/language_manager.hpp"
#include "engine/base/text/text.hpp"
#include "engine/scene/node.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/client/response_dialogs.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "services/auction/auction_house.hpp"
#include "ui/auction/ui_auction.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <algorithm>
#include <limits>

namespace Fenwyr {

namespace {

/// The fee that the screen shows; what is charged is the service's price of the option.
constexpr int kShownFee = 10000;
// Inclusive: `OnClickAddItem` goes on with 1000 and stops at 999.
constexpr int kLowestBuyoutPrice = 1000;

/// Writes the corrected number back without raising the field's change event again. A field that the player has
/// just emptied is left to be typed into, or typing "5" over "10" would give "15".
void Correct(InputFieldWrapper* field, const std::string& text, int lowest) {
    if (!field || Engine::Text::IsBlank(text)) {
        return;
    }
    const std::optional<int> number = Engine::Text::ParseInt(Engine::Text::Trim(text));
    // A number below the lowest and a text that is no number both become the lowest: for the
    // amount, where it is 1, "0" and "abc" turn into "1". A valid number is written back trimmed.
    const int corrected = number && *number >= lowest ? *number : lowest;
    field->SetTextSilently(std::to_string(corrected));
}

} // namespace

void UICreateAuction::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, inputCreateAuctionAmount, inputCreateAuctionStartPrice, inputCreateAuctionBuyoutPrice,
                  textAuctionCreateDuration, formatKeyRequireGold, formatKeyRequireGoldNotEnough,
                  textAuctionCreatePrice, uiItem, onCreateAuction, wait);
    fields.Action("OnClickAddItem", this, &UICreateAuction::OnClickAddItem);
    fields.Action("OnClickCreateAuction", this, &UICreateAuction::OnClickCreateAuction);
    fields.Action("OnClickNextDurationOption", this, &UICreateAuction::OnClickNextDurationOption);
    fields.Action("OnClickPreviousDurationOption", this, &UICreateAuction::OnClickPreviousDurationOption);
    fields.Action("SelectDurationOption", this, &UICreateAuction::SelectDurationOption);
    fields.Action("LoadDurationOptions", this, &UICreateAuction::LoadDurationOptions);
    fields.Action("OnEnableAsync", this, &UICreateAuction::OnEnableAsync);
}

void UICreateAuction::OnEnable() {
    if (uiItem) {
        uiItem->onUpdateData.Remove(this, &UICreateAuction::OnUpdateData);
        uiItem->onUpdateData.Add(this, &UICreateAuction::OnUpdateData);
    }
    // Remembered before any update arrives, so that a later update of the same stack does not
    // overwrite an amount the player has typed.
    _shownItemId = uiItem ? uiItem->GetCharacterItem().id : std::string();
    if (InputFieldWrapper* amount = inputCreateAuctionAmount.Get()) {
        // The starting values are set silently, so filling the fields does not run the correction
        // handlers.
        amount->SetTextSilently(std::to_string(uiItem ? uiItem->GetCharacterItem().amount : 0));
        amount->onValueChanged.Remove(this, &UICreateAuction::OnAmountChanged);
        amount->onValueChanged.Add(this, &UICreateAuction::OnAmountChanged);
    }
    if (InputFieldWrapper* startPrice = inputCreateAuctionStartPrice.Get()) {
        startPrice->SetTextSilently("0");
        startPrice->onValueChanged.Remove(this, &UICreateAuction::OnStartPriceChanged);
        startPrice->onValueChanged.Add(this, &UICreateAuction::OnStartPriceChanged);
    }
    if (InputFieldWrapper* buyoutPrice = inputCreateAuctionBuyoutPrice.Get()) {
        buyoutPrice->SetTextSilently("0");
        buyoutPrice->onValueChanged.Remove(this, &UICreateAuction::OnBuyoutPriceChanged);
        buyoutPrice->onValueChanged.Add(this, &UICreateAuction::OnBuyoutPriceChanged);
    }
    LoadDurationOptions();
    _busy = false;
    LanguageManager::OnLanguageChangedEvent.Remove(this, &UICreateAuction::RefreshTexts);
    LanguageManager::OnLanguageChangedEvent.Add(this, &UICreateAuction::RefreshTexts);
}

void UICreateAuction::OnDisable() {
    if (uiItem) {
        uiItem->onUpdateData.Remove(this, &UICreateAuction::OnUpdateData);
    }
    LanguageManager::OnLanguageChangedEvent.Remove(this, &UICreateAuction::RefreshTexts);
}

// Selecting the current option again rewrites the duration and fee texts in the new language and
// leaves the input fields alone.
void UICreateAuction::RefreshTexts() {
    SelectDurationOption(_durationOptionIndex);
}

void UICreateAuction::OnUpdateData(const UICharacterItemData& data) {
    // A refresh of the same stack, as after a change of language or when a sort moves it, keeps what the player typed.
    if (data.characterItem.id == _shownItemId) {
        return;
    }
    // Another stack, or none, brings its own amount, since the number typed for the former one no
    // longer applies. The prices stay.
    _shownItemId = data.characterItem.id;
    if (InputFieldWrapper* amount = inputCreateAuctionAmount.Get()) {
        amount->SetTextSilently(std::to_string(data.characterItem.amount));
    }
}

void UICreateAuction::OnAmountChanged(const std::string& text) {
    Correct(inputCreateAuctionAmount.Get(), text, 1);
}

void UICreateAuction::OnStartPriceChanged(const std::string& text) {
    Correct(inputCreateAuctionStartPrice.Get(), text, 0);
}

// Corrects to 0 and not to `kLowestBuyoutPrice`: this runs at each change, so the "1" of a "1500"
// being typed would otherwise become 1000 at once. The real minimum is tested in `OnClickAddItem`.
void UICreateAuction::OnBuyoutPriceChanged(const std::string& text) {
    Correct(inputCreateAuctionBuyoutPrice.Get(), text, 0);
}

void UICreateAuction::LoadDurationOptions() {
    _durationOptions.clear();
    SelectDurationOption(0);
}

void UICreateAuction::SelectDurationOption(int index) {
    _durationOptionIndex = index;
    UI::SetText(textAuctionCreateDuration.Get(), LanguageManager::GetText("UI_AUCTION_DURATION_DAY", "24 Hours"));
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    // The gold is read at the moment of the call, and without a playing character it counts as 0.
    const int gold = character ? character->Gold() : 0;
    UI::ShowGoldCost(textAuctionCreatePrice.Get(), formatKeyRequireGold, formatKeyRequireGoldNotEnough, gold,
                     kShownFee);
}

void UICreateAuction::OnClickNextDurationOption() {
    const int last = static_cast<int>(_durationOptions.size()) - 1;
    // The outer maximum guards the empty list: its last index is -1, and the selection then stays
    // at 0 instead of becoming negative.
    SelectDurationOption(std::max(0, std::min(_durationOptionIndex + 1, last)));
}

void UICreateAuction::OnClickPreviousDurationOption() {
    SelectDurationOption(std::max(0, _durationOptionIndex - 1));
}

void UICreateAuction::OnEnableAsync() {
    (void)ReadCurrentItemCount();
}

Engine::Task<> UICreateAuction::ReadCurrentItemCount() {
    _currentItemCount = co_await GetCurrentItemCountAsync();
}

// Gives -1 when the count cannot be known: no client, no character, a blank address or key, or a
// failed read. As -1 lies below any limit from 0 up, `CreateAuctionOf` does not stop at its limit
// check then.
Engine::Task<int> UICreateAuction::GetCurrentItemCountAsync() {
    const Auction::AuctionRestClient* service = AuctionViews::ClientService();
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    if (!service || !character || Engine::Text::IsBlank(service->apiUrl) || Engine::Text::IsBlank(service->secretKey)) {
        co_return -1;
    }
    const Auction::RestResult<int> count = co_await service->GetAuctionCountByUserId(character->UserId());
    co_return count.IsError() ? -1 : *count.record;
}

void UICreateAuction::OnClickAddItem() {
    if (_busy || !uiItem) {
        return;
    }
    const std::optional<int> amount = UI::WholeNumberIn(inputCreateAuctionAmount.Get());
    const std::optional<int> buyoutPrice = UI::WholeNumberIn(inputCreateAuctionBuyoutPrice.Get());
    // Entries out of range end the click without a message. The amount must lie within 1 to 32767,
    // the largest 16-bit signed number, so 32768 is already refused.
    if (!amount || !buyoutPrice || *amount < 1 || *amount > std::numeric_limits<std::int16_t>::max() ||
        *buyoutPrice < kLowestBuyoutPrice) {
        return;
    }
    const BaseItem* item = uiItem->GetItem();
    IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get();
    // Items that may not be dealt in never reach the question, just as the item search of the
    // auction list leaves them out.
    if (!item || item->restrictDealing || !dialogs) {
        return;
    }
    MessageDialog dialog{.title = LanguageManager::GetText("UI_SELL_ITEM", "UI_SELL_ITEM"),
                         .description = LanguageManager::GetText("UI_AUCTION_SELL_QUESTION",
                                                                 "Do you want to put this item up for auction? -> ") +
                                        item->Title(),
                         .showButtonOkay = false,
                         .showButtonYes = true,
                         .showButtonNo = true};
    // The answer lists the stack that the question was about, wherever it lies by then.
    dialog.onClickYes = [self = Engine::Ref<UICreateAuction>(this), asked = uiItem->GetCharacterItem().id] {
        if (self) {
            self->CreateAuctionOf(asked);
        }
    };
    dialogs->ShowMessageDialog(std::move(dialog));
}

void UICreateAuction::OnClickCreateAuction() {
    if (uiItem) {
        CreateAuctionOf(uiItem->GetCharacterItem().id);
    }
}

void UICreateAuction::CreateAuctionOf(const std::string& itemId) {
    Auction::AuctionHouse* house = AuctionViews::House();
    if (_busy || !house || itemId.empty()) {
        return;
    }
    // Reaching the limit is enough to stop: with a limit of 10, a count of 9 goes on and a count
    // of 10 does not. Without a character entity there is no limit to compare, and the check is
    // passed over.
    if (const BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
        entity && _currentItemCount >= entity->CachedData().Stats.auctionHouseItemLimit) {
        return;
    }
    // The request names a slot, so it is the slot where the stack lies now; a stack that has left the bag is not
    // replaced by whatever took its slot.
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    // If the stack lay in slot 4 when the question was asked and a sort has moved it to slot 9,
    // the index sent is 9.
    const int index = character ? IndexOfNonEquipItem(*character, itemId) : -1;
    if (index < 0) {
        return;
    }
    // Set only after the last early return, so that a refused attempt does not leave the screen
    // locked with no answer to unlock it.
    _busy = true;
    UI::SetActive(wait.Get(), true);
    // The numbers are read from the inputs at this point, and a field without a whole number is
    // sent as 0.
    house->CreateAuction(
        {.indexOfItem = index,
         .amount = UI::WholeNumberIn(inputCreateAuctionAmount.Get()).value_or(0),
         .startPrice = UI::WholeNumberIn(inputCreateAuctionStartPrice.Get()).value_or(0),
         .buyoutPrice = UI::WholeNumberIn(inputCreateAuctionBuyoutPrice.Get()).value_or(0),
         .durationOption = _durationOptionIndex},
        [self = Engine::Ref<UICreateAuction>(this)](const ResponseContext&, AckResponseCode code,
                                                    const Auction::ResponseCreateAuctionMessage& response) {
            // If the screen has gone, there is no state left to reset, but a failure is still
            // reported to the player.
            if (self) {
                self->OnCreateAuction(code, response);
            } else {
                ShowUnhandledResponseMessageDialog(code, response.message);
            }
        });
}

void UICreateAuction::OnCreateAuction(AckResponseCode code, const Auction::ResponseCreateAuctionMessage& response) {
    // The lock and the wait object are cleared before the code is examined, so the player can try
    // again after a refusal. `onCreateAuction` is raised on success alone.
    UI::SetActive(wait.Get(), false);
    _busy = false;
    if (ShowUnhandledResponseMessageDialog(code, response.message)) {
        return;
    }
    onCreateAuction.Raise();
}

} // namespace Fenwyr
