/*
 * Writes numbers and formatted texts with the current language's group and decimal marks. The
 * number helpers go through Number, while Percent puts its finished number into a pattern through
 * FormatList, which also settles where the sign stands beside a leading percent sign.
 */
#include "core/text/shown.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/ui_format_keys.hpp"

#include <cmath>
#include <optional>

namespace Fenwyr::Shown {

// Looked up anew on each call, so a change of language shows in the next number written. The fixed
// marks serve as defaults.
Engine::Text::NumberMarks Marks() {
    const Engine::Text::NumberMarks fixed;
    return {.group = LanguageManager::GetText("UI_NUMBER_GROUP_MARK", fixed.group),
            .decimal = LanguageManager::GetText("UI_NUMBER_DECIMAL_MARK", fixed.decimal)};
}

std::string Number(Engine::Text::Argument value, std::string_view format) {
    return Engine::Text::ToString(value, format, Marks());
}

std::string N0(Engine::Text::Argument value) {
    return Number(value, "N0");
}

std::string N2(Engine::Text::Argument value) {
    return Number(value, "N2");
}

std::string CountDown(float seconds) {
    if (seconds <= 0.0f) {
        return N0(0);
    }
    if (seconds >= 1.0f) {
        return N0(seconds);
    }
    // Rounded up to tenths: 0.34 gives 0.4. For 0.95 the result is 1.0, which is written as "1" so
    // that it matches the whole seconds above.
    const float tenths = std::ceil(seconds * 10.0f) / 10.0f;
    return tenths < 1.0f ? Number(tenths, "N1") : N0(1);
}

std::string Percent(Engine::Text::Argument value, std::string_view format) {
    return Format(LanguageManager::GetText(UIFormatKeys::UI_FORMAT_SIMPLE_PERCENTAGE), Number(value, format));
}

std::string Remarked(std::string_view writtenByPeer) {
    return Engine::Text::RemarkNumber(writtenByPeer, Marks()).value_or(std::string(writtenByPeer));
}

std::string FormatList(std::string_view pattern, std::span<const Engine::Text::Argument> arguments) {
    const Engine::Text::NumberMarks marks = Marks();
    // Where the language writes the percent sign first, a signed number puts its sign before it: "+%10", "-%5".
    std::string text;
    // Everything in `pattern` before this index is already in `text`; the rest is still to be
    // formatted.
    std::size_t written = 0;
    for (std::size_t at = 0; at + 1 < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        // Doubled braces stand for literal ones. Both are passed over, so that the second is not
        // taken for the start of a placeholder.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++at;
            continue;
        }
        if (!rest.starts_with("%{") || rest.starts_with("%{{")) {
            continue;
        }
        const std::size_t close = rest.find_first_of("{}", 2);
        if (close == rest.npos || rest[close] != '}') {
            continue;
        }
        // For "%{0}", `close` is 3 and this is "{0}". If it fills to "+10", the code below writes
        // "+%10" and goes on after the brace.
        const std::string_view placeholder = rest.substr(1, close);
        const std::string filled = Engine::Text::FormatList(placeholder, arguments, marks);
        // An unfilled or unsigned placeholder stays in the pending stretch, which is formatted
        // later in its written order.
        if (filled == placeholder || !(filled.starts_with('+') || filled.starts_with('-'))) {
            continue;
        }
        text += Engine::Text::FormatList(pattern.substr(written, at - written), arguments, marks);
        text += filled.front();
        text += '%';
        text.append(filled, 1);
        written = at + close + 1;
        at = written - 1;
    }
    return text + Engine::Text::FormatList(pattern.substr(written), arguments, marks);
}

} // namespace Fenwyr::Shown
