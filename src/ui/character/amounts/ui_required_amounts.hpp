/*
 * Declares three views over one shared base, each able to show its amounts plainly or as
 * requirements. They differ in where the current amounts come from: attributes and skills keep a
 * map that is rebuilt on refresh, while currencies store nothing and read the character directly.
 * A small `Formats` method in each bundles the settings that a requirement line needs.
 */
#pragma once

#include "ui/character/amounts/ui_amounts_view.hpp"

namespace Fenwyr {

// Named here only inside `Engine::Ref`, so the full types are not needed.
class UICharacterAttribute;
class UICharacterCurrency;

// In each of these, a `Requirement` is compared with what the playing character has when the data is set.

/// Attribute points or rates.
class UIAttributeAmounts final : public UIAmountsView<Attribute, float> {
public:
    // `Requirement` is 2 here but 1 in the other two views, so the numbers are not interchangeable
    // between them.
    FENWYR_MEMBER_ENUM(DisplayType, int, Simple = 0, Rate = 1, Requirement = 2);

    UILocaleKeySetting formatKeyAmount = UIFormatKeys::UI_FORMAT_CURRENT_ATTRIBUTE;
    UILocaleKeySetting formatKeyAmountNotEnough = UIFormatKeys::UI_FORMAT_CURRENT_ATTRIBUTE_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleAmount = UIFormatKeys::UI_FORMAT_ATTRIBUTE_AMOUNT;
    UILocaleKeySetting formatKeyRateAmount = UIFormatKeys::UI_FORMAT_ATTRIBUTE_RATE;
    Engine::Ref<UICharacterAttribute> uiEntryPrefab;
    NodeRef uiListContainer;
    DisplayType displayType = DisplayType::Simple;
    // These three flags matter only for `Requirement`; the other display types do not collect
    // current amounts.
    bool includeEquipmentsForCurrentAmounts = false;
    bool includeBuffsForCurrentAmounts = false;
    bool includeSkillsForCurrentAmounts = false;
    bool useSimpleFormatIfAmountEnough = true;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    std::string Line(const Attribute& attribute, const float& amount) const override;
    std::string ZeroText(const Attribute& attribute) const override;
    RequirementFormats Formats() const;

    // Valid for the refresh that filled it. It is empty for other display types and without a
    // playing character.
    AttributeMap _currentAmounts;
};

/// Amounts of currencies.
class UICurrencyAmounts final : public UIAmountsView<Currency, int> {
public:
    FENWYR_MEMBER_ENUM(DisplayType, int, Simple = 0, Requirement = 1);

    UILocaleKeySetting formatKeyAmount = UIFormatKeys::UI_FORMAT_CURRENT_CURRENCY;
    UILocaleKeySetting formatKeyAmountNotEnough = UIFormatKeys::UI_FORMAT_CURRENT_CURRENCY_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleAmount = UIFormatKeys::UI_FORMAT_CURRENCY_AMOUNT;
    Engine::Ref<UICharacterCurrency> uiEntryPrefab;
    NodeRef uiListContainer;
    DisplayType displayType = DisplayType::Simple;
    // Passed on with the formats and read only for requirement lines.
    bool useSimpleFormatIfAmountEnough = true;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    std::string Line(const Currency& currency, const int& amount) const override;
    std::string ZeroText(const Currency& currency) const override;
    RequirementFormats Formats() const;
};

/// Skills with a level each.
class UISkillLevels final : public UIAmountsView<BaseSkill, int> {
public:
    FENWYR_MEMBER_ENUM(DisplayType, int, Simple = 0, Requirement = 1);

    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_CURRENT_SKILL;
    UILocaleKeySetting formatKeyLevelNotEnough = UIFormatKeys::UI_FORMAT_CURRENT_SKILL_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleLevel = UIFormatKeys::UI_FORMAT_SKILL_LEVEL;
    DisplayType displayType = DisplayType::Simple;
    // The sole choice of source for skills: there are no flags for buffs or skill bonuses as in
    // the attribute view.
    bool includeEquipmentsForCurrentLevels = false;
    bool useSimpleFormatIfLevelEnough = true;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    std::string Line(const BaseSkill& skill, const int& level) const override;
    std::string ZeroText(const BaseSkill& skill) const override;
    bool ListsZeros() const override { return false; }
    RequirementFormats Formats() const;

    // Rebuilt at the start of a refresh, before `Line` looks up a skill in it.
    SkillLevelMap _currentLevels;
};

} // namespace Fenwyr
