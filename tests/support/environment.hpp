#pragma once

#include "support/temporary_folder.hpp"

#include <cstdint>

namespace Fenwyr::Testing {

/// Noon UTC on Wednesday, 6 January 2027: where a simulated clock starts unless the test cares.
inline constexpr std::int64_t kTestEpochMilliseconds = 1'799'236'800'000;

/// What every test, fuzzer and benchmark process runs in: a temporary data folder, seeded chance, UTC as the local
/// time, no display, sound card or proxy, and the generated art as content.
class Environment {
public:
    Environment();
    /// Shuts the engine down.
    ~Environment();

private:
    TemporaryFolder _dataFolder;
};

} // namespace Fenwyr::Testing
