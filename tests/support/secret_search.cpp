/*
 * Collects log lines as they arrive and later searches them, and the files of the data folder, for
 * each added secret.
 */
#include "support/secret_search.hpp"

#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {

// The listener is the last member, so the mutex and the list that it uses are made before it and
// destroyed after it.
SecretSearch::SecretSearch()
    : _listener([this](const Engine::Log::Entry& entry) {
          // Listeners may run on any thread.
          const std::scoped_lock lock(_mutex);
          _logged.push_back(entry.tag + " " + entry.message + " " + entry.stack);
      }) {}

void SecretSearch::Add(const std::string& secret) {
    // An empty text is found at position 0 of any string, so keeping it would fail every check.
    if (!secret.empty()) {
        _secrets.push_back(secret);
    }
}

void SecretSearch::Check() {
    for (const std::string& path : Engine::Files::ListRecursively(Engine::Application::DataFolder())) {
        const Engine::Result<std::string> bytes = Engine::Files::Read(path);
        ASSERT_TRUE(bytes) << path;
        for (const std::string& secret : _secrets) {
            EXPECT_EQ(bytes->find(secret), std::string::npos) << secret << " is written in " << path;
        }
    }
    const std::scoped_lock lock(_mutex);
    for (const std::string& line : _logged) {
        for (const std::string& secret : _secrets) {
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " is logged: " << line;
        }
    }
}

} // namespace Fenwyr::Testing
