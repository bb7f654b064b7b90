#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/replication/messaging/request.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/items/workshop/ui_base_owning_character_item.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {

class UINonEquipItems;
struct ResponseDismantleItemsMessage;

/// Turns part of one stack into what its item gives back.
class UIDismantleItem final : public UIBaseOwningCharacterItem {
public:
    UILocaleKeySetting formatKeyReturnGold = UIFormatKeys::UI_FORMAT_GOLD;
    UILocaleKeySetting formatKeyDismantleAmount = UIFormatKeys::UI_FORMAT_SIMPLE;
    Engine::Ref<UIItemAmounts> uiReturnItems;
    Engine::Ref<UICurrencyAmounts> uiReturnCurrencies;
    TextRef uiTextReturnGold;
    TextRef uiTextDismantleAmount;

    /// Lists the actions `OnClickSetDismantleAmount` and `OnClickDismantle`.
    void Describe(Engine::Fields& fields) override;

    int DismantleAmount() const { return _dismantleAmount; }
    /// Shows the amount and what it returns.
    void SetDismantleAmount(int amount);

    /// Asks how many, unless the stack holds one.
    void OnClickSetDismantleAmount();
    void OnDismantleItemAmountConfirmed(int amount) { SetDismantleAmount(amount); }
    /// Only for a bag item; the window closes without waiting for the answer.
    void OnClickDismantle();
    void OnUpdateCharacterItems() override;

protected:
    void UpdateData() override;

private:
    int _dismantleAmount = 0;
};

/// Dismantles every selected stack of the bag at once. While it is open, the bag lets several stacks be selected.
class UIBulkDismantleItems final : public UIBase {
public:
    UILocaleKeySetting formatKeyReturnGold = UIFormatKeys::UI_FORMAT_GOLD;
    /// The first bag list in the scene when left empty.
    Engine::Ref<UINonEquipItems> uiNonEquipItems;
    Engine::Ref<UIItemAmounts> uiReturnItems;
    Engine::Ref<UICurrencyAmounts> uiReturnCurrencies;
    TextRef uiTextReturnGold;

    /// Lists the action `OnClickDismantleItems`.
    void Describe(Engine::Fields& fields) override;

    /// Sends every selected bag stack. With none selected, or while an item request awaits its answer, it sends nothing
    /// and says why.
    void OnClickDismantleItems();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ResponseDismantleItems(const ResponseContext& context, AckResponseCode code,
                                const ResponseDismantleItemsMessage& response);

    bool _busy = false;
};

namespace UI {

/// The first bag list of the open scenes, when the view has none.
void FindBagList(Engine::Ref<UINonEquipItems>& list);
/// The places of the selected bag stacks of the list, in its order; empty slots and other lists' items are left out.
std::vector<int> SelectedBagIndexes(const UINonEquipItems* list);
/// The places of the selected bag stacks for a request about them all. Nothing, and the player is told why, while the
/// view's own request or another item request awaits its answer, or when none is selected.
std::optional<std::vector<int>> StacksToSend(bool isBusy, const UINonEquipItems* list);

} // namespace UI

} // namespace Fenwyr
