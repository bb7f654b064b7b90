#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Fenwyr::Engine {

/// A client's estimate of its server's Unix time, in milliseconds.
class ServerClock {
public:
    /// 0 until the first sample.
    std::int64_t Now() const;
    /// Takes the time that the server gave in answer to a question asked at `askedAt` on the steady clock.
    void AddSample(std::int64_t serverTime, std::int64_t askedAt);
    /// How long the latest answer took, in milliseconds; none before the first.
    std::optional<std::int64_t> LastRoundTrip() const;
    /// How long the answers usually take: the middle of the latest few, so that one held up by a stall at either end
    /// counts for nothing. None before the first.
    std::optional<std::int64_t> UsualRoundTrip() const;

private:
    /// From the steady clock to the server's, so that setting this machine's clock changes nothing.
    std::optional<std::int64_t> _offset;
    std::int64_t _lastRoundTrip = 0;
    /// The latest round trips, oldest first.
    std::vector<std::int64_t> _roundTrips;
};

} // namespace Fenwyr::Engine
