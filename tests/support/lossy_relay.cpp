#include "support/lossy_relay.hpp"

#include "engine/base/tasks/clock.hpp"

#include <algorithm>

namespace Fenwyr::Testing {

using Engine::DatagramSocket;

namespace {

/// Where the losses of every line start from.
constexpr std::uint64_t kSeed = 5000;

/// Scrambles a number into one that looks random, the same in every run.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

} // namespace

LossyRelay::LossyRelay(int serverPort, LineQuality quality)
    : quality(quality), _serverPort(serverPort), _front(DatagramSocket::Open(0)) {}

void LossyRelay::Pump() {
    while (auto datagram = _front->Receive()) {
        Back& back = _backs[datagram->sender.port];
        if (!back.socket) {
            // Clients are told apart by the order in which they came, since their ports differ from run to run.
            const auto client = static_cast<std::uint64_t>(_backs.size());
            back.socket = DatagramSocket::Open(0);
            back.toServer.key = Mix(kSeed + 2 * client);
            back.toClient.key = Mix(kSeed + 2 * client + 1);
        }
        Hold(back.toServer, *back.socket, _serverPort, std::move(datagram->bytes));
    }
    for (auto& [clientPort, back] : _backs) {
        while (auto datagram = back.socket->Receive()) {
            Hold(back.toClient, *_front, clientPort, std::move(datagram->bytes));
        }
    }
    // Held packets are kept in the order in which they fall due.
    while (!_held.empty() && _held.front().dueTime <= Engine::Clock::SteadyMilliseconds()) {
        const HeldPacket& packet = _held.front();
        packet.socket->Send({"127.0.0.1", packet.targetPort}, packet.bytes);
        _held.pop_front();
    }
}

std::uint64_t LossyRelay::CountFromClients() const {
    std::uint64_t count = 0;
    for (const auto& [clientPort, back] : _backs) {
        count += back.toServer.passed;
    }
    return count;
}

bool LossyRelay::IsLost(Lane& lane) {
    const std::uint64_t draw = Mix(lane.key ^ Mix(lane.passed++));
    // The top 53 bits give an even chance in [0, 1).
    return static_cast<double>(draw >> 11U) * 0x1.0p-53 < quality.loss;
}

std::int64_t LossyRelay::Delay(const Lane& lane) const {
    if (quality.jitterMilliseconds <= 0) {
        return quality.delayMilliseconds;
    }
    // Another scramble of the packet's place, so that its delay does not follow from whether it was lost.
    const std::uint64_t draw = Mix(~lane.key ^ Mix(lane.passed));
    const auto spread = static_cast<std::uint64_t>(2 * quality.jitterMilliseconds + 1);
    return quality.delayMilliseconds - quality.jitterMilliseconds + static_cast<std::int64_t>(draw % spread);
}

void LossyRelay::Hold(Lane& lane, DatagramSocket& socket, int targetPort, Engine::Bytes bytes) {
    if (IsLost(lane)) {
        ++_lostCount;
        return;
    }
    const std::int64_t dueTime = Engine::Clock::SteadyMilliseconds() + Delay(lane);
    const auto later = std::ranges::upper_bound(_held, dueTime, {}, &HeldPacket::dueTime);
    _held.insert(later, {dueTime, &socket, targetPort, std::move(bytes)});
}

} // namespace Fenwyr::Testing
