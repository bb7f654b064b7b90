#pragma once

#include "core/text/language.hpp"
#include "ui/character/skills/ui_character_skill_data.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

namespace Fenwyr {

class UIAttributeAmounts;
class UICurrencyAmounts;
class UIItemAmounts;
class UISkillLevels;

/// What it takes to bring a skill to the target level, against what the playing character has.
class UISkillRequirement final : public UISelectionEntry<UICharacterSkillData> {
public:
    UILocaleKeySetting formatKeyRequireLevel = UIFormatKeys::UI_FORMAT_REQUIRE_LEVEL;
    UILocaleKeySetting formatKeyRequireLevelNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_LEVEL_NOT_ENOUGH;
    UILocaleKeySetting formatKeyRequireSkillPoint = UIFormatKeys::UI_FORMAT_REQUIRE_SKILL_POINT;
    UILocaleKeySetting formatKeyRequireSkillPointNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_SKILL_POINT_NOT_ENOUGH;
    /// These two serve for experience too.
    UILocaleKeySetting formatKeyRequireGold = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD;
    UILocaleKeySetting formatKeyRequireGoldNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD_NOT_ENOUGH;
    TextRef uiTextRequireLevel;
    TextRef uiTextRequireSkillPoint;
    TextRef uiTextRequireGold;
    TextRef uiTextRequireExp;
    /// A place for attribute needs. Skills have none, so it is left as the scene shows it.
    Engine::Ref<UIAttributeAmounts> uiRequireAttributeAmounts;
    Engine::Ref<UISkillLevels> uiRequireSkillLevels;
    Engine::Ref<UICurrencyAmounts> uiRequireCurrencyAmounts;
    Engine::Ref<UIItemAmounts> uiRequireItemAmounts;
    /// Shown when the level cannot be bought at all.
    NodeList disallowStateObjects;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    void ShowCost(TextWrapper* label, int current, int required) const;
};

} // namespace Fenwyr
