/*
 * Fills a reward summary from the entry's data, switching off the parts that have nothing to show.
 * Three amounts share one helper, and the items go to a separate list view that is optional.
 */
#include "ui/hud/ui_rewarding.hpp"

#include "core/text/shown.hpp"
#include "game/game_instance.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/lists/ui_character_items.hpp"

namespace Fenwyr {

void UIRewarding::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRewardExp, formatKeyRewardGold, formatKeyRewardCash, textRewardExpRoot,
                  textRewardExp, textRewardGoldRoot, textRewardGold, textRewardCashRoot, textRewardCash, uiRewardItems);
}

void UIRewarding::UpdateData() {
    // The test is for 0 and not for a positive value, so an amount of -5 would still show. Root
    // and text take the same condition, which keeps a label from standing without its number.
    const auto showAmount = [](Engine::Node* root, TextWrapper* text, const UILocaleKeySetting& format, int value) {
        UI::SetActive(root, value != 0);
        UI::SetFormatIf(value != 0, text, format, Shown::N0(value));
    };
    showAmount(textRewardExpRoot, textRewardExp, formatKeyRewardExp, _data.rewardExp);
    showAmount(textRewardGoldRoot, textRewardGold, formatKeyRewardGold, _data.rewardGold);
    showAmount(textRewardCashRoot, textRewardCash, formatKeyRewardCash, _data.rewardCash);
    if (!uiRewardItems) {
        return;
    }
    if (_data.rewardItems.empty()) {
        uiRewardItems->Hide();
        return;
    }
    // The list is filled before it is shown, so entries of an earlier reward do not appear first.
    uiRewardItems->UpdateData(GameInstance::PlayingCharacter(), std::span<const RewardedItem>(_data.rewardItems));
    uiRewardItems->Show();
}

} // namespace Fenwyr
