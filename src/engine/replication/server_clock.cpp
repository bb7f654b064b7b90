#include "engine/replication/server_clock.hpp"

#include "engine/base/tasks/clock.hpp"

#include <algorithm>
#include <cstdlib>

namespace Fenwyr::Engine {
namespace {

/// A larger difference means that the server's clock was set; a smaller one is eased out.
constexpr std::int64_t kJumpMilliseconds = 1000;
constexpr std::int64_t kEasing = 4;
/// The end of the year 9999.
constexpr std::int64_t kLatestTime = 253'402'300'800'000;
/// Enough that two stalls among them are outvoted.
constexpr std::size_t kRoundTripsKept = 5;

} // namespace

std::int64_t ServerClock::Now() const {
    return _offset ? Clock::SteadyMilliseconds() + *_offset : 0;
}

std::optional<std::int64_t> ServerClock::LastRoundTrip() const {
    return _offset ? std::optional(_lastRoundTrip) : std::nullopt;
}

std::optional<std::int64_t> ServerClock::UsualRoundTrip() const {
    if (!_offset || _roundTrips.empty()) {
        return std::nullopt;
    }
    std::vector<std::int64_t> sorted = _roundTrips;
    // The lower middle of an even count: a stall makes an answer only slower.
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() - 1) / 2);
    std::ranges::nth_element(sorted, middle);
    return *middle;
}

void ServerClock::AddSample(std::int64_t serverTime, std::int64_t askedAt) {
    const std::int64_t now = Clock::SteadyMilliseconds();
    if (serverTime < 0 || serverTime > kLatestTime || askedAt < 0 || askedAt > now) {
        return;
    }
    const std::int64_t roundTrip = now - askedAt;
    const std::int64_t offset = serverTime + roundTrip / 2 - now;
    // An answer that a stall held up on one leg would pull the estimate off.
    const std::int64_t lastRoundTrip = std::exchange(_lastRoundTrip, roundTrip);
    if (_roundTrips.size() == kRoundTripsKept) {
        _roundTrips.erase(_roundTrips.begin());
    }
    _roundTrips.push_back(roundTrip);
    if (_offset && roundTrip > lastRoundTrip + kJumpMilliseconds / kEasing) {
        return;
    }
    if (!_offset || std::abs(offset - *_offset) > kJumpMilliseconds) {
        _offset = offset;
    } else {
        *_offset += (offset - *_offset) / kEasing;
    }
}

} // namespace Fenwyr::Engine
