#pragma once

#include "support/second_process.hpp"
#include "support/temporary_folder.hpp"

#include <memory>
#include <string>

namespace Fenwyr::Testing {

/// Another player's program, in a process and with a data folder of its own, which the test directs.
///
/// Whenever either side steps a frame the other steps one too, so the two simulated clocks stay together. Make it
/// before the test's own game starts (see `SecondProcess`). What fails or throws over there fails the test.
///
///     Peer guest([] { StartGame(); });
///     StartGame();
///     guest.Do([] { Click("Join"); });
///     EXPECT_EQ(guest.Ask([] { return NameOfTarget(); }), "Nuvela");
class Peer {
public:
    explicit Peer(const std::function<void()>& start);
    ~Peer();

    // The lambdas run over there, so they cannot capture; a text can be passed along instead.

    void Do(void (*action)());
    void Do(void (*action)(const std::string&), const std::string& argument);
    std::string Ask(std::string (*question)());
    bool Holds(bool (*condition)());

    /// Ends its process without a goodbye, as a crash would.
    void Kill();

private:
    class Line;

    TemporaryFolder _dataFolder;
    std::unique_ptr<SecondProcess> _process;
    std::unique_ptr<Line> _line;
};

} // namespace Fenwyr::Testing
