#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/items/workshop/ui_base_owning_character_item.hpp"

namespace Fenwyr {

class IEquipmentItem;

/// Restores the durability of one piece of equipment. No item has a repair price, so every repair is refused.
class UIRepairItem final : public UIBaseOwningCharacterItem {
public:
    UILocaleKeySetting formatKeyRequireGold = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD;
    UILocaleKeySetting formatKeyRequireGoldNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleRequireGold = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyDurability = UIFormatKeys::UI_FORMAT_ITEM_DURABILITY;
    TextRef uiTextRequireGold;
    TextRef uiTextSimpleRequireGold;
    TextRef uiTextDurability;
    Engine::Ref<UIItemAmounts> uiRequireItemAmounts;
    Engine::Ref<UICurrencyAmounts> uiRequireCurrencyAmounts;

    /// Lists the action `OnClickRepair`.
    void Describe(Engine::Fields& fields) override;

    bool CanRepair() const { return _canRepair; }
    IEquipmentItem* EquipmentItem() const;

    void OnClickRepair();
    void OnUpdateCharacterItems() override;

private:
    bool _canRepair = false;
};

/// Prices and repairs everything that the player wears.
class UIRepairEquipItems final : public UIBase {
public:
    UILocaleKeySetting formatKeyRequireGold = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD;
    UILocaleKeySetting formatKeyRequireGoldNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleRequireGold = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextRequireGold;
    Engine::Ref<UIItemAmounts> uiRequireItemAmounts;
    Engine::Ref<UICurrencyAmounts> uiRequireCurrencyAmounts;
    TextRef uiTextSimpleRequireGold;

    /// Lists the action `OnClickRepairEquipItems`.
    void Describe(Engine::Fields& fields) override;

    /// Asks without any check of its own.
    void OnClickRepairEquipItems();

protected:
    void LateUpdate() override;
};

} // namespace Fenwyr
