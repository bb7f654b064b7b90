#pragma once

#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// From now on, an error in the log fails the test unless an `ExpectedErrors` takes it.
void FailOnLoggedErrors();
/// For the end of a test: errors logged after it fail nothing again until the next `FailOnLoggedErrors`.
void StopFailingOnLoggedErrors();

/// Takes the errors that are logged while it lives and that contain a text; by default all of them.
class ExpectedErrors {
public:
    explicit ExpectedErrors(std::string containing = {});
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    const std::vector<std::string>& Messages() const { return _messages; }

    /// Whether the message was for this one.
    bool Take(const std::string& message);

private:
    std::string _containing;
    std::vector<std::string> _messages;
};

} // namespace Fenwyr::Testing
