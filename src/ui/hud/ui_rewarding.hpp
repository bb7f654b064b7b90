/*
 * Declares the record of a reward and the selection entry that displays it, with one format, root
 * and text for each of the three amounts.
 */
#pragma once

#include "gamedata/items/rewarded_item.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

namespace Fenwyr {

class UICharacterItems;

// A default record stands for no reward: with 0 in each amount and no items, UpdateData hides
// every part that is set up.
struct UIRewardingData {
    int rewardExp = 0;
    int rewardGold = 0;
    int rewardCash = 0;
    std::vector<RewardedItem> rewardItems;
};

/// Sums up a reward; what is 0 or empty is hidden.
class UIRewarding final : public UISelectionEntry<UIRewardingData> {
public:
    UILocaleKeySetting formatKeyRewardExp = UIFormatKeys::UI_FORMAT_REWARD_EXP;
    UILocaleKeySetting formatKeyRewardGold = UIFormatKeys::UI_FORMAT_REWARD_GOLD;
    UILocaleKeySetting formatKeyRewardCash = UIFormatKeys::UI_FORMAT_REWARD_CASH;
    NodeRef textRewardExpRoot;
    TextRef textRewardExp;
    NodeRef textRewardGoldRoot;
    TextRef textRewardGold;
    NodeRef textRewardCashRoot;
    TextRef textRewardCash;
    Engine::Ref<UICharacterItems> uiRewardItems;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

} // namespace Fenwyr
