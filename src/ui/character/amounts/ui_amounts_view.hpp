#pragma once

#include "core/amount_map.hpp"
#include "core/text/language.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/ui_list.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

/// The parts that show the amount of one particular attribute, currency, element or skill.
template <typename Key>
struct UIAmountTextPair {
    /// Authored under the name of its kind. No element means the default one.
    Key* key = nullptr;
    TextRef uiText;
    TextRef uiElementName;
    ImageRef imageIcon;
    NodeRef root;

    void Describe(Engine::Fields& fields);
    /// The key, amount, element's name, icon and root, for every kind of slot.
    void DescribeFormerOrder(Engine::Fields& fields);
};

using UIAttributeTextPair = UIAmountTextPair<Attribute>;
using UICurrencyTextPair = UIAmountTextPair<Currency>;
using UIDamageElementTextPair = UIAmountTextPair<DamageElement>;
using UIArmorTextPair = UIDamageElementTextPair;
using UIResistanceTextPair = UIDamageElementTextPair;
using UISkillTextPair = UIAmountTextPair<BaseSkill>;

/// Shows amounts by game data: as one text with a line for each, in fixed slots, and as a list of entries.
template <typename Key, typename Value>
class UIAmountsView : public UISelectionEntry<AmountMap<Key, Value>> {
public:
    TextRef uiTextAllAmounts;
    std::vector<UIAmountTextPair<Key>> textAmounts;
    std::string numberFormatSimple = "N0";
    std::string numberFormatRate = "N2";
    /// Some lines then start with "+".
    bool isBonus = false;
    /// An amount of 0 gets no line, and its slot is hidden.
    bool inactiveIfAmountZero = false;

    /// Shows the view with these amounts, or hides it when there are none.
    void ShowIfAny(AmountMap<Key, Value> amounts);

protected:
    /// The names under which the view authors the text, the slots and the flag above.
    struct FieldNames {
        std::string_view allAmounts = "uiTextAllAmounts";
        std::string_view slots = "textAmounts";
        std::string_view inactiveIfZero = "inactiveIfAmountZero";
    };

    void DescribeAmounts(Engine::Fields& fields, const FieldNames& names);
    /// Writes every slot's zero text, then a line for each amount. Views with a list extend it.
    void UpdateData() override;

    virtual std::string Line(const Key& key, const Value& amount) const = 0;
    virtual std::string SlotText(const Key& key, const Value& amount) const { return Line(key, amount); }
    /// What a slot says when the amounts lack its key.
    virtual std::string ZeroText(const Key& key) const { return SlotText(key, Value{}); }
    virtual bool ListsZeros() const { return !inactiveIfAmountZero; }
    /// Whether the slots' roots follow their amounts at all.
    virtual bool SwitchesRoots() const { return true; }

    /// Puts one entry for each amount into the list, when the view has a template and a container.
    template <typename Entry, typename MakeData>
    void UpdateList(Entry* entryTemplate, Engine::Node* container, MakeData makeData) {
        if (!entryTemplate || !container) {
            return;
        }
        UIList& list = UIList::Of(*this, entryTemplate, container);
        list.HideAll();
        list.template GenerateViews<Entry>(this->_data, [&](int, const auto& amount, Entry& entry) {
            entry.SetData(makeData(amount.first, amount.second));
        });
    }

    std::string Number(double value) const;
    std::string Percentage(float rate) const;
    std::string BonusPrefix() const { return isBonus ? "+" : ""; }

    /// How a required amount is written beside what the character has.
    struct RequirementFormats {
        const UILocaleKeySetting& enough;
        const UILocaleKeySetting& notEnough;
        const UILocaleKeySetting& simple;
        /// Once there is enough, only the requirement is written, in `simple`.
        bool simpleIfEnough = true;
    };
    std::string RequirementLine(const RequirementFormats& formats, std::string_view title, double current,
                                double required) const;

private:
    /// The slots by key; a later slot of one key wins.
    const AmountMap<Key, const UIAmountTextPair<Key>*>& CacheTextAmounts();
    void SetDefaultValue(const UIAmountTextPair<Key>& slot) const;
    void UpdateSlot(const UIAmountTextPair<Key>& slot, const Key& key, const Value& amount) const;

    AmountMap<Key, const UIAmountTextPair<Key>*> _cacheTextAmounts;
    bool _isTextAmountsCached = false;
};

extern template class UIAmountsView<Attribute, float>;
extern template class UIAmountsView<BaseSkill, int>;
extern template class UIAmountsView<Currency, int>;
extern template class UIAmountsView<DamageElement, float>;
extern template class UIAmountsView<DamageElement, MinMaxFloat>;

} // namespace Fenwyr
