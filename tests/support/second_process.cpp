#include "support/second_process.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>

// Present only in a build that counts which code runs.
extern "C" __attribute__((weak)) void __llvm_profile_reset_counters();
extern "C" __attribute__((weak)) int __llvm_profile_write_file();

namespace Fenwyr::Testing {
namespace {

void SendAll(int socket, const void* bytes, std::size_t size) {
    if (size > 0 && send(socket, bytes, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) {
        throw std::runtime_error("The other process has ended");
    }
}

void ReceiveAll(int socket, void* bytes, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t received = recv(socket, static_cast<char*>(bytes) + done, size - done, MSG_WAITALL);
        if (received > 0) {
            done += static_cast<std::size_t>(received);
        } else if (received == 0 || errno != EINTR) {
            throw std::runtime_error("The other process has ended");
        }
    }
}

} // namespace

std::string Partner::Exchange(std::string_view text) {
    std::size_t size = text.size();
    SendAll(_socket, &size, sizeof size);
    SendAll(_socket, text.data(), size);
    ReceiveAll(_socket, &size, sizeof size);
    std::string answer(size, '\0');
    ReceiveAll(_socket, answer.data(), size);
    return answer;
}

bool Partner::RunTogetherUntil(const std::function<void()>& runFrame, const std::function<bool()>& isDone,
                               int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        runFrame();
        const bool isDoneHere = isDone();
        const bool isDoneThere = Exchange(isDoneHere ? "done" : "") == "done";
        if (isDoneHere && isDoneThere) {
            return true;
        }
    }
    return false;
}

SecondProcess::SecondProcess(const std::function<void(Partner&)>& body) {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0) {
        throw std::runtime_error("Cannot make a socket pair");
    }
    std::fflush(nullptr);
    _process = fork();
    if (_process < 0) {
        throw std::runtime_error("Cannot start a second process");
    }
    if (_process == 0) {
        close(sockets[0]);
        RunAsCopy(sockets[1], body);
    }
    close(sockets[1]);
    _socket = sockets[0];
}

void SecondProcess::RunAsCopy(int socket, const std::function<void(Partner&)>& body) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy counts only what it runs itself, since the original adds what ran before the fork.
    if (__llvm_profile_reset_counters) {
        __llvm_profile_reset_counters();
    }
    SecondProcess original(socket);
    try {
        body(original);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "In the second process: " << error.what();
    }
    std::fflush(nullptr);
    // Leaving at once skips the exit handlers, which would write the counts of a build that counts them.
    if (__llvm_profile_write_file) {
        __llvm_profile_write_file();
    }
    // Leaves at once: the test's tear-down belongs to the original.
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

SecondProcess::~SecondProcess() {
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
    if (_process > 0) {
        int status = 0;
        waitpid(_process, &status, 0);
        EXPECT_EQ(status, 0) << "The second process failed";
    }
}

void SecondProcess::Kill() {
    if (_process > 0) {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        _process = 0;
    }
}

void RunInFreshProcess(const std::function<void()>& body) {
    // Only the error output of the new run reaches this one, so that is where its failures go.
    const auto runAndReport = [&body] {
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
            body();
        }
        bool hasFailed = false;
        for (int index = 0; index < results.size(); ++index) {
            const testing::TestPartResult& result = results.GetTestPartResult(index);
            if (result.failed()) {
                hasFailed = true;
                std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?", result.line_number(),
                             result.message());
            }
        }
        std::exit(hasFailed ? 1 : 0);
    };
    // This style starts the program again instead of forking the one that has already run other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runAndReport(), testing::ExitedWithCode(0), "");
}

} // namespace Fenwyr::Testing
