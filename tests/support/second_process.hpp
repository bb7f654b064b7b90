#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace Fenwyr::Testing {

/// One end of the private line between two processes of a test. Each side makes the same calls in the same order.
class Partner {
public:
    Partner(const Partner&) = delete;
    Partner& operator=(const Partner&) = delete;

    /// Gives the other side a text and waits for its text. Throws if that side has ended.
    std::string Exchange(std::string_view text = {});

    /// Runs frames in step with the other process until `isDone` holds on both sides in the same frame, so that the
    /// two simulated clocks stay together. False, on both sides, if that takes more than `maxFrames`.
    bool RunTogetherUntil(const std::function<void()>& runFrame, const std::function<bool()>& isDone,
                          int maxFrames = 3600);

protected:
    explicit Partner(int socket = -1) : _socket(socket) {}
    ~Partner() = default;

    int _socket;
};

/// Runs a function in a forked copy of the test, as the other peer. What fails there fails the test.
///
/// Make it before any thread, window or socket. The copy inherits all that was set up until then, the data folder
/// included.
class SecondProcess final : public Partner {
public:
    explicit SecondProcess(const std::function<void(Partner&)>& body);
    /// Hangs up, waits for the process, and fails the test unless it ended well.
    ~SecondProcess();

    /// Ends the process without a goodbye, as a crash would.
    void Kill();

private:
    explicit SecondProcess(int socket) : Partner(socket) {}
    [[noreturn]] static void RunAsCopy(int socket, const std::function<void(Partner&)>& body);

    pid_t _process = 0;
};

/// Runs the body in a new run of the test program that starts this test afresh, for what a library sets up once per
/// process. What fails there fails the test.
void RunInFreshProcess(const std::function<void()>& body);

} // namespace Fenwyr::Testing
