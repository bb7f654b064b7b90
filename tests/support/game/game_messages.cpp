#include "support/game/game_messages.hpp"

#include "net/client/client_generic_actions.hpp"

namespace Fenwyr::Testing {
namespace {

std::vector<UITextKeys> s_messages;

void Keep(UITextKeys message) {
    s_messages.push_back(message);
}

} // namespace

void KeepGameMessages() {
    ClientGenericActions::onClientReceiveGameMessage.Add(&Keep);
}

bool WasTold(UITextKeys message) {
    const auto found = std::ranges::find(s_messages, message);
    if (found == s_messages.end()) {
        return false;
    }
    s_messages.erase(found);
    return true;
}

} // namespace Fenwyr::Testing
