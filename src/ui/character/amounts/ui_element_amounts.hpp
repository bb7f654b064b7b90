/*
 * Declares the four element views, which plug into one shared base by overriding its hooks for
 * refreshing and wording. Three of them hold an entry prefab and a container for a list; the
 * inflictions view has neither and keeps the base's refresh unchanged. Formats start from built-in
 * keys and can be replaced through the described fields.
 */
#pragma once

#include "ui/character/amounts/ui_amounts_view.hpp"

namespace Fenwyr {

// Declarations are enough here, since the header only names these types inside `Engine::Ref`.
class UIArmorAmount;
class UIDamageElementAmount;
class UIResistanceAmount;

/// Armour by element.
class UIArmorAmounts final : public UIAmountsView<DamageElement, float> {
public:
    FENWYR_MEMBER_ENUM(DisplayType, int, Simple = 0, Rate = 1);

    UILocaleKeySetting formatKeySimpleAmount = UIFormatKeys::UI_FORMAT_ARMOR_AMOUNT;
    UILocaleKeySetting formatKeyRateAmount = UIFormatKeys::UI_FORMAT_ARMOR_RATE;
    Engine::Ref<UIArmorAmount> uiEntryPrefab;
    NodeRef uiListContainer;
    // Selects the format and the number style together: `Rate` takes `formatKeyRateAmount` with a
    // percentage, `Simple` takes the other key with a plain number.
    DisplayType displayType = DisplayType::Simple;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    std::string Line(const DamageElement& element, const float& amount) const override;
};

/// Resistances by element, as percentages.
class UIResistanceAmounts final : public UIAmountsView<DamageElement, float> {
public:
    UILocaleKeySetting formatKeyAmount = UIFormatKeys::UI_FORMAT_RESISTANCE_AMOUNT;
    Engine::Ref<UIResistanceAmount> uiEntryPrefab;
    NodeRef uiListContainer;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    std::string Line(const DamageElement& element, const float& amount) const override;
    std::string ZeroText(const DamageElement& element) const override;
    bool ListsZeros() const override { return false; }
    bool SwitchesRoots() const override { return false; }
    // The wording shared by `Line` and `ZeroText`, without the bonus prefix.
    std::string PlainLine(const DamageElement& element, float amount) const;
};

/// Damage ranges by element, and their sum. A slot shows only the top of its range.
class UIDamageElementAmounts final : public UIAmountsView<DamageElement, MinMaxFloat> {
public:
    FENWYR_MEMBER_ENUM(DisplayType, int, Simple = 0, Rate = 1);

    UILocaleKeySetting formatKeyDamage = UIFormatKeys::UI_FORMAT_DAMAGE_WITH_ELEMENTAL;
    // The sum has its own pair of formats, as it takes two figures and no element title.
    UILocaleKeySetting formatKeySumDamage = UIFormatKeys::UI_FORMAT_DAMAGE_AMOUNT;
    UILocaleKeySetting formatKeyDamageRate = UIFormatKeys::UI_FORMAT_DAMAGE_WITH_ELEMENTAL_RATE;
    UILocaleKeySetting formatKeySumDamageRate = UIFormatKeys::UI_FORMAT_DAMAGE_RATE;
    TextRef uiTextSumDamage;
    Engine::Ref<UIDamageElementAmount> uiEntryPrefab;
    NodeRef uiListContainer;
    DisplayType displayType = DisplayType::Simple;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    std::string Line(const DamageElement& element, const MinMaxFloat& amount) const override;
    // Bypasses `Figure`, so a change to the number style there does not reach the slots.
    std::string SlotText(const DamageElement& element, const MinMaxFloat& amount) const override;
    bool ListsZeros() const override { return false; }

    bool IsRate() const { return displayType == DisplayType::Rate; }
    // Keeps lines and sum in the same number style. It must agree with the format key, which is
    // picked by the same `IsRate` test.
    std::string Figure(float value) const { return IsRate() ? Percentage(value) : Number(value); }
};

/// The shares of a weapon's damage that are dealt as each element.
class UIDamageElementInflictions final : public UIAmountsView<DamageElement, float> {
public:
    UILocaleKeySetting formatKeyInfliction = UIFormatKeys::UI_FORMAT_DAMAGE_INFLICTION;
    UILocaleKeySetting formatKeyInflictionAsElemental = UIFormatKeys::UI_FORMAT_DAMAGE_INFLICTION_AS_ELEMENTAL;

    void Describe(Engine::Fields& fields) override;

private:
    std::string Line(const DamageElement& element, const float& amount) const override;
};

} // namespace Fenwyr
