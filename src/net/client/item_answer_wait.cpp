#include "net/client/item_answer_wait.hpp"

namespace Fenwyr::ItemAnswerWait {
namespace {

int s_awaited = 0;
int s_last = 0;

} // namespace

bool IsWaiting() {
    return s_awaited != 0;
}

int Begin() {
    s_awaited = ++s_last;
    return s_awaited;
}

int Awaited() {
    return s_awaited;
}

void End(int request) {
    if (s_awaited == request) {
        s_awaited = 0;
    }
}

} // namespace Fenwyr::ItemAnswerWait
