#include "support/lossy_relay.hpp"

#include "engine/base/clock.hpp"

namespace Fenwyr::Testing {

using Engine::DatagramSocket;

LossyRelay::LossyRelay(int serverPort, LineQuality quality)
    : quality(quality), _serverPort(serverPort), _front(DatagramSocket::Open(0)) {}

void LossyRelay::Pump() {
    while (auto datagram = _front->Receive()) {
        std::unique_ptr<DatagramSocket>& back = _backs[datagram->sender.port];
        if (!back) {
            back = DatagramSocket::Open(0);
        }
        Hold(*back, _serverPort, std::move(datagram->bytes));
    }
    for (const auto& [clientPort, back] : _backs) {
        while (auto datagram = back->Receive()) {
            Hold(*_front, clientPort, std::move(datagram->bytes));
        }
    }
    while (!_held.empty() && _held.front().dueTime <= Engine::Clock::SteadyMilliseconds()) {
        const HeldPacket& packet = _held.front();
        packet.socket->Send({"127.0.0.1", packet.targetPort}, packet.bytes);
        _held.pop_front();
    }
}

void LossyRelay::Hold(DatagramSocket& socket, int targetPort, Engine::Bytes bytes) {
    if (std::bernoulli_distribution(quality.loss)(_random)) {
        ++_lostCount;
        return;
    }
    const std::int64_t dueTime = Engine::Clock::SteadyMilliseconds() + quality.delayMilliseconds;
    _held.push_back({dueTime, &socket, targetPort, std::move(bytes)});
}

} // namespace Fenwyr::Testing
