#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "ui/framework/selection/ui_list_view.hpp"
#include "ui/hud/crafter_type.hpp"
#include "ui/items/workshop/ui_categories.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

class BaseGameEntity;
class BaseItem;
class ItemCraftFormula;
class UICharacterItem;
class UICraftingQueueItems;
class UICurrencyAmounts;
class UIItemAmounts;
struct ItemCraft;

/// One recipe: what it makes, what it takes against what the player holds, and its chance. Its button crafts once.
class UIItemCraft final : public UISelectionEntry<const ItemCraft*> {
public:
    UILocaleKeySetting formatKeyRequireGold = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD;
    UILocaleKeySetting formatKeyRequireGoldNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleRequireGold = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeySuccessRate = UIFormatKeys::UI_FORMAT_SUCCESS_RATE;
    Engine::Ref<UICharacterItem> uiCraftingItem;
    Engine::Ref<UIItemAmounts> uiRequireItemAmounts;
    Engine::Ref<UICurrencyAmounts> uiRequireCurrencyAmounts;
    TextRef uiTextRequireGold;
    TextRef uiTextSimpleRequireGold;
    TextRef uiTextChance;
    CrafterType crafterType = CrafterType::Character;
    Engine::Ref<BaseGameEntity> targetEntity;
    /// The inventory record that the recipe is made from; empty when it was not opened for one.
    std::string index;

    /// Lists the action `OnClickCraft`.
    void Describe(Engine::Fields& fields) override;

    void Setup(CrafterType type, BaseGameEntity* entity, const ItemCraft* craft, std::string itemId);
    const ItemCraft* GetItemCraft() const { return _data; }
    /// Null without a recipe, or for one whose table is empty.
    BaseItem* CraftingItem() const;
    int Amount() const { return 1; }

    /// Crafts once, then closes.
    void OnClickCraft();

protected:
    void Update() override;
    void UpdateData() override;
};

/// The recipes that a crafter offers: the skills of the player, or a workbench.
class UIItemCrafts final : public UIListView<const ItemCraft*, UIItemCraft> {
public:
    bool selectFirstEntryByDefault = false;
    CrafterType crafterType = CrafterType::Character;
    Engine::Ref<BaseGameEntity> targetEntity;

    void Describe(Engine::Fields& fields) override;

    /// Lists the crafter's recipes and opens.
    void Show(CrafterType type, BaseGameEntity* entity);
    using UIBase::Show;
    void UpdateData(const std::vector<const ItemCraft*>& crafts);

protected:
    void FillDialog(UIItemCraft& dialog, UIItemCraft& entry) override;
};

class UIItemCraftFormulas;

/// One formula of a crafting queue, and the amount to queue of it.
class UIItemCraftFormula final : public UISelectionEntry<ItemCraftFormula*> {
public:
    UILocaleKeySetting formatKeyCraftDuration = UIFormatKeys::UI_FORMAT_CRAFT_DURATION;
    TextRef uiTextDuration;
    Engine::Ref<UIItemCraft> uiItemCraft;
    InputFieldRef inputAmount;
    Engine::Ref<UIItemCraftFormulas> craftFormulaManager;

    /// Lists the action `OnClickAppend`.
    void Describe(Engine::Fields& fields) override;

    /// Queues the typed amount, 1 when it is no number; nothing below 1.
    void OnClickAppend();

protected:
    void UpdateData() override;
};

/// The formulas that the current queue's source offers, by category.
class UIItemCraftFormulas final : public UIListView<ItemCraftFormula*, UIItemCraftFormula> {
public:
    /// Empty for all.
    std::vector<std::string> filterCategories;
    bool selectFirstEntryByDefault = false;
    Engine::Ref<UICraftingQueueItems> craftingQueueManager;

    void Describe(Engine::Fields& fields) override;

    const std::vector<ItemCraftFormula*>& LoadedList() const { return _loadedList; }
    /// Loads the formulas of the queue's source anew.
    void UpdateData();
    void GenerateList();

protected:
    void OnEnable() override;

private:
    std::vector<ItemCraftFormula*> _loadedList;
};

namespace UIItemCraftFormulasUtils {

/// Keeps the formulas whose own category or whose item's category is listed; categories compare trimmed and without
/// case. Formulas without a crafting table are left out.
std::vector<ItemCraftFormula*> GetFilteredList(const std::vector<ItemCraftFormula*>& formulas,
                                               std::vector<std::string>& categories);

} // namespace UIItemCraftFormulasUtils

using UIItemCraftSelectionManager = UISelectionManager<const ItemCraft*, UIItemCraft>;
using UIItemCraftFormulaSelectionManager = UISelectionManager<ItemCraftFormula*, UIItemCraftFormula>;

} // namespace Fenwyr
