/*
 * Holds the parts of a shop panel that do not depend on the kind of offer: its described fields,
 * the cash text and the report of what a purchase gave.
 */
#include "ui/items/shop/ui_shop_panel.hpp"

#include "core/text/shown.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/hud/ui_rewarding.hpp"

namespace Fenwyr {

void UIShopPanelBase::DescribeShop(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, formatKeyCash, filterCategories, uiTextCash, uiRewarding, selectFirstEntryByDefault);
}

void UIShopPanelBase::ShowCash(int cash) const {
    UI::SetFormat(uiTextCash, formatKeyCash, Shown::N0(cash));
}

void UIShopPanelBase::ShowReward(int rewardGold, const std::vector<RewardedItem>& rewardItems,
                                 UITextKeys fallbackMessage) {
    UISceneGlobal* global = UISceneGlobal::Singleton();
    // The global view is looked up only when none is set, and is then kept in uiRewarding, so
    // later rewards go straight to it.
    if (!uiRewarding && global) {
        uiRewarding = global->uiRewarding;
    }
    if (uiRewarding) {
        uiRewarding->SetData({.rewardExp = 0, .rewardGold = rewardGold, .rewardCash = 0, .rewardItems = rewardItems});
        uiRewarding->Show();
    } else if (IGlobalDialogs::Instance) {
        IGlobalDialogs::Instance->ShowMessageDialog({.title = LanguageManager::GetText(UITextKeys::UI_LABEL_SUCCESS),
                                                     .description = LanguageManager::GetText(fallbackMessage)});
    }
}

} // namespace Fenwyr
