#pragma once

#include "core/amount_map.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

namespace Fenwyr {

// In all of these, no element means the default one.

struct UIArmorAmountData {
    DamageElement* damageElement = nullptr;
    float amount = 0.0f;
};

/// The amount is a fraction.
using UIResistanceAmountData = UIArmorAmountData;

struct UIDamageElementAmountData {
    DamageElement* damageElement = nullptr;
    MinMaxFloat amount{};
};

struct UIDamageElementInflictionData {
    DamageElement* damageElement = nullptr;
    float infliction = 0.0f;
};

/// What the views of one armour and of one resistance share.
class UIElementAmount : public UISelectionEntry<UIArmorAmountData> {
public:
    UILocaleKeySetting formatKeyAmountOnly = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyTitleWithAmount;
    UIGameDataElements uiGameDataElements;
    TextRef uiTextAmountOnly;
    TextRef uiTextTitleWithAmount;

    void Describe(Engine::Fields& fields) override;

protected:
    void ShowAmount(const std::string& amount) const;
};

/// The armour against one element.
class UIArmorAmount final : public UIElementAmount {
public:
    UIArmorAmount() { formatKeyTitleWithAmount = UIFormatKeys::UI_FORMAT_ARMOR_AMOUNT; }

private:
    void UpdateData() override;
};

/// The resistance to one element.
class UIResistanceAmount final : public UIElementAmount {
public:
    UIResistanceAmount() { formatKeyTitleWithAmount = UIFormatKeys::UI_FORMAT_RESISTANCE_AMOUNT; }

private:
    void UpdateData() override;
};

/// The damage range of one element.
class UIDamageElementAmount final : public UISelectionEntry<UIDamageElementAmountData> {
public:
    UILocaleKeySetting formatKeyAmountOnly = UIFormatKeys::UI_FORMAT_DAMAGE_AMOUNT;
    UILocaleKeySetting formatKeyAmount = UIFormatKeys::UI_FORMAT_DAMAGE_WITH_ELEMENTAL;
    UILocaleKeySetting formatKeyMagicalAmountOnly = UIFormatKeys::UI_FORMAT_MAGICAL_DAMAGE_AMOUNT;
    UILocaleKeySetting formatKeyMagicalAmount = UIFormatKeys::UI_FORMAT_MAGICAL_DAMAGE_WITH_ELEMENTAL;
    UIGameDataElements uiGameDataElements;
    TextRef uiTextAmountOnly;
    TextRef uiTextTitleWithAmount;
    bool isMagical = false;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

/// The share of a weapon's damage that is dealt as one element.
class UIDamageElementInfliction final : public UISelectionEntry<UIDamageElementInflictionData> {
public:
    UILocaleKeySetting formatKeyInfliction = UIFormatKeys::UI_FORMAT_DAMAGE_INFLICTION;
    UILocaleKeySetting formatKeyInflictionAsElemental = UIFormatKeys::UI_FORMAT_DAMAGE_INFLICTION_AS_ELEMENTAL;
    TextRef uiTextInfliction;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

namespace UI {

DamageElement* ElementOrDefault(DamageElement* element);
/// The default element goes unnamed.
std::string InflictionText(const UILocaleKeySetting& plain, const UILocaleKeySetting& elemental,
                           const DamageElement* element, float infliction);

} // namespace UI

} // namespace Fenwyr
