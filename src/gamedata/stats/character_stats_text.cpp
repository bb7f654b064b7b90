/*
 * Builds one localized line for a stat by pairing the stat table with formats and uiTexts at the
 * same index, hands the line to its receiver and joins the lines of non-zero stats with line
 * breaks.
 */
#include "gamedata/stats/character_stats_text.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "gamedata/stats/character_stats.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace Fenwyr {

std::string CharacterStatsTextGenerateData::GetText() const {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        const CharacterStatInfo& stat = CharacterStatInfos()[index];
        const float value = stat.ValueIn(data);
        std::string line = LanguageManager::GetText(formats[index]);
        if (onlyShowText) {
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) {
                // Without a colon there is no label to cut out, so this stat gets no line and its
                // receiver is not called.
                continue;
            }
            line.resize(colon);
        } else if (stat.isRate || isRate) {
            line = Shown::Format(line, Shown::Number(value * 100.0f, numberFormatRate));
        } else {
            line = Shown::Format(line, stat.hasFraction ? Shown::N2(value) : Shown::Number(value, numberFormatSimple));
        }
        // Must come before the move below, which gives the line away.
        if (uiTexts[index]) {
            uiTexts[index](line);
        }
        if (value != 0.0f) {
            lines.push_back(std::move(line));
        }
    }
    return Engine::Text::Join(lines, "\n");
}

} // namespace Fenwyr
