/*
 * Collects the game messages shown to this process's player and lets a test take them out again.
 * Two listeners append to two lists shared by the whole process, one for plain messages and one
 * for filled-in ones, and the query functions search and shorten those lists. Toasts are read from
 * the live widgets instead, so asking for them uses nothing up.
 */
#include "support/game/game_messages.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "net/client/client_generic_actions.hpp"
#include "ui/hud/ui_game_message_handler.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

namespace Fenwyr::Testing {
namespace {

std::vector<UITextKeys> s_messages;
std::vector<std::pair<UIFormatKeys, std::vector<std::string>>> s_formatted;

void Keep(UITextKeys message) {
    s_messages.push_back(message);
}

void KeepFormatted(UIFormatKeys format, const std::vector<std::string>& args) {
    s_formatted.emplace_back(format, args);
}

} // namespace

void KeepGameMessages() {
    ClientGenericActions::onClientReceiveGameMessage.Add(&Keep);
    ClientGenericActions::onClientReceiveFormattedGameMessage.Add(&KeepFormatted);
}

bool WasTold(UITextKeys message) {
    const auto found = std::ranges::find(s_messages, message);
    if (found == s_messages.end()) {
        return false;
    }
    // Erases the first match alone: a message shown twice answers true, true and then false.
    s_messages.erase(found);
    return true;
}

std::optional<std::vector<std::string>> WasTold(UIFormatKeys format) {
    const auto found =
        std::ranges::find(s_formatted, format, &std::pair<UIFormatKeys, std::vector<std::string>>::first);
    if (found == s_formatted.end()) {
        return std::nullopt;
    }
    // The arguments are moved out first, because the erase destroys the entry that holds them.
    std::vector<std::string> args = std::move(found->second);
    s_formatted.erase(found);
    return args;
}

void ForgetTold(UITextKeys message) {
    std::erase(s_messages, message);
}

void ForgetTold(UIFormatKeys format) {
    std::erase_if(s_formatted, [format](const auto& told) { return told.first == format; });
}

std::string ToldArguments(UIFormatKeys format) {
    // This uses up one showing, as WasTold does. A message without arguments gives an empty text,
    // which differs from "none".
    const std::optional<std::vector<std::string>> arguments = WasTold(format);
    return arguments ? fmt::format("{}", fmt::join(*arguments, ", ")) : "none";
}

std::vector<std::string> ToastsShown() {
    std::vector<std::string> texts;
    const UIGameMessageHandler* handler = Engine::Scenes::Find<UIGameMessageHandler>();
    if (!handler || !handler->messageContainer) {
        return texts;
    }
    for (const Engine::Node* toast : handler->messageContainer->Children()) {
        // Inactive children of the container are skipped, as they are not on the screen.
        if (toast->IsActive()) {
            texts.push_back(toast->FindInChildren<Engine::Label>()->GetText());
        }
    }
    return texts;
}

} // namespace Fenwyr::Testing
