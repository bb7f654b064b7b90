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
                  uiEntryTemplate, uiListContainer, displayType, includeEquipmentsForCurrentAmounts,
                  includeBuffsForCurrentAmounts, includeSkillsForCurrentAmounts, useSimpleFormatIfAmountEnough);
}

void UIAttributeAmounts::UpdateData() {
    _currentAmounts.clear();
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (displayType == DisplayType::Requirement && player) {
        GetAllStats(*player, includeEquipmentsForCurrentAmounts, includeBuffsForCurrentAmounts,
                    includeSkillsForCurrentAmounts,
                    {.onGetAttributes = [this](AttributeMap amounts) { _currentAmounts = std::move(amounts); }});
    }
    UIAmountsView::UpdateData();
    UpdateList(uiEntryTemplate.Get(), uiListContainer.Get(), [](Attribute* attribute, float amount) {
        const int whole = Math::CeilToInt(amount);
        return UICharacterAttributeData(CharacterAttribute::Create(*attribute, whole), static_cast<float>(whole));
    });
}

std::string UIAttributeAmounts::Line(const Attribute& attribute, const float& amount) const {
    switch (displayType) {
    case DisplayType::Rate:
        return BonusPrefix() + UI::Format(formatKeyRateAmount, attribute.Title(), Percentage(amount));
    case DisplayType::Requirement:
        return RequirementLine(attribute, _currentAmounts.Get(&attribute), amount);
    default:
        return UI::Format(formatKeySimpleAmount, attribute.Title(), Number(amount));
    }
}

std::string UIAttributeAmounts::ZeroText(const Attribute& attribute) const {
    switch (displayType) {
    case DisplayType::Rate:
        return BonusPrefix() + UI::Format(formatKeyRateAmount, attribute.Title(), Percentage(0.0f));
    case DisplayType::Requirement:
        return useSimpleFormatIfAmountEnough ? UI::Format(formatKeySimpleAmount, attribute.Title(), Number(0))
                                             : UI::Format(formatKeyAmount, attribute.Title(), Number(0), Number(0));
    default:
        return BonusPrefix() + UI::Format(formatKeySimpleAmount, attribute.Title(), Number(0));
    }
}

std::string UIAttributeAmounts::RequirementLine(const Attribute& attribute, float current, float required) const {
    const bool isEnough = current >= required;
    if (isEnough && useSimpleFormatIfAmountEnough) {
        return UI::Format(formatKeySimpleAmount, attribute.Title(), Number(required));
    }
    return UI::Format(isEnough ? formatKeyAmount : formatKeyAmountNotEnough, attribute.Title(), Number(current),
                      Number(required));
}

void UICurrencyAmounts::Describe(Engine::Fields& fields) {
    DescribeAmounts(fields, {});
    FENWYR_FIELDS(fields, formatKeyAmount, formatKeyAmountNotEnough, formatKeySimpleAmount, uiEntryTemplate,
                  uiListContainer, displayType, useSimpleFormatIfAmountEnough);
}

void UICurrencyAmounts::UpdateData() {
    UIAmountsView::UpdateData();
    UpdateList(uiEntryTemplate.Get(), uiListContainer.Get(), [](Currency* currency, int amount) {
        return UICharacterCurrencyData(CharacterCurrency::Create(*currency, amount), amount);
    });
}

std::string UICurrencyAmounts::Line(const Currency& currency, const int& amount) const {
    if (displayType == DisplayType::Requirement) {
        const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
        const int index = player ? IndexOfCurrency(*player, currency.DataId()) : -1;
        const int current = index >= 0 ? player->Currencies()[index].amount : 0;
        return LineWith(currency, current, amount);
    }
    return BonusPrefix() + UI::Format(formatKeySimpleAmount, currency.Title(), Number(amount));
}

std::string UICurrencyAmounts::ZeroText(const Currency& currency) const {
    if (displayType == DisplayType::Requirement) {
        return useSimpleFormatIfAmountEnough ? UI::Format(formatKeySimpleAmount, currency.Title(), Number(0))
                                             : UI::Format(formatKeyAmount, currency.Title(), Number(0), Number(0));
    }
    return BonusPrefix() + UI::Format(formatKeySimpleAmount, currency.Title(), Number(0));
}

std::string UICurrencyAmounts::LineWith(const Currency& currency, int current, int amount) const {
    const bool isEnough = current >= amount;
    if (isEnough && useSimpleFormatIfAmountEnough) {
        return UI::Format(formatKeySimpleAmount, currency.Title(), Number(amount));
    }
    return UI::Format(isEnough ? formatKeyAmount : formatKeyAmountNotEnough, currency.Title(), Number(current),
                      Number(amount));
}

void UISkillLevels::Describe(Engine::Fields& fields) {
    DescribeAmounts(fields,
                    {.allAmounts = "uiTextAllLevels", .slots = "textLevels", .inactiveIfZero = "inactiveIfLevelZero"});
    FENWYR_FIELDS(fields, formatKeyLevel, formatKeyLevelNotEnough, formatKeySimpleLevel, displayType,
                  includeEquipmentsForCurrentLevels, useSimpleFormatIfLevelEnough);
}

void UISkillLevels::UpdateData() {
    _currentLevels.clear();
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (displayType == DisplayType::Requirement && player) {
        GetAllStats(*player, includeEquipmentsForCurrentLevels, false, false,
                    {.onGetSkills = [this](SkillLevelMap levels) { _currentLevels = std::move(levels); }});
    }
    UIAmountsView::UpdateData();
}

std::string UISkillLevels::Line(const BaseSkill& skill, const int& level) const {
    if (displayType == DisplayType::Requirement) {
        return LineWith(skill, _currentLevels.Get(&skill), level);
    }
    return UI::Format(formatKeySimpleLevel, skill.Title(), Number(level));
}

std::string UISkillLevels::ZeroText(const BaseSkill& skill) const {
    if (displayType == DisplayType::Requirement && !useSimpleFormatIfLevelEnough) {
        return UI::Format(formatKeyLevel, skill.Title(), Number(0), Number(0));
    }
    return UI::Format(formatKeySimpleLevel, skill.Title(), Number(0));
}

std::string UISkillLevels::LineWith(const BaseSkill& skill, int current, int level) const {
    const bool isEnough = current >= level;
    if (isEnough && useSimpleFormatIfLevelEnough) {
        return UI::Format(formatKeySimpleLevel, skill.Title(), Number(level));
    }
    return UI::Format(isEnough ? formatKeyLevel : formatKeyLevelNotEnough, skill.Title(), Number(current),
                      Number(level));
}

} // namespace Fenwyr
