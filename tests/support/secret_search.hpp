#pragma once

#include "engine/base/log.hpp"

#include <mutex>
#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// Listens to the log from its making. `Check` fails the test for every secret that a logged line or a file of the
/// data folder holds in the clear, so a run that ends with it has written down no password, token or key.
class SecretSearch {
public:
    SecretSearch();
    SecretSearch(const SecretSearch&) = delete;
    SecretSearch& operator=(const SecretSearch&) = delete;

    /// An empty text is no secret and is left out.
    void Add(const std::string& secret);
    void Check();

private:
    std::vector<std::string> _secrets;
    std::mutex _mutex;
    std::vector<std::string> _logged;
    Engine::Log::Listener _listener;
};

} // namespace Fenwyr::Testing
