#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"

namespace Fenwyr {

class UICharacterItem;
class UICurrencyAmounts;

/// One line of an NPC's shop, with its price.
class UINpcSellItem final : public UISelectionEntry<NpcSellItem> {
public:
    UILocaleKeySetting formatKeySellPrice = UIFormatKeys::UI_FORMAT_SELL_PRICE;
    Engine::Ref<UICharacterItem> uiCharacterItem;
    TextRef uiTextSellPrice;
    Engine::Ref<UICurrencyAmounts> uiSellPrices;
    bool inactiveSellPriceIfZero = false;

    /// Lists the action `OnClickBuy`.
    void Describe(Engine::Fields& fields) override;

    /// The line's place in the shop.
    int IndexOfData() const { return _indexOfData; }
    void Setup(NpcSellItem data, int indexOfData);
    /// Asks for the amount.
    void OnClickBuy();
    /// The amount dialog's answer: buys that many of this line.
    void OnBuyAmountConfirmed(int amount);

private:
    void UpdateData() override;

    int _indexOfData = 0;
};

using UINpcSellItemSelectionManager = UISelectionManager<NpcSellItem, UINpcSellItem>;

} // namespace Fenwyr
