#pragma once

#include "gamedata/stats/character_stats.hpp"

#include <array>
#include <functional>
#include <string>

namespace Fenwyr {

/// Turns a stats record into the localized lines that views show.
struct CharacterStatsTextGenerateData {
    CharacterStats data;
    /// Shows each label, the format up to its first colon, without a number.
    bool onlyShowText = false;
    /// The record holds rates, so plain amounts are shown as percentages too.
    bool isRate = false;
    bool isBonus = false;
    /// The text key of each stat's format, in the order of `CharacterStatInfos`.
    std::array<std::string, kCharacterStatCount> formats;
    /// Optional receivers of each stat's own line, in the same order; they get it for a value of 0 too.
    std::array<std::function<void(const std::string&)>, kCharacterStatCount> uiTexts;
    /// The form of the plain amounts that are whole by nature; those that come in fractions are always "N2".
    std::string numberFormatSimple = "N0";
    std::string numberFormatRate = "N2";

    /// One line for each stat that is not 0.
    std::string GetText() const;
};

} // namespace Fenwyr
