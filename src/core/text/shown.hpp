#pragma once

#include "engine/base/text/text.hpp"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

/// Numbers as the player reads them: grouped and pointed as the current language writes them, "2,000" and "21.40"
/// in English, "2.000" and "21,40" in Turkish. A number that goes into a save, a message to a peer, a content file or a
/// log is written with `Engine::Text`, whose marks never change.
namespace Fenwyr::Shown {

/// The current language's marks, from its table's "UI_NUMBER_GROUP_MARK" and "UI_NUMBER_DECIMAL_MARK".
Engine::Text::NumberMarks Marks();

/// `Engine::Text::ToString` in the current language's marks.
std::string Number(Engine::Text::Argument value, std::string_view format = {});
std::string N0(Engine::Text::Argument value);
std::string N2(Engine::Text::Argument value);
/// What is left of a wait that still runs, such as a cooldown, in seconds: whole seconds as `N0` writes them, and below
/// one second tenths rounded up ("0.4"), so that it never reads 0 while the wait goes on.
std::string CountDown(float seconds);
/// A share already multiplied by 100, in the current language's percent form: "21.40%", "%21,40".
std::string Percent(Engine::Text::Argument value, std::string_view format = {});
/// A number that another peer wrote with the fixed marks, such as an argument of the host's notice, in the current
/// language's marks; any other text as it stands.
std::string Remarked(std::string_view writtenByPeer);

std::string FormatList(std::string_view pattern, std::span<const Engine::Text::Argument> arguments);

/// `Engine::Text::Format` in the current language's marks, for a text that only a player reads.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::initializer_list<Engine::Text::Argument> list{Engine::Text::Argument(arguments)...};
    return Shown::FormatList(pattern, list);
}

} // namespace Fenwyr::Shown
