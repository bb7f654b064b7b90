#pragma once

#include "core/text/language.hpp"
#include "gamedata/stats/character_stats.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

#include <array>
#include <string>

namespace Fenwyr {

/// Shows stats as one text with a line for each that is not 0, and each in a label of its own.
class UICharacterStats final : public UISelectionEntry<CharacterStats> {
public:
    /// With `Rate` every stat is a percentage.
    FENWYR_MEMBER_ENUM(DisplayType, int, Simple = 0, Rate = 1);

    /// How one stat is shown. It is authored under the stat's own names, such as `formatKeyHpStats`,
    /// `formatKeyHpRateStats` and `uiTextHp`.
    struct Stat {
        UILocaleKeySetting simpleFormat;
        UILocaleKeySetting rateFormat;
        TextRef uiText;
    };

    /// Names the stats without their numbers.
    bool onlyShowText = false;
    /// In the order of `CharacterStatInfos`.
    std::array<Stat, kCharacterStatCount> stats;
    TextRef uiTextStats;
    DisplayType displayType = DisplayType::Simple;
    bool isBonus = false;
    std::string numberFormatSimple = "N0";
    std::string numberFormatRate = "N2";

    UICharacterStats();

    void Describe(Engine::Fields& fields) override;
    /// Shows the view with these stats, or hides it when all are 0.
    void ShowIfAny(const CharacterStats& amounts);

private:
    void UpdateData() override;
};

} // namespace Fenwyr
