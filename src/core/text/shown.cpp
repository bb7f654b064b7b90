#include "core/text/shown.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/ui_format_keys.hpp"

#include <optional>

namespace Fenwyr::Shown {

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

std::string Percent(Engine::Text::Argument value, std::string_view format) {
    return Engine::Text::Format(LanguageManager::GetText(UIFormatKeys::UI_FORMAT_SIMPLE_PERCENTAGE),
                                Number(value, format));
}

std::string Remarked(std::string_view writtenByPeer) {
    return Engine::Text::RemarkNumber(writtenByPeer, Marks()).value_or(std::string(writtenByPeer));
}

std::string FormatList(std::string_view pattern, std::span<const Engine::Text::Argument> arguments) {
    return Engine::Text::FormatList(pattern, arguments, Marks());
}

} // namespace Fenwyr::Shown
