/*
 * Shows recipes and sends the requests to craft them, either at once or as orders for a crafting
 * queue. One list gathers the recipes of a workbench or of the player's skills, and its entries
 * craft directly. The other takes the formulas that fit the queue's source, filters them by
 * category and lets each be appended to that queue. Both stand for a recipe by the first item of
 * its table, and both restore the selection by id after a rebuild. The helpers at the end compare
 * categories and read typed amounts.
 */
#include "ui/items/crafting/ui_item_craft.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/crafting/ui_crafting_queue_items.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/items/workshop/ui_base_owning_character_item.hpp"
#include "world/buildings/workbench_entities.hpp"

#include <algorithm>

namespace Fenwyr {

void UIItemCraft::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySimpleRequireGold,
                  formatKeySuccessRate, uiCraftingItem, uiRequireItemAmounts, uiRequireCurrencyAmounts,
                  uiTextRequireGold, uiTextSimpleRequireGold, uiTextChance, index);
    fields.Action("OnClickCraft", this, &UIItemCraft::OnClickCraft);
}

void UIItemCraft::Setup(CrafterType type, BaseGameEntity* entity, const ItemCraft* craft, std::string itemId) {
    crafterType = type;
    targetEntity = entity;
    SetData(craft);
    // OnClickCraft sends this id when the craft does not go through a workbench.
    index = std::move(itemId);
}

// The first entry of the table stands for the whole recipe, even if the table holds more. Null
// covers a missing recipe, a missing table and an empty one, and the other methods take it as
// nothing to craft.
BaseItem* UIItemCraft::CraftingItem() const {
    const ItemRandomByWeightTable* table = _data ? _data->craftingItem : nullptr;
    return table && !table->randomItems.empty() ? table->randomItems.front().item : nullptr;
}

void UIItemCraft::UpdateData() {
    if (!uiCraftingItem) {
        return;
    }
    BaseItem* item = CraftingItem();
    if (!item) {
        uiCraftingItem->Hide();
        return;
    }
    // The item is created on the spot from its data, so the view can show a product that the
    // character does not own.
    uiCraftingItem->Setup(UICharacterItemData(CharacterItem::Create(*item, 1, 1), 1, InventoryType::Unknow),
                          GameInstance::PlayingCharacter(), -1);
    uiCraftingItem->Show();
}

void UIItemCraft::Update() {
    UISelectionEntry::Update();
    // Runs every frame, so the requirements follow what the character gains or spends while the
    // view is open. Without a recipe, empty lists are handed on.
    const bool hasItem = CraftingItem() != nullptr;
    UI::ShowRequirement(uiRequireItemAmounts, _data ? _data->requireItems : std::vector<ItemAmount>{}, hasItem);
    UI::ShowRequirement(uiRequireCurrencyAmounts, _data ? _data->requireCurrencies : std::vector<CurrencyAmount>{},
                        hasItem);
    IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    // Chance and price need a character; without one their texts stay as they were.
    if (!character) {
        return;
    }
    // The chance is a fraction: 0.25 is shown as 25.
    if (uiTextChance && _data) {
        UI::SetFormat(uiTextChance, formatKeySuccessRate, Shown::N2(_data->GetCraftChance(*character) * 100.0f), "0");
    }
    // A product implies a recipe, so requireGold is read only where _data is set. Without a
    // product no price is passed at all, which is different from a price of 0.
    UI::ShowGoldPrice(uiTextRequireGold, uiTextSimpleRequireGold,
                      {formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySimpleRequireGold},
                      hasItem ? std::optional<std::int64_t>(_data->requireGold) : std::nullopt);
}

void UIItemCraft::OnClickCraft() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!player || !CraftingItem()) {
        return;
    }
    // The cast gives null for any other kind of entity, and the request then goes by index like a
    // craft of the player.
    auto* workbench = Cast<WorkbenchEntity>(targetEntity);
    if (crafterType == CrafterType::Workbench && workbench) {
        // A workbench knows its recipes by their place in its list.
        const auto found =
            std::ranges::find_if(workbench->itemCrafts, [this](const ItemCraft& craft) { return &craft == _data; });
        // The search compares addresses, not contents, so _data must point into the workbench's
        // own list, as UIItemCrafts::Show arranges. A copy of the recipe would not be found and
        // nothing would be sent. The third recipe is sent as 2.
        if (found != workbench->itemCrafts.end() && player->Building()) {
            player->Building()->CallCmdCraftItemByWorkbench(workbench->GetObjectId(),
                                                            static_cast<int>(found - workbench->itemCrafts.begin()));
        }
    } else {
        player->CallCmdCraftItemByPlayer(index);
    }
    Hide();
}

void UIItemCrafts::Describe(Engine::Fields& fields) {
    UIListView::Describe(fields);
    FENWYR_FIELDS(fields, selectFirstEntryByDefault);
}

// Type and entity are stored first because the rebuild hands them to each entry. A type other than
// the two below leaves the entries as they are.
void UIItemCrafts::Show(CrafterType type, BaseGameEntity* entity) {
    crafterType = type;
    targetEntity = entity;
    UIBase::Show();
    if (type == CrafterType::Workbench) {
        if (auto* workbench = Cast<WorkbenchEntity>(targetEntity)) {
            std::vector<const ItemCraft*> crafts;
            crafts.reserve(workbench->itemCrafts.size());
            // Taken by reference, since the address of each element is kept; the address of a loop
            // copy would dangle and could not be found again in OnClickCraft.
            for (const ItemCraft& craft : workbench->itemCrafts) {
                crafts.push_back(&craft);
            }
            UpdateData(crafts);
        }
    } else if (type == CrafterType::Character) {
        std::vector<const ItemCraft*> crafts;
        // Without a player the list stays empty, and the update below then clears the view.
        if (const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
            for (const CharacterSkill& learnt : player->Skills()) {
                const BaseSkill* skill = learnt.GetSkill();
                const ItemCraft* craft = skill ? skill->TryGetItemCraft() : nullptr;
                // Skills without data or without a usable recipe are passed over.
                if (craft && !craft->IsEmpty()) {
                    crafts.push_back(craft);
                }
            }
        }
        UpdateData(crafts);
    }
}

void UIItemCrafts::UpdateData(const std::vector<const ItemCraft*>& crafts) {
    // The selection is remembered by the id of its product, before Rebuild replaces the entries.
    // Two recipes with the same first item therefore count as the same choice, and 0 stands for
    // none.
    const UIItemCraft* selected = CacheSelectionManager().SelectedUI();
    const BaseItem* selectedItem = selected ? selected->CraftingItem() : nullptr;
    const int selectedId = selectedItem ? selectedItem->DataId() : 0;
    Rebuild(crafts, [&](int at, const ItemCraft* craft, UIItemCraft& entry) {
        entry.Setup(crafterType, targetEntity, craft, {});
        const BaseItem* item = entry.CraftingItem();
        return (at == 0 && selectFirstEntryByDefault) || (selectedId != 0 && item && item->DataId() == selectedId);
    });
}

void UIItemCrafts::FillDialog(UIItemCraft& dialog, UIItemCraft& entry) {
    // The dialog gets the entry's own recipe pointer, so crafting from it finds the same place in
    // the workbench's list.
    dialog.Setup(crafterType, targetEntity, entry.GetItemCraft(), {});
}

void UIItemCraftFormula::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyCraftDuration, uiTextDuration, uiItemCraft, inputAmount);
    fields.Action("OnClickAppend", this, &UIItemCraftFormula::OnClickAppend);
}

void UIItemCraftFormula::UpdateData() {
    // An entry without a formula shows a duration of 0.
    UI::SetFormat(uiTextDuration, formatKeyCraftDuration, Shown::N0(_data ? _data->craftDuration : 0.0f));
    if (!uiItemCraft) {
        return;
    }
    if (!_data) {
        uiItemCraft->Hide();
        return;
    }
    uiItemCraft->Show();
    uiItemCraft->SetData(&_data->itemCraft);
}

void UIItemCraftFormula::OnClickAppend() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // The target is found through the formula list and the queue list it belongs to. If any link
    // is missing there is no source, and the click does nothing.
    const UICraftingQueueItems* queue = craftFormulaManager ? craftFormulaManager->craftingQueueManager.Get() : nullptr;
    const ICraftingQueueSource* source = queue ? queue->Source() : nullptr;
    const int amount = UI::AmountTyped(inputAmount);
    // An order of nothing would still craft once.
    if (!player || !source || !_data || amount < 1) {
        return;
    }
    player->CallCmdAppendCraftingQueueItem(source->SourceEntity().GetObjectId(), _data->DataId(), amount);
}

void UIItemCraftFormulas::Describe(Engine::Fields& fields) {
    UIListView::Describe(fields);
    FENWYR_FIELDS(fields, filterCategories, selectFirstEntryByDefault);
}

void UIItemCraftFormulas::OnEnable() {
    UIListView::OnEnable();
    if (uiDialog) {
        // The dialog is a formula view with its own append button, which finds the queue only
        // through this pointer.
        uiDialog->craftFormulaManager = this;
    }
    UpdateData();
}

void UIItemCraftFormulas::UpdateData() {
    const UICraftingQueueItems* queue = craftingQueueManager;
    const ICraftingQueueSource* source = queue ? queue->Source() : nullptr;
    // Without a source, the formulas listed under id 0 are taken.
    const int sourceId = source ? source->SourceId() : 0;
    // Holds the formulas of the source before any category filter, so GenerateList can filter them
    // without going through the whole table.
    _loadedList.clear();
    for (const auto& [id, formula] : GameInstance::ItemCraftFormulas) {
        if (formula && formula->SourceIds.contains(sourceId)) {
            _loadedList.push_back(formula);
        }
    }
    GenerateList();
}

void UIItemCraftFormulas::GenerateList() {
    const UIItemCraftFormula* selected = CacheSelectionManager().SelectedUI();
    const int selectedId = selected && selected->Data() ? selected->Data()->DataId() : 0;
    const std::vector<ItemCraftFormula*> shown =
        UIItemCraftFormulasUtils::GetFilteredList(_loadedList, filterCategories);
    // Closed before the rebuild, so that the dialog does not go on showing a formula that is no
    // longer listed.
    if (shown.empty()) {
        UI::SetVisible(uiDialog, false);
    }
    Rebuild(shown, [&](int at, ItemCraftFormula* formula, UIItemCraftFormula& entry) {
        entry.craftFormulaManager = this;
        entry.SetData(formula);
        return (at == 0 && selectFirstEntryByDefault) || (selectedId != 0 && formula->DataId() == selectedId);
    });
}

namespace UIItemCraftFormulasUtils {

// A formula passes by its own category or by that of its first product. The categories are
// rewritten in place, so the caller's list is normalised afterwards; doing it again changes
// nothing.
std::vector<ItemCraftFormula*> GetFilteredList(const std::vector<ItemCraftFormula*>& formulas,
                                               std::vector<std::string>& categories) {
    UI::NormaliseCategories(categories);
    std::vector<ItemCraftFormula*> result;
    for (ItemCraftFormula* formula : formulas) {
        const ItemRandomByWeightTable* table = formula ? formula->itemCraft.craftingItem : nullptr;
        // A formula without a table is dropped even when no filter is set. One whose table is
        // empty stays, and can match by its own category.
        if (!table) {
            continue;
        }
        const BaseItem* item = table->randomItems.empty() ? nullptr : table->randomItems.front().item;
        if (categories.empty() || UI::IsInCategories(categories, formula->category) ||
            UI::IsInCategories(categories, item ? std::string_view(item->category) : std::string_view())) {
            result.push_back(formula);
        }
    }
    return result;
}

} // namespace UIItemCraftFormulasUtils

namespace UI {

// Both sides of a comparison go through this form, so that " Potion " and "POTION" both become
// "potion".
std::string CategoryKey(std::string_view category) {
    return Engine::Text::ToLower(Engine::Text::Trim(category));
}

void NormaliseCategories(std::vector<std::string>& categories) {
    for (std::string& category : categories) {
        category = CategoryKey(category);
    }
}

// The list must have been normalised already, as only the single category is converted here. An
// empty list means no filter and accepts everything.
bool IsInCategories(const std::vector<std::string>& normalisedCategories, std::string_view category) {
    return normalisedCategories.empty() ||
           std::ranges::find(normalisedCategories, CategoryKey(category)) != normalisedCategories.end();
}

// A missing field or text that is no number counts as 1. A typed 0 comes back as 0, and the
// callers decide: a change removes the order, an append is dropped.
int AmountTyped(const InputFieldWrapper* field) {
    return field ? Engine::Text::ParseInt(TextOf(field)).value_or(1) : 1;
}

} // namespace UI

} // namespace Fenwyr
