/*
 * Turns the pairs of item and amount in `_data` into text, either as a requirement measured
 * against what the playing character owns or as a plain amount, with a plus sign for bonuses.
 * `UpdateData` first puts the slots back to zero, then writes each pair into its slot and into one
 * joined text, and ends by rebuilding the list of item views. `UpdateList` is also an action of
 * its own and then works on `_data` as it stands.
 */
#include "ui/items/lists/ui_item_amounts.hpp"

#include "core/text/shown.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "ui/framework/ui_list.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/view/ui_character_item.hpp"

namespace Fenwyr {

void UIItemTextPair::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, item, uiText, imageIcon, root);
}

void UIItemAmounts::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyAmount, formatKeyAmountNotEnough, formatKeySimpleAmount, uiTextAllAmounts,
                  textAmounts, uiEntryPrefab, uiListContainer, displayType, numberFormatSimple, isBonus,
                  inactiveIfAmountZero, useSimpleFormatIfAmountEnough);
    fields.Action("UpdateList", this, &UIItemAmounts::UpdateList);
}

std::string UIItemAmounts::Line(const BaseItem& item, int ownedAmount, int amount) const {
    const std::string title = item.Title();
    const std::string required = Shown::Number(amount, numberFormatSimple);
    if (displayType == DisplayType::Requirement) {
        // Owning exactly the amount counts as enough. With 5 required, 5 owned gives the simple
        // line if the switch is on and the two-number line if it is off, while 3 owned gives the
        // not-enough line with 3 and 5.
        if (ownedAmount >= amount && useSimpleFormatIfAmountEnough) {
            return UI::Format(formatKeySimpleAmount, title, required);
        }
        return UI::Format(ownedAmount < amount ? formatKeyAmountNotEnough : formatKeyAmount, title,
                          Shown::Number(ownedAmount, numberFormatSimple), required);
    }
    return (isBonus ? "+" : "") + UI::Format(formatKeySimpleAmount, title, required);
}

// Writes what `Line` would give for an amount of 0 with none owned. As 0 of 0 counts as enough,
// the not-enough format has no case here.
void UIItemAmounts::FillSlots() const {
    for (const UIItemTextPair& slot : textAmounts) {
        if (!slot.item || !slot.uiText) {
            continue;
        }
        const std::string zero = Shown::Number(0, numberFormatSimple);
        const std::string title = slot.item->Title();
        std::string text;
        if (displayType == DisplayType::Simple) {
            text = (isBonus ? "+" : "") + UI::Format(formatKeySimpleAmount, title, zero);
        } else if (useSimpleFormatIfAmountEnough) {
            text = UI::Format(formatKeySimpleAmount, title, zero);
        } else {
            text = UI::Format(formatKeyAmount, title, zero, zero);
        }
        UI::SetText(slot.uiText, text);
        UI::SetIcon(slot.imageIcon, slot.item);
        if (inactiveIfAmountZero) {
            UI::SetActive(slot.root, false);
        }
    }
}

void UIItemAmounts::UpdateData() {
    // Has to run before the loop: a slot whose item is no longer in `_data` would otherwise keep
    // the line of the earlier data.
    FillSlots();
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    std::string allText;
    for (const auto& [item, amount] : _data) {
        if (!item) {
            continue;
        }
        // Without a playing character the count is 0, so any requirement above 0 reads as not met.
        const int owned = character ? CountNonEquipItems(*character, item->DataId()) : 0;
        const std::string line = Line(*item, owned, amount);
        // With the switch on, a pair with an amount of 0 still has its line written into its slot,
        // but the slot stays hidden and the joined text leaves the line out.
        const bool isListed = amount != 0 || !inactiveIfAmountZero;
        if (isListed) {
            if (!allText.empty()) {
                allText += '\n';
            }
            allText += line;
        }
        // A later slot for the same item wins.
        for (auto slot = textAmounts.rbegin(); slot != textAmounts.rend(); ++slot) {
            if (slot->item == item && slot->uiText) {
                UI::SetText(slot->uiText, line);
                UI::SetActive(slot->root, isListed);
                break;
            }
        }
    }
    if (uiTextAllAmounts) {
        // Without amounts there is nothing to show, whatever the switch for amounts of 0 says.
        UI::SetActive(uiTextAllAmounts, !allText.empty() || (!inactiveIfAmountZero && !_data.empty()));
        UI::SetText(uiTextAllAmounts, allText);
    }
    UpdateList();
}

void UIItemAmounts::UpdateList() const {
    if (!uiEntryPrefab || !uiListContainer) {
        return;
    }
    UIList& list = UIList::Of(*this, uiEntryPrefab, uiListContainer);
    // Hidden before the new views are made, so that none from a longer earlier list stays on show.
    list.HideAll();
    list.GenerateViews<UICharacterItem>(_data, [](int, const auto& entry, UICharacterItem& view) {
        if (entry.first) {
            // The record is made on the spot and lies in no inventory, hence the unknown inventory
            // type and the index of -1.
            view.Setup(
                UICharacterItemData(CharacterItem::Create(*entry.first, 1, entry.second), 1, InventoryType::Unknow),
                GameInstance::PlayingCharacter(), -1);
        }
    });
}

} // namespace Fenwyr
