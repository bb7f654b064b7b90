/*
 * Shows a map of amounts by key in two places at once: one joined text with a line per amount, and
 * fixed slots that each belong to a key. `UpdateData` first resets every slot to its zero text,
 * then walks the map and overwrites the slots whose key it finds. Derived views supply the wording
 * through `Line`, `SlotText` and `ZeroText`, and decide through `ListsZeros` and `SwitchesRoots`
 * how zeros are treated. The slots are indexed once, on the first update.
 */
#include "ui/character/amounts/ui_amounts_view.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "ui/character/amounts/ui_amount_entries.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/view_helpers.hpp"

#include <type_traits>
#include <vector>

namespace Fenwyr {
namespace {

// Gives the field name under which a slot's key is authored. The last branch catches every other
// key type, so a new kind of key needs its own branch or it is authored as "damageElement".
template <typename Key>
constexpr std::string_view KeyFieldName() {
    if constexpr (std::is_same_v<Key, Attribute>) {
        return "attribute";
    } else if constexpr (std::is_same_v<Key, Currency>) {
        return "currency";
    } else if constexpr (std::is_same_v<Key, BaseSkill>) {
        return "skill";
    } else {
        return "damageElement";
    }
}

// The comparison is exact: 0.001 is not zero and keeps its line, even if the number format rounds
// it to 0.
bool IsZero(float amount) {
    return amount == 0.0f;
}

bool IsZero(int amount) {
    return amount == 0;
}

/// A range counts as nothing only when both of its ends are 0.
bool IsZero(const MinMaxFloat& amount) {
    return amount.min == 0.0f && amount.max == 0.0f;
}

/// A slot of an element stands for the default element when it names none; other slots need their key.
template <typename Key>
Key* SlotKey(Key* key) {
    if constexpr (std::is_same_v<Key, DamageElement>) {
        return UI::ElementOrDefault(key);
    } else {
        return key;
    }
}

} // namespace

template <typename Key>
void UIAmountTextPair<Key>::Describe(Engine::Fields& fields) {
    fields.Add(KeyFieldName<Key>(), key);
    // Written by position, an element's slot gives the element's name before its amount; the others give the
    // amount, icon and root first.
    if constexpr (std::is_same_v<Key, DamageElement>) {
        FENWYR_FIELDS(fields, uiElementName, uiText, imageIcon, root);
    } else {
        FENWYR_FIELDS(fields, uiText, imageIcon, root, uiElementName);
    }
}

// Differs from `Describe` only in where the element's name stands, which matters when fields are
// given by position.
template <typename Key>
void UIAmountTextPair<Key>::DescribeFormerOrder(Engine::Fields& fields) {
    fields.Add(KeyFieldName<Key>(), key);
    FENWYR_FIELDS(fields, uiText, uiElementName, imageIcon, root);
}

template <typename Key, typename Value>
void UIAmountsView<Key, Value>::ShowIfAny(AmountMap<Key, Value> amounts) {
    // Only a map without entries hides the view. One that holds nothing but zeros is still shown,
    // and `UpdateData` deals with the zeros.
    if (amounts.empty()) {
        this->Hide();
        return;
    }
    this->Show();
    this->SetData(std::move(amounts));
}

template <typename Key, typename Value>
void UIAmountsView<Key, Value>::DescribeAmounts(Engine::Fields& fields, const FieldNames& names) {
    UISelectionEntry<AmountMap<Key, Value>>::Describe(fields);
    fields.Add(names.allAmounts, uiTextAllAmounts);
    fields.Add(names.slots, textAmounts);
    FENWYR_FIELDS(fields, numberFormatSimple, numberFormatRate, isBonus);
    // A view that passes an empty name here doesn't offer the flag as a field, so it keeps the
    // value set in code.
    if (!names.inactiveIfZero.empty()) {
        fields.Add(names.inactiveIfZero, inactiveIfAmountZero);
    }
}

template <typename Key, typename Value>
std::string UIAmountsView<Key, Value>::Number(double value) const {
    return Shown::Number(value, numberFormatSimple);
}

template <typename Key, typename Value>
std::string UIAmountsView<Key, Value>::Percentage(float rate) const {
    // Rates are fractions: 0.15 is formatted as 15.
    return Shown::Number(rate * 100.0f, numberFormatRate);
}

template <typename Key, typename Value>
std::string UIAmountsView<Key, Value>::RequirementLine(const RequirementFormats& formats, std::string_view title,
                                                       double current, double required) const {
    // Having exactly the required amount is enough. With 10 of 8 and `simpleIfEnough`, only the
    // title and 8 are written; with 5 of 8, `notEnough` gets the title, 5 and 8.
    const bool isEnough = current >= required;
    if (isEnough && formats.simpleIfEnough) {
        return UI::Format(formats.simple, title, Number(required));
    }
    return UI::Format(isEnough ? formats.enough : formats.notEnough, title, Number(current), Number(required));
}

template <typename Key, typename Value>
const AmountMap<Key, const UIAmountTextPair<Key>*>& UIAmountsView<Key, Value>::CacheTextAmounts() {
    // Built only once, and it holds pointers into `textAmounts`. Adding or removing slots after
    // the first update would leave these pointers stale or the new slots unknown.
    if (!_isTextAmountsCached) {
        _isTextAmountsCached = true;
        for (const UIAmountTextPair<Key>& slot : textAmounts) {
            Key* key = SlotKey(slot.key);
            // A slot without a text is left out altogether, so its name, icon and root are not
            // updated either.
            if (slot.uiText && key) {
                _cacheTextAmounts[key] = &slot;
            }
        }
    }
    return _cacheTextAmounts;
}

template <typename Key, typename Value>
void UIAmountsView<Key, Value>::SetDefaultValue(const UIAmountTextPair<Key>& slot) const {
    const Key* key = SlotKey(slot.key);
    // An element's slot gets here too when it names no element and there is no default one.
    if (!key) {
        return;
    }
    UI::SetText(slot.uiText, ZeroText(*key));
    UI::SetText(slot.uiElementName, key->Title());
    SetImageGameDataIcon(slot.imageIcon, key);
    // Hides the root up front, so a slot whose key is missing from the amounts stays hidden.
    // `UpdateSlot` shows it again for an amount other than zero.
    if (inactiveIfAmountZero && SwitchesRoots()) {
        UI::SetActive(slot.root, false);
    }
}

template <typename Key, typename Value>
void UIAmountsView<Key, Value>::UpdateSlot(const UIAmountTextPair<Key>& slot, const Key& key,
                                           const Value& amount) const {
    UI::SetText(slot.uiText, SlotText(key, amount));
    UI::SetText(slot.uiElementName, key.Title());
    if (SwitchesRoots()) {
        // Without `inactiveIfAmountZero` the root is always turned on, even for 0.
        UI::SetActive(slot.root, !inactiveIfAmountZero || !IsZero(amount));
    }
}

template <typename Key, typename Value>
void UIAmountsView<Key, Value>::UpdateData() {
    const auto& slots = CacheTextAmounts();
    // The reset has to come before the amounts are written, or a key that was in the last map but
    // not in this one would keep its old number.
    for (const auto& [key, slot] : slots) {
        SetDefaultValue(*slot);
    }
    if (this->_data.empty()) {
        UI::SetActive(uiTextAllAmounts, false);
        return;
    }
    std::vector<std::string> lines;
    for (const auto& [key, amount] : this->_data) {
        // Unlike in a slot, a null key in the amounts doesn't stand for the default element; its
        // amount is dropped.
        if (!key) {
            continue;
        }
        // For amounts 5 and 0, this gives one line when zeros aren't listed and two when they are.
        // The slot below is updated in both cases.
        if (!IsZero(amount) || ListsZeros()) {
            lines.push_back(Line(*key, amount));
        }
        if (const auto found = slots.find(key); found != slots.end()) {
            UpdateSlot(*found->second, *key, amount);
        }
    }
    UI::SetText(uiTextAllAmounts, Engine::Text::Join(lines, "\n"));
    // When zeros are listed, the text stays active even if every key was null and no line came
    // out.
    UI::SetActive(uiTextAllAmounts, !lines.empty() || ListsZeros());
}

// The member functions are defined in this file, so a new combination of key and value needs its
// own line here to link, and a new key type needs its slot too.
template struct UIAmountTextPair<Attribute>;
template struct UIAmountTextPair<BaseSkill>;
template struct UIAmountTextPair<Currency>;
template struct UIAmountTextPair<DamageElement>;
template class UIAmountsView<Attribute, float>;
template class UIAmountsView<BaseSkill, int>;
template class UIAmountsView<Currency, int>;
template class UIAmountsView<DamageElement, float>;
template class UIAmountsView<DamageElement, MinMaxFloat>;

} // namespace Fenwyr
