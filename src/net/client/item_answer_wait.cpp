/*
 * Numbers the item requests and remembers which one is awaited. `Begin` overwrites the awaited
 * number, so just the latest request counts, and `End` clears it on an exact match.
 */
#include "net/client/item_answer_wait.hpp"

#include "net/client/client_generic_actions.hpp"

namespace Fenwyr::ItemAnswerWait {
namespace {

int s_awaited = 0;
int s_last = 0;

} // namespace

bool IsWaiting() {
    return s_awaited != 0;
}

bool TellsToWait(bool isBusy) {
    if (!isBusy && !IsWaiting()) {
        return false;
    }
    ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_WAIT_FOR_ANSWER);
    return true;
}

int Begin() {
    s_awaited = ++s_last;
    return s_awaited;
}

int Awaited() {
    return s_awaited;
}

void End(int request) {
    // If requests 7 and 8 went out, the answer to 7 leaves 8 awaited.
    if (s_awaited == request) {
        s_awaited = 0;
    }
}

} // namespace Fenwyr::ItemAnswerWait
