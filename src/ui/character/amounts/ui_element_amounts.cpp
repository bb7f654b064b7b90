/*
 * Formats armour, resistances, damage ranges and damage inflictions by element. The shared base
 * view drives the refresh and asks these classes for the wording of a line, a zero or a slot,
 * while the first three also fill a list of entries from the same data. Display type decides
 * between plain numbers and percentages for armour and damage; resistances are percentages
 * throughout.
 */
#include "ui/character/amounts/ui_element_amounts.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "ui/character/amounts/ui_amount_entries.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UIArmorAmounts::Describe(Engine::Fields& fields) {
    DescribeAmounts(fields, {});
    FENWYR_FIELDS(fields, formatKeySimpleAmount, formatKeyRateAmount, uiEntryPrefab, uiListContainer, displayType);
}

void UIArmorAmounts::UpdateData() {
    UIAmountsView::UpdateData();
    // The entries get the element and the raw amount, not the formatted line, so an entry does its
    // own formatting.
    UpdateList(uiEntryPrefab.Get(), uiListContainer.Get(),
               [](DamageElement* element, float amount) { return UIArmorAmountData{element, amount}; });
}

std::string UIArmorAmounts::Line(const DamageElement& element, const float& amount) const {
    if (displayType == DisplayType::Rate) {
        return UI::Format(formatKeyRateAmount, element.Title(), Percentage(amount));
    }
    return UI::Format(formatKeySimpleAmount, element.Title(), Number(amount));
}

void UIResistanceAmounts::Describe(Engine::Fields& fields) {
    DescribeAmounts(fields, {.inactiveIfZero = {}});
    FENWYR_FIELDS(fields, formatKeyAmount, uiEntryPrefab, uiListContainer);
}

void UIResistanceAmounts::UpdateData() {
    UIAmountsView::UpdateData();
    UpdateList(uiEntryPrefab.Get(), uiListContainer.Get(),
               [](DamageElement* element, float amount) { return UIResistanceAmountData{element, amount}; });
}

std::string UIResistanceAmounts::Line(const DamageElement& element, const float& amount) const {
    // The prefix is added here and not in `PlainLine`, so that `ZeroText` can reuse the same
    // format without it.
    return BonusPrefix() + PlainLine(element, amount);
}

std::string UIResistanceAmounts::ZeroText(const DamageElement& element) const {
    return PlainLine(element, 0.0f);
}

std::string UIResistanceAmounts::PlainLine(const DamageElement& element, float amount) const {
    return UI::Format(formatKeyAmount, element.Title(), Percentage(amount));
}

void UIDamageElementAmounts::Describe(Engine::Fields& fields) {
    DescribeAmounts(fields, {.allAmounts = "uiTextAllDamages", .slots = "textDamages"});
    FENWYR_FIELDS(fields, formatKeyDamage, formatKeySumDamage, formatKeyDamageRate, formatKeySumDamageRate,
                  uiTextSumDamage, uiEntryPrefab, uiListContainer, displayType);
}

void UIDamageElementAmounts::UpdateData() {
    // Chosen once, so the zero sum and the real sum below use the same format.
    const UILocaleKeySetting& sumFormat = IsRate() ? formatKeySumDamageRate : formatKeySumDamage;
    // Writes a zero range first. With empty data the block below is skipped and this text is what
    // remains.
    UI::SetFormat(uiTextSumDamage, sumFormat, Figure(0.0f), Figure(0.0f));
    UIAmountsView::UpdateData();
    if (!_data.empty()) {
        MinMaxFloat sum;
        // Minimums and maximums are added separately: ranges of 1 to 3 and 2 to 5 give 3 to 8. An
        // entry with a null element is left out of the sum.
        for (const auto& [element, amount] : _data) {
            if (element) {
                sum.min += amount.min;
                sum.max += amount.max;
            }
        }
        UI::SetFormat(uiTextSumDamage, sumFormat, Figure(sum.min), Figure(sum.max));
    }
    UpdateList(uiEntryPrefab.Get(), uiListContainer.Get(), [](DamageElement* element, const MinMaxFloat& amount) {
        return UIDamageElementAmountData{element, amount};
    });
}

std::string UIDamageElementAmounts::Line(const DamageElement& element, const MinMaxFloat& amount) const {
    return UI::Format(IsRate() ? formatKeyDamageRate : formatKeyDamage, element.Title(), Figure(amount.min),
                      Figure(amount.max));
}

// Uses the maximum alone, so a range of 2 to 5 appears as 5. The element is unnamed because the
// text does not depend on it.
std::string UIDamageElementAmounts::SlotText(const DamageElement&, const MinMaxFloat& amount) const {
    // A slot is a small number beside an icon: no grouping, and no more digits than a float holds.
    if (IsRate()) {
        // Rates are stored as fractions: a maximum of 0.25 becomes 25 behind the sign.
        return "%" + Shown::Number(amount.max * 100.0f);
    }
    return Shown::Number(amount.max);
}

void UIDamageElementInflictions::Describe(Engine::Fields& fields) {
    DescribeAmounts(fields, {.allAmounts = "uiTextAllInflictions", .slots = "textInflictions"});
    FENWYR_FIELDS(fields, formatKeyInfliction, formatKeyInflictionAsElemental);
}

// Both formats are passed on, and the choice between them is left to `InflictionText`.
std::string UIDamageElementInflictions::Line(const DamageElement& element, const float& amount) const {
    return UI::InflictionText(formatKeyInfliction, formatKeyInflictionAsElemental, &element, amount);
}

} // namespace Fenwyr
