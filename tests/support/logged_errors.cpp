/*
 * Listens to the log and turns error entries into test failures while that is switched on, unless
 * a living `ExpectedErrors` takes the message. Each of those enlists itself when made and leaves
 * when destroyed.
 */
#include "support/logged_errors.hpp"

#include "engine/base/log.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

std::vector<ExpectedErrors*> s_expecting;
bool s_failsOnErrors = false;

void Hear(const Engine::Log::Entry& entry) {
    if (!entry.IsError()) {
        return;
    }
    const auto takes = [&entry](ExpectedErrors* expected) { return expected->Take(entry.message); };
    // A host has no database, so each of its players' activity records ends as an error line.
    const bool isRoutine = entry.tag == "PlayerLog";
    // The newest expectation is asked first, and the first to match keeps the message. Asking
    // comes before the switch is checked, so messages are collected even while failing is off.
    if (std::none_of(s_expecting.rbegin(), s_expecting.rend(), takes) && s_failsOnErrors && !isRoutine) {
        ADD_FAILURE() << "Logged error: " << entry.tag << ": " << entry.message;
    }
}

void Listen() {
    // A static listener is made once, however often this is called.
    static const Engine::Log::Listener listener(Hear);
}

} // namespace

void FailOnLoggedErrors() {
    Listen();
    s_failsOnErrors = true;
}

void StopFailingOnLoggedErrors() {
    s_failsOnErrors = false;
}

ExpectedErrors::ExpectedErrors(std::string containing) : _containing(std::move(containing)) {
    Listen();
    s_expecting.push_back(this);
}

ExpectedErrors::~ExpectedErrors() {
    std::erase(s_expecting, this);
}

bool ExpectedErrors::Take(const std::string& message) {
    if (message.find(_containing) == std::string::npos) {
        return false;
    }
    _messages.push_back(message);
    return true;
}

} // namespace Fenwyr::Testing
