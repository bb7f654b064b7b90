#pragma once

#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <vector>

namespace Fenwyr::Testing {

/// Random, cut-off and overlong datagrams of up to 9,000 bytes, the same for a seed; a quarter of them aimed at the
/// first peer slot of a host, as a forger who knows the header would.
std::vector<Engine::Bytes> RandomJunk(unsigned seed, std::size_t count);

/// The datagrams that the system has thrown away at this IPv4 UDP port, whether for want of room or by the socket's
/// filter, as the system's own table tells; -1 if no socket has the port.
std::int64_t DroppedAt(int port);

/// The datagrams that the system has thrown away for want of room in any socket's buffer, other programs' included.
std::int64_t DroppedForWantOfRoom();

} // namespace Fenwyr::Testing
