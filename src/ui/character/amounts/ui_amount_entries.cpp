/*
 * Turns single amounts of armor, resistance, damage or infliction into text for one entry view.
 * Each `UpdateData` reads the entry's `_data`, formats the number and writes it through a locale
 * key into text parts. The amount views settle a missing element through `ElementOrDefault` before
 * they show its name, while the infliction view passes the raw element on, because its wording
 * depends on whether that is the default.
 */
#include "ui/character/amounts/ui_amount_entries.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace UI {

// The result can still be null: that happens when no element is given and there is either no game
// instance or no default set on it. Callers have to allow for it.
DamageElement* ElementOrDefault(DamageElement* element) {
    if (element) {
        return element;
    }
    const GameInstance* instance = GameInstance::Singleton();
    return instance ? instance->defaultDamageElement : nullptr;
}

// Takes the infliction as a fraction, so 0.25 is written as 25.
std::string InflictionText(const UILocaleKeySetting& plain, const UILocaleKeySetting& elemental,
                           const DamageElement* element, float infliction) {
    const std::string percent = Shown::N0(infliction * 100.0f);
    // Naming the default element outright reads the same as naming none. If no default exists, the
    // comparison is with null, and any given element gets the elemental wording with its title.
    if (!element || element == ElementOrDefault(nullptr)) {
        return Format(plain, percent);
    }
    return Format(elemental, element->Title(), percent);
}

} // namespace UI

void UIElementAmount::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyAmountOnly, formatKeyTitleWithAmount, uiGameDataElements, uiTextAmountOnly,
                  uiTextTitleWithAmount);
}

// Shared by armor and resistance, which differ only in how they turn the amount into the string
// passed in. The same string fills both texts, once alone and once after the element's title.
void UIElementAmount::ShowAmount(const std::string& amount) const {
    DamageElement* element = UI::ElementOrDefault(_data.damageElement);
    uiGameDataElements.ShowGameData(element);
    UI::SetFormat(uiTextAmountOnly, formatKeyAmountOnly, amount);
    UI::SetFormat(uiTextTitleWithAmount, formatKeyTitleWithAmount, UI::TitleOf(element), amount);
}

void UIArmorAmount::UpdateData() {
    ShowAmount(Shown::N0(_data.amount));
}

void UIResistanceAmount::UpdateData() {
    // The fraction becomes a percentage here: 0.125 is passed on as 12.5. Armor above is written
    // unscaled.
    ShowAmount(Shown::N2(_data.amount * 100.0f));
}

void UIDamageElementAmount::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyAmountOnly, formatKeyAmount, formatKeyMagicalAmountOnly, formatKeyMagicalAmount,
                  uiGameDataElements, uiTextAmountOnly, uiTextTitleWithAmount, isMagical);
}

void UIDamageElementAmount::UpdateData() {
    DamageElement* element = UI::ElementOrDefault(_data.damageElement);
    const std::string min = Shown::N0(_data.amount.min);
    const std::string max = Shown::N0(_data.amount.max);
    // The range alone and the element's name fill the parts that an item's damage line is authored with.
    uiGameDataElements.ShowGameData(element);
    // `isMagical` only picks the wording; the numbers and the element stay the same.
    UI::SetFormat(uiTextAmountOnly, isMagical ? formatKeyMagicalAmountOnly : formatKeyAmountOnly, min, max);
    UI::SetFormat(uiTextTitleWithAmount, isMagical ? formatKeyMagicalAmount : formatKeyAmount, UI::TitleOf(element),
                  min, max);
}

void UIDamageElementInfliction::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyInfliction, formatKeyInflictionAsElemental, uiTextInfliction);
}

void UIDamageElementInfliction::UpdateData() {
    UI::SetText(uiTextInfliction, UI::InflictionText(formatKeyInfliction, formatKeyInflictionAsElemental,
                                                     _data.damageElement, _data.infliction));
}

} // namespace Fenwyr
