#pragma once

#include "support/temporary_folder.hpp"

#include <cstdio>

namespace Fenwyr::Testing {

/// A real, unlocked keyring on a session bus of its own. While it lives, `Credentials` uses it, in this process and in
/// those started from it. Make it before the first use of `Credentials`.
class PrivateKeyring {
public:
    PrivateKeyring();
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

private:
    TemporaryFolder _home;
    /// The session ends when this, its input, closes: also when the test crashes.
    std::FILE* _session = nullptr;
};

} // namespace Fenwyr::Testing
