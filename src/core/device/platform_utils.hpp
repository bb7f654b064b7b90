#pragma once

namespace Fenwyr::PlatformUtils {

/// Read from the system at most every 30 seconds.
int ProcessorCount();
bool IsSingleProcessor();

} // namespace Fenwyr::PlatformUtils
