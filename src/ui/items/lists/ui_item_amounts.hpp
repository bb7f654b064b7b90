#pragma once

#include "core/amount_map.hpp"
#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/enum.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

namespace Fenwyr {

class UICharacterItem;

/// The parts that show one particular item's amount.
struct UIItemTextPair {
    BaseItem* item = nullptr;
    TextRef uiText;
    ImageRef imageIcon;
    NodeRef root;

    void Describe(Engine::Fields& fields);
};

/// Shows amounts of items: as one text, in fixed slots, and as a list of item views.
class UIItemAmounts final : public UISelectionEntry<ItemMap> {
public:
    /// A `Requirement` is compared with what the playing character carries when the data is set.
    FENWYR_MEMBER_ENUM(DisplayType, int, Simple = 0, Requirement = 1);

    UILocaleKeySetting formatKeyAmount = UIFormatKeys::UI_FORMAT_CURRENT_ITEM;
    UILocaleKeySetting formatKeyAmountNotEnough = UIFormatKeys::UI_FORMAT_CURRENT_ITEM_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleAmount = UIFormatKeys::UI_FORMAT_ITEM_AMOUNT;
    TextRef uiTextAllAmounts;
    std::vector<UIItemTextPair> textAmounts;
    Engine::Ref<UICharacterItem> uiEntryPrefab;
    NodeRef uiListContainer;
    DisplayType displayType = DisplayType::Simple;
    std::string numberFormatSimple = "N0";
    /// Simple lines start with "+".
    bool isBonus = false;
    bool inactiveIfAmountZero = false;
    bool useSimpleFormatIfAmountEnough = true;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    std::string Line(const BaseItem& item, int ownedAmount, int amount) const;
    void FillSlots() const;
    void UpdateList() const;
};

} // namespace Fenwyr
