/*
 * Formats attributes, currencies and skill levels, either as plain amounts or as requirements set
 * against what the playing character has. For requirements, the attribute and skill views collect
 * the character's totals before the base refresh, and the line methods then read that stored copy;
 * the currency view looks up its balance for each line instead. With no playing character, the
 * stored copies stay empty and a currency counts as 0. The attribute and currency views also fill
 * a list of entries afterwards.
 */
#include "ui/character/amounts/ui_required_amounts.hpp"

#include "characters/currencies.hpp"
#include "engine/base/math/math.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/stat_extensions.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/panel/ui_character_currencies.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UIAttributeAmounts::Describe(Engine::Fields& fields) {
    DescribeAmounts(fields, {});
    FENWYR_FIELDS(fields, formatKeyAmount, formatKeyAmountNotEnough, formatKeySimpleAmount, formatKeyRateAmount,
                  uiEntryPrefab, uiListContainer, displayType, includeEquipmentsForCurrentAmounts,
                  includeBuffsForCurrentAmounts, includeSkillsForCurrentAmounts, useSimpleFormatIfAmountEnough);
}

void UIAttributeAmounts::UpdateData() {
    // Cleared before the checks, so that amounts from an earlier refresh or another character
    // cannot linger when the display type changes or there is no player.
    _currentAmounts.clear();
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (displayType == DisplayType::Requirement && player) {
        // The three flags decide whether equipment, buffs and skills count towards the current
        // amounts. The callback moves the map into the member rather than copying it.
        GetAllStats(*player, includeEquipmentsForCurrentAmounts, includeBuffsForCurrentAmounts,
                    includeSkillsForCurrentAmounts,
                    {.onGetAttributes = [this](AttributeMap amounts) { _currentAmounts = std::move(amounts); }});
    }
    // Must follow the collection above: the lines of a requirement read `_currentAmounts`, and
    // would otherwise be compared with an empty map.
    UIAmountsView::UpdateData();
    UpdateList(uiEntryPrefab.Get(), uiListContainer.Get(), [](Attribute* attribute, float amount) {
        // An entry takes whole points, so fractions are rounded up: 2.3 becomes 3, and the same 3
        // is used for the record and for the displayed amount.
        const int whole = Math::CeilToInt(amount);
        return UICharacterAttributeData(CharacterAttribute::Create(*attribute, whole), static_cast<float>(whole));
    });
}

std::string UIAttributeAmounts::Line(const Attribute& attribute, const float& amount) const {
    switch (displayType) {
    case DisplayType::Rate:
        return BonusPrefix() + UI::Format(formatKeyRateAmount, attribute.Title(), Percentage(amount));
    case DisplayType::Requirement:
        // The current amount comes first and the required one second; swapping them would reverse
        // the comparison.
        return RequirementLine(Formats(), attribute.Title(), _currentAmounts.Get(&attribute), amount);
    default:
        return UI::Format(formatKeySimpleAmount, attribute.Title(), Number(amount));
    }
}

std::string UIAttributeAmounts::ZeroText(const Attribute& attribute) const {
    switch (displayType) {
    case DisplayType::Rate:
        return BonusPrefix() + UI::Format(formatKeyRateAmount, attribute.Title(), Percentage(0.0f));
    case DisplayType::Requirement:
        // Both sides are 0 here, so the character's actual amount does not appear for an attribute
        // that the data lacks.
        return RequirementLine(Formats(), attribute.Title(), 0, 0);
    default:
        return BonusPrefix() + UI::Format(formatKeySimpleAmount, attribute.Title(), Number(0));
    }
}

// The values are matched by position, so their order must follow the members of
// `RequirementFormats`.
UIAttributeAmounts::RequirementFormats UIAttributeAmounts::Formats() const {
    return {formatKeyAmount, formatKeyAmountNotEnough, formatKeySimpleAmount, useSimpleFormatIfAmountEnough};
}

void UICurrencyAmounts::Describe(Engine::Fields& fields) {
    DescribeAmounts(fields, {});
    FENWYR_FIELDS(fields, formatKeyAmount, formatKeyAmountNotEnough, formatKeySimpleAmount, uiEntryPrefab,
                  uiListContainer, displayType, useSimpleFormatIfAmountEnough);
}

void UICurrencyAmounts::UpdateData() {
    UIAmountsView::UpdateData();
    UpdateList(uiEntryPrefab.Get(), uiListContainer.Get(),
               [](Currency* currency, int amount) { return UICharacterCurrencyData(*currency, amount); });
}

std::string UICurrencyAmounts::Line(const Currency& currency, const int& amount) const {
    if (displayType == DisplayType::Requirement) {
        const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
        // A missing player gives -1, the same as no usable index, so the next line needs a single
        // test.
        const int index = player ? IndexOfCurrency(*player, currency.DataId()) : -1;
        // The player is dereferenced only for an index of 0 or more, which cannot occur without a
        // player. A price of 100 is then compared with 0.
        const int current = index >= 0 ? player->Currencies()[index].amount : 0;
        return RequirementLine(Formats(), currency.Title(), current, amount);
    }
    return BonusPrefix() + UI::Format(formatKeySimpleAmount, currency.Title(), Number(amount));
}

std::string UICurrencyAmounts::ZeroText(const Currency& currency) const {
    if (displayType == DisplayType::Requirement) {
        return RequirementLine(Formats(), currency.Title(), 0, 0);
    }
    return BonusPrefix() + UI::Format(formatKeySimpleAmount, currency.Title(), Number(0));
}

UICurrencyAmounts::RequirementFormats UICurrencyAmounts::Formats() const {
    return {formatKeyAmount, formatKeyAmountNotEnough, formatKeySimpleAmount, useSimpleFormatIfAmountEnough};
}

void UISkillLevels::Describe(Engine::Fields& fields) {
    // Renames the base's fields to speak of levels. The names are what the fields are registered
    // under, so they must stay stable.
    DescribeAmounts(fields,
                    {.allAmounts = "uiTextAllLevels", .slots = "textLevels", .inactiveIfZero = "inactiveIfLevelZero"});
    FENWYR_FIELDS(fields, formatKeyLevel, formatKeyLevelNotEnough, formatKeySimpleLevel, displayType,
                  includeEquipmentsForCurrentLevels, useSimpleFormatIfLevelEnough);
}

void UISkillLevels::UpdateData() {
    _currentLevels.clear();
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (displayType == DisplayType::Requirement && player) {
        // The two `false` arguments leave out buffs and skill bonuses; equipment is the one
        // optional source here.
        GetAllStats(*player, includeEquipmentsForCurrentLevels, false, false,
                    {.onGetSkills = [this](SkillLevelMap levels) { _currentLevels = std::move(levels); }});
    }
    // As with attributes, the levels have to be collected before the lines are made. No list
    // follows, since this view has no entry prefab.
    UIAmountsView::UpdateData();
}

std::string UISkillLevels::Line(const BaseSkill& skill, const int& level) const {
    if (displayType == DisplayType::Requirement) {
        return RequirementLine(Formats(), skill.Title(), _currentLevels.Get(&skill), level);
    }
    return UI::Format(formatKeySimpleLevel, skill.Title(), Number(level));
}

std::string UISkillLevels::ZeroText(const BaseSkill& skill) const {
    // A zero requirement skips `_currentLevels` and passes 0 for both sides.
    if (displayType == DisplayType::Requirement) {
        return RequirementLine(Formats(), skill.Title(), 0, 0);
    }
    return UI::Format(formatKeySimpleLevel, skill.Title(), Number(0));
}

UISkillLevels::RequirementFormats UISkillLevels::Formats() const {
    return {formatKeyLevel, formatKeyLevelNotEnough, formatKeySimpleLevel, useSimpleFormatIfLevelEnough};
}

} // namespace Fenwyr
